#include "intake/converter_steps.h"

#include <QDate>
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
  if (field.view() != date || date.size() != 8) return false;
  const auto digits = [&date](int from, int count) {
    int v = 0;
    for (int i = from; i < from + count; ++i) {
      const char16_t c = date[i].unicode();
      if (c < u'0' || c > u'9') return -1;
      v = v * 10 + (c - u'0');
    }
    return v;
  };
  const int y = digits(0, 4), m = digits(4, 2), d = digits(6, 2);
  return y >= 0 && m >= 0 && d >= 0 && QDate::isValid(y, m, d);
}

void Accept(ConverterContext& ctx) { ctx.dataFoundFlag = true; }

void AppendField(QString& line, const QString& field) {
  line += field;
  line += QLatin1Char(',');
}

void AppendField(QString& line, int number) {
  char digits[12];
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
