#pragma once
// Field readers of the service's fixed-length records: every field is cut by 1-based byte
// position and width from the record's code page 932 bytes, so double-byte text before a
// field never shifts it. A field that holds no usable value gives a fixed answer (0, -1,
// -2, the empty text, the zero date-time); nothing is reported.
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <array>

#include "intake/record_bytes.h"
#include "intake/record_layouts.h"

namespace bv {

// The text of a field, read in place: a short field of bytes that stand for themselves
// (ASCII, as nearly every field is) widened into a buffer of the reader, any other field
// decoded. The view lives as long as the reader.
class FieldText {
 public:
  FieldText(const RecordReader& record, int pos, int width);
  FieldText(const RecordReader& record, layout::Field f) : FieldText(record, f.pos, f.width) {}
  FieldText(const FieldText&) = delete;
  FieldText& operator=(const FieldText&) = delete;
  QStringView view() const { return view_; }

 private:
  std::array<char16_t, 32> small_;
  QString decoded_;
  QStringView view_;
};

// A character copied from a record into a line: a CR or LF (only a damaged record has one)
// as a blank, so that a line never carries a line end.
constexpr char16_t LineEndAsBlank(char16_t c) { return c == u'\r' || c == u'\n' ? u' ' : c; }
// Appends text copied from a record to a line, a CR or LF as a blank.
void AppendRecordText(QString& line, QStringView text);
// The same for the record's bytes, decoded.
void AppendRecordBytes(QString& line, QByteArrayView bytes);

// The value of a field of one to nine ASCII digits (the form of nearly every number field),
// read in place; kBlankField for a field of blanks only (the service's unused entries),
// kOtherField for any other field.
inline constexpr int kBlankField = -1;
inline constexpr int kOtherField = -2;
inline int PlainDigitsField(const RecordReader& record, int pos, int width) {
  if (width < 1 || width > 9 || pos < 1 || pos - 1 + width > record.length()) return kOtherField;
  const char* p = record.bytes().constData() + (pos - 1);
  if (p[0] == ' ') {
    for (int i = 1; i < width; ++i)
      if (p[i] != ' ') return kOtherField;
    return kBlankField;
  }
  int v = 0;
  for (int i = 0; i < width; ++i) {
    const unsigned d = static_cast<unsigned char>(p[i]) - '0';
    if (d > 9) return kOtherField;
    v = v * 10 + static_cast<int>(d);
  }
  return v;
}

int ReadDecimalFieldGeneral(const RecordReader& record, int pos, int width);
int ReadMaskedNumberFieldGeneral(const RecordReader& record, int pos, int width);

// The field as a number (blanks before or after allowed), rounded to a whole number;
// anything else gives 0.
inline int ReadDecimalField(const RecordReader& record, int pos, int width) {
  const int v = PlainDigitsField(record, pos, width);
  if (v == kBlankField) return 0;
  return v >= 0 ? v : ReadDecimalFieldGeneral(record, pos, width);
}
// As ReadDecimalField for a number; a field without a number gives -2 when it holds "**" or
// "--" (the service's marks for odds that do not stand), -1 otherwise (blanks, for example).
inline int ReadMaskedNumberField(const RecordReader& record, int pos, int width) {
  const int v = PlainDigitsField(record, pos, width);
  if (v == kBlankField) return -1;
  return v >= 0 ? v : ReadMaskedNumberFieldGeneral(record, pos, width);
}
// The field read as a hexadecimal number up to its first character that is not a
// hexadecimal digit; no digit gives 0 ("A" gives 10, a blank 0).
int ReadHexField(const RecordReader& record, int pos, int width);
// The field decoded as text with ASCII blanks removed at both ends (full-width blanks
// stay). Empty when the width is 0 or less or the field does not lie wholly in the record.
QString ReadTextField(const RecordReader& record, int pos, int width);

enum class DateLayout {
  Date,       // 8 bytes yyyymmdd
  TimeOfDay,  // 4 bytes hhmm
};
// The date, or the time of day (on the zero date 1899-12-30), that the bytes at pos form.
// Bytes that form no valid date or time give the zero date-time, an invalid QDateTime.
// Values are in UTC, so no local clock change can make a valid date invalid.
QDateTime ReadDateField(const RecordReader& record, int pos, DateLayout layout);

// Field overloads, for reading at the named positions of record_layouts.h.
inline int ReadDecimalField(const RecordReader& r, layout::Field f) {
  return ReadDecimalField(r, f.pos, f.width);
}
inline int ReadMaskedNumberField(const RecordReader& r, layout::Field f) {
  return ReadMaskedNumberField(r, f.pos, f.width);
}
inline int ReadHexField(const RecordReader& r, layout::Field f) {
  return ReadHexField(r, f.pos, f.width);
}
inline QString ReadTextField(const RecordReader& r, layout::Field f) {
  return ReadTextField(r, f.pos, f.width);
}
// The bytes of the field as they stand, as text (a CR or LF byte as a blank).
QString ReadRawField(const RecordReader& r, layout::Field f);
// The same, appended to a line.
void AppendRawField(QString& line, const RecordReader& r, layout::Field f);

// Whether the text is eight digits yyyymmdd of a valid date.
bool IsDateDigits(QStringView text);

// A date as yyyymmdd; empty for the zero date-time.
QString DateDigits(const QDateTime& value);
// A time of day as hours without a leading zero, minutes and seconds ("9:50:00"); the zero
// date-time gives "0:00:00".
QString TimeOfDayText(const QDateTime& value);

}  // namespace bv
