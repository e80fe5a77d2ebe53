/*
 * Helpers shared by the record converters: reading and checking a head record's meeting date,
 * raising the context's found flag, building comma lines field by field, and handing the finished
 * line to the context's output, which may be absent.
 */
#include "intake/converter_steps.h"

#include <cstdio>

#include "intake/field_readers.h"
#include "intake/record_layouts.h"

namespace bv::converter {

QString MeetingDate(const RecordReader& record) {
  return DateDigits(ReadDateField(record, layout::head::kMeetingDate.pos, DateLayout::Date));
}

bool MeetingDateIs(const RecordReader& record, QStringView date) {
  // A valid date's digits are the field's bytes, so the bytes are compared first.
  const FieldText field(record, layout::head::kMeetingDate);
  return field.view() == date && IsDateDigits(date);
}

void Accept(ConverterContext& ctx) { ctx.dataFoundFlag = true; }

void AppendField(QString& line, const QString& field) {
  line += field;
  line += QLatin1Char(',');
}

void AppendField(QString& line, int number) {
  char digits[12];
  // Any 32-bit int prints in at most 11 characters plus the terminator, so n is the full printed
  // length.
  const int n = std::snprintf(digits, sizeof digits, "%d", number);
  line.append(QLatin1StringView(digits, n));
  line += QLatin1Char(',');
}

void AddLine(ConverterContext& ctx) {
  if (ctx.output) ctx.output->addLine(ctx.line);
}

void WriteLine(ConverterContext& ctx) {
  if (ctx.output) ctx.output->writeLine(ctx.line, true);
}

}  // namespace bv::converter
