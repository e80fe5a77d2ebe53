#include "intake/field_readers.h"

#include <limits>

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

bool ParseWholeNumber(const QString& text, int* value) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == QLatin1Char(' ')) ++from;
  while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
  QString s = text.mid(from, to - from);
  bool negative = false;
  if (!s.isEmpty() && (s[0] == QLatin1Char('+') || s[0] == QLatin1Char('-'))) {
    negative = s[0] == QLatin1Char('-');
    s.remove(0, 1);
  }
  if (!allDigits(s)) return false;
  bool ok = false;
  const long long magnitude = s.toLongLong(&ok);
  const long long v = negative ? -magnitude : magnitude;
  if (!ok || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
    return false;
  if (value) *value = static_cast<int>(v);
  return true;
}

int ReadDecimalField(const RecordReader& record, int pos, int width) {
  int v = 0;
  return ParseWholeNumber(record.text(pos, width), &v) ? v : 0;
}

int ReadMaskedNumberField(const RecordReader& record, int pos, int width) {
  const QString text = record.text(pos, width);
  int v = 0;
  if (ParseWholeNumber(text, &v)) return v;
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
  QString s = record.text(pos, width);
  qsizetype from = 0;
  qsizetype to = s.size();
  while (from < to && s[from] == QLatin1Char(' ')) ++from;
  while (to > from && s[to - 1] == QLatin1Char(' ')) --to;
  return s.mid(from, to - from);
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
