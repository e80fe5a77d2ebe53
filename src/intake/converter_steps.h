#pragma once
// Steps shared by the record converters: the meeting-date filter, the found flag, the
// comma form of the lines and the hand-over of the finished line to the download's target.
#include <QString>

#include "intake/converter_context.h"
#include "intake/record_bytes.h"

namespace bv::converter {

// The record's meeting date (bytes 12-19) as yyyymmdd; empty when it is no valid date.
QString MeetingDate(const RecordReader& record);
// Whether the record's meeting date is valid and equals the date text (yyyymmdd).
bool MeetingDateIs(const RecordReader& record, QStringView date);
// Marks the record as accepted: the download found data.
void Accept(ConverterContext& ctx);
// Appends a field and the comma that follows every field of a comma line.
void AppendField(QString& line, const QString& field);
void AppendField(QString& line, int number);
// Hands ctx.line to the target by the adding rule, or by the writing rule with a pause.
void AddLine(ConverterContext& ctx);
void WriteLine(ConverterContext& ctx);

}  // namespace bv::converter
