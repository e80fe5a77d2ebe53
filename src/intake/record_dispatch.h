#pragma once
// The dispatcher of the read loop: every record the link delivers is handed here with the
// converter kind of the download and its key, and goes to the one converter that the kind
// and the record type choose.
#include <QByteArray>
#include <QString>

#include "intake/converter_context.h"

namespace bv {

// Converter kinds the download modes hand on with their records. The three composite
// kinds take several record types; any other kind names the one record type wanted.
namespace converter_kind {
inline const QString kRase = QStringLiteral("RASE");    // race data of a day, adding
inline const QString kRase2 = QStringLiteral("RASE2");  // race data of a day, writing
inline const QString kHr2 = QStringLiteral("HR2");      // payouts, writing
}  // namespace converter_kind

// What the read loop does next.
enum class DispatchResult {
  Continue,         // read the next record
  SkipCurrentFile,  // a single-kind read met another record type: skip the rest of its file
};

// Hands the record (code page 932 bytes as delivered, CR LF included or not) to its
// converter. Kinds "RASE", "RASE2" and "HR2" ignore record types they do not take; any
// other kind ignores a record of a different type and asks for the rest of the file to be
// skipped.
DispatchResult DispatchJVRecord(ConverterContext& ctx, const QByteArray& record,
                                const QString& converterKind, const QString& key);

}  // namespace bv
