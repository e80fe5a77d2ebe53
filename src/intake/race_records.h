#pragma once
// Converters of the race (RA), runner (SE) and payout (HR) records into the day file's
// RA, SE and HR lines. The Add* converters use the adding rule of the target (a line
// already held in DayLines is not written again), the Write* converters the writing rule.
// Each ignores a record of another type or another meeting date and sets the found flag
// for every record it accepts, before the line is handed on.
#include <QString>

#include "intake/converter_context.h"
#include "intake/record_bytes.h"

namespace bv {

// RA records whose meeting date equals the key's first 8 characters (the date; the key
// may be a race key).
void AddRaceLine(ConverterContext& ctx, const RecordReader& record, const QString& key);
// RA records whose meeting date equals the key (the date).
void WriteRaceLine(ConverterContext& ctx, const RecordReader& record, const QString& key);
// SE records whose meeting date equals the key (the date).
void AddRunnerLine(ConverterContext& ctx, const RecordReader& record, const QString& key);
void WriteRunnerLine(ConverterContext& ctx, const RecordReader& record, const QString& key);
// HR records whose meeting date equals the key's first 8 characters: a date or a race key
// may be given, and with a race key every payout record of that date passes.
void AddPayoutLine(ConverterContext& ctx, const RecordReader& record, const QString& key);
void WritePayoutLine(ConverterContext& ctx, const RecordReader& record, const QString& key);

}  // namespace bv
