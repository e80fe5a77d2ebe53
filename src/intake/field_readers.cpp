/*
 * Cuts fields from a record's bytes by 1-based position and width and turns them into numbers,
 * text or date-times. FieldText gives each reader the field's characters, widening short plain
 * fields into its own buffer and decoding the rest. The readers then parse, trim or check digits
 * on that view.
 */
#include "intake/field_readers.h"

#include <limits>

#include "platform/codec.h"
#include "platform/number_text.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

const QDate kZeroDate(1899, 12, 30);

// The value of digits text[from .. from + count - 1]; -1 unless all are ASCII digits.
int digitsValue(QStringView text, qsizetype from, qsizetype count) {
  // A range past the text's end gives -1, as a non-digit would, so callers need only check for a
  // negative value.
  if (from + count > text.size()) return -1;
  int v = 0;
  for (qsizetype i = from; i < from + count; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    v = v * 10 + (c - u'0');
  }
  return v;
}

}  // namespace

FieldText::FieldText(const RecordReader& record, int pos, int width) {
  const QByteArrayView bytes = record.view(pos, width);
  // A plain field of up to 32 bytes maps one byte to one character in small_, and any other field
  // is decoded into decoded_. Either way view_ points into this object's own storage, which is why
  // copying is deleted.
  if (bytes.size() <= static_cast<qsizetype>(small_.size()) && isPlainCp932(bytes)) {
    for (qsizetype i = 0; i < bytes.size(); ++i) small_[i] = static_cast<unsigned char>(bytes[i]);
    view_ = QStringView(small_.data(), bytes.size());
  } else {
    decoded_ = fromCp932(bytes.toByteArray());
    view_ = decoded_;
  }
}

namespace {

void blankLineEnds(QString& line, qsizetype from) {
  for (qsizetype i = from; i < line.size(); ++i) {
    if (line[i] == u'\r' || line[i] == u'\n') line[i] = u' ';
  }
}

}  // namespace

void AppendRecordText(QString& line, QStringView text) {
  // The old length is taken first, so only the appended part has CR or LF turned into blanks.
  const qsizetype from = line.size();
  line.append(text);
  blankLineEnds(line, from);
}

void AppendRecordBytes(QString& line, QByteArrayView bytes) {
  const qsizetype from = line.size();
  if (isPlainCp932(bytes)) line.append(QLatin1StringView(bytes.data(), bytes.size()));
  else line.append(fromCp932(bytes.toByteArray()));
  blankLineEnds(line, from);
}

QString ReadRawField(const RecordReader& r, layout::Field f) {
  QString text;
  AppendRawField(text, r, f);
  return text;
}

void AppendRawField(QString& line, const RecordReader& r, layout::Field f) {
  AppendRecordBytes(line, r.view(f.pos, f.width));
}

int ReadDecimalFieldGeneral(const RecordReader& record, int pos, int width) {
  return readWholeNumber(FieldText(record, pos, width).view()).value_or(0);
}

int ReadMaskedNumberFieldGeneral(const RecordReader& record, int pos, int width) {
  const FieldText field(record, pos, width);
  const QStringView text = field.view();
  if (const auto v = readWholeNumber(text)) return *v;
  // With no number, text holding "**" or "--" anywhere (" ** ", for example) gives -2, and blanks
  // or other text give -1.
  return text.contains(u"**") || text.contains(u"--") ? -2 : -1;
}

int ReadHexField(const RecordReader& record, int pos, int width) {
  int v = 0;
  for (char c : record.view(pos, width)) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    // Reading stops at the first non-hex character, or before a digit that would take v past the
    // int range, and keeps the value so far: "1F" gives 31, "1G" gives 1.
    if (d < 0 || v > (std::numeric_limits<int>::max() - d) / 16) break;
    v = v * 16 + d;
  }
  return v;
}

QString ReadTextField(const RecordReader& record, int pos, int width) {
  if (width <= 0 || pos < 1 || pos - 1 + width > record.length()) return QString();
  // A CR or LF byte reads as a blank, and blanks at both ends go.
  const FieldText field(record, pos, width);
  QStringView text = field.view();
  // Only blanks, CR and LF are trimmed at the ends. A CR or LF inside the field is blanked later
  // by AppendRecordText, so a CR between two letters reads as a blank.
  const auto blank = [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; };
  while (!text.isEmpty() && blank(text.front())) text = text.sliced(1);
  while (!text.isEmpty() && blank(text.back())) text.chop(1);
  QString trimmed;
  AppendRecordText(trimmed, text);
  return trimmed;
}

QDateTime ReadDateField(const RecordReader& record, int pos, DateLayout layout) {
  if (layout == DateLayout::Date) {
    const FieldText field(record, pos, 8);
    const QStringView s = field.view();
    if (!IsDateDigits(s)) return QDateTime();
    const QDate date(digitsValue(s, 0, 4), digitsValue(s, 4, 2), digitsValue(s, 6, 2));
    return QDateTime(date, QTime(0, 0), Qt::UTC);
  }
  const FieldText field(record, pos, 4);
  const QStringView s = field.view();
  // Four bytes of decoded double-byte text give fewer than four characters, and such a field is no
  // time.
  if (s.size() != 4) return QDateTime();
  const int h = digitsValue(s, 0, 2), m = digitsValue(s, 2, 2);
  // digitsValue gives -1 for a non-digit, and QTime::isValid refuses hours above 23 or minutes
  // above 59: "0950" gives 9:50 and "2460" gives the zero date-time.
  if (h < 0 || m < 0 || !QTime::isValid(h, m, 0)) return QDateTime();
  return QDateTime(kZeroDate, QTime(h, m), Qt::UTC);
}

bool IsDateDigits(QStringView text) {
  if (text.size() != 8) return false;
  const int y = digitsValue(text, 0, 4), m = digitsValue(text, 4, 2), d = digitsValue(text, 6, 2);
  return y >= 0 && m >= 0 && d >= 0 && QDate::isValid(y, m, d);
}

QString DateDigits(const QDateTime& value) {
  return value.isValid() ? value.date().toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString TimeOfDayText(const QDateTime& value) {
  const QTime t = value.isValid() ? value.time() : QTime(0, 0);
  return t.toString(QStringLiteral("H:mm:ss"));
}

}  // namespace bv
