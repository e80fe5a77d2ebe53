#pragma once
// Converters of the records that give no day-file line: a schedule record (YS) becomes a
// line of the race calendar file, a weather record (WE) sets its venue's three codes in
// the weather table, a horse-weight record (WH) is received and dropped. None of them sets
// the found flag or pauses.
#include "intake/converter_context.h"
#include "intake/record_bytes.h"

namespace bv {

// The calendar line "yyyymmdd,JJ,kai,nichi," of a schedule record, written to the target
// and kept in ctx.scheduleLines unless an equal line is held there. A record whose meeting
// date is no valid date gives no line. When scheduleLines is full the line is still written
// (so no meeting is lost) but not kept.
void AddScheduleLine(ConverterContext& ctx, const RecordReader& record);
// Weather, turf going and dirt going now in force for the record's venue (0 to 10); a
// code "0" (no change announced) is replaced by the code before the change. Each record
// replaces the venue's earlier codes. Records of other venue codes are ignored.
void StoreWeatherRecord(ConverterContext& ctx, const RecordReader& record);
// Horse weights are not kept.
void DiscardHorseWeightRecord(ConverterContext& ctx, const RecordReader& record);

}  // namespace bv
