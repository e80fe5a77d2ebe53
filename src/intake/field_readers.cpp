#include "intake/field_readers.h"

#include <limits>

#include "platform/number_text.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

const QDate kZeroDate(1899, 12, 30);

bool allDigits(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

}  // namespace

int ReadDecimalField(const RecordReader& record, int pos, int width) {
  return readWholeNumber(record.text(pos, width)).value_or(0);
}

int ReadMaskedNumberField(const RecordReader& record, int pos, int width) {
  const QString text = record.text(pos, width);
  if (const auto v = readWholeNumber(text)) return *v;
  return text.contains(QLatin1String("**")) || text.contains(QLatin1String("--")) ? -2 : -1;
}

int ReadHexField(const RecordReader& record, int pos, int width) {
  int v = 0;
  for (char c : record.raw(pos, width)) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (d < 0 || v > (std::numeric_limits<int>::max() - d) / 16) break;
    v = v * 16 + d;
  }
  return v;
}

QString ReadTextField(const RecordReader& record, int pos, int width) {
  if (width <= 0 || pos < 1 || pos - 1 + width > record.length()) return QString();
  return vb::Trim(record.text(pos, width));
}

QDateTime ReadDateField(const RecordReader& record, int pos, DateLayout layout) {
  if (layout == DateLayout::Date) {
    const QString s = record.text(pos, 8);
    if (s.size() != 8 || !allDigits(s)) return QDateTime();
    const QDate d(s.left(4).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt());
    return d.isValid() ? QDateTime(d, QTime(0, 0), Qt::UTC) : QDateTime();
  }
  const QString s = record.text(pos, 4);
  if (s.size() != 4 || !allDigits(s)) return QDateTime();
  const QTime t(s.left(2).toInt(), s.mid(2, 2).toInt());
  return t.isValid() ? QDateTime(kZeroDate, t, Qt::UTC) : QDateTime();
}

QString DateDigits(const QDateTime& value) {
  return value.isValid() ? value.date().toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString TimeOfDayText(const QDateTime& value) {
  const QTime t = value.isValid() ? value.time() : QTime(0, 0);
  return t.toString(QStringLiteral("H:mm:ss"));
}

}  // namespace bv
