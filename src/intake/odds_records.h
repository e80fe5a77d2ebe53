#pragma once
// Converters of the odds records into day-file lines, all by the adding rule: O1 (win,
// place and bracket-quinella odds) into an O1 line of 412 characters, O2 (quinella odds)
// into an O2 line of 831 characters, O5 and O6 (trio and trifecta odds) into 3H and 3T
// lines that carry the record's odds block as it stands. Each announcement that differs in
// anything gives a new line, so a race's O1 and O2 lines form its odds series.
#include <QString>

#include "intake/converter_context.h"
#include "intake/record_bytes.h"

namespace bv {

// O1 and O2 records of the race the key (a race key yyyymmddJJKKHHRR) names; venue,
// meeting number, meeting day and race number are compared as numbers. Sets the found flag.
void AddOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key);
void AddQuinellaOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key);
// O5 and O6 records with a data kind above 0 whose short race key (date, venue, race
// number) equals the key. The found flag is left as it is.
void AddTrioOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key);
void AddTrifectaOddsLine(ConverterContext& ctx, const RecordReader& record, const QString& key);

// The status character of an odds entry for the record's data kind (byte 3): 1 to 0, 2 to 1,
// 3 to 4, 4 to 2, 5 to 7, 9 to 8, anything else to 9.
QChar OddsStatusCharacter(QStringView dataKind);

}  // namespace bv
