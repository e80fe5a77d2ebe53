/*
 * Checks the field readers against records built byte by byte. Number, hex, text, time and date
 * fields are each read at 1-based positions and lengths. A table of field text and expected values
 * covers each reader, including the answers for blank, marked, malformed and out-of-range fields.
 */
#include <gtest/gtest.h>

#include "intake/field_readers.h"

using namespace bv;

namespace {

// A record whose bytes 1 .. n are the text (ASCII or code page 932).
RecordReader Bytes(const QString& text) {
  // The record is cut to the text's length, so a field that covers the whole text ends exactly on
  // the record's last byte, and a longer read runs past the end.
  RecordBuilder b(100, false);
  b.raw(1, QByteArray(text.toLatin1()));
  return RecordReader(b.bytes().left(text.size()));
}

// The expected results of ReadDecimalField and ReadMaskedNumberField for the same field text.
struct NumberCase {
  const char* field;
  int decimal;
  int masked;
};

}  // namespace

TEST(FieldReaders, NumbersAndTheAnswersForFieldsWithoutOne) {
  // The decimal reader gives 0 for anything it cannot read. The masked reader tells two cases
  // apart: -1 for blanks, a lone mark or malformed digits, and -2 for runs of dashes or stars. For
  // example, "----" gives 0 and -2, while "1 2" gives 0 and -1. Leading signs and surrounding
  // blanks are accepted in both.
  const NumberCase cases[] = {
      {"0480", 480, 480}, {"  5", 5, 5},   {" 12 ", 12, 12}, {"0000", 0, 0},
      {"    ", 0, -1},    {"----", 0, -2}, {"**  ", 0, -2},  {"*", 0, -1},
      {"-", 0, -1},       {"1A", 0, -1},   {"-004", -4, -4}, {"+012", 12, 12},
      {"1 2", 0, -1},     {"", 0, -1},
  };
  for (const NumberCase& c : cases) {
    const QString field = QString::fromLatin1(c.field);
    const RecordReader r = Bytes(field);
    EXPECT_EQ(ReadDecimalField(r, 1, field.size()), c.decimal) << c.field;
    EXPECT_EQ(ReadMaskedNumberField(r, 1, field.size()), c.masked) << c.field;
  }
}

TEST(FieldReaders, HexFieldReadsUpToTheFirstNonDigit) {
  // Reading stops at the first character that is not 0-9 or A-F: "2 " gives 2, but " 2" and "G"
  // give 0 because the first character already stops it.
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"1", 1}, {"9", 9}, {"A", 10},
                                               {"F", 15}, {" ", 0}, {"G", 0}, {"1F", 31},
                                               {"2 ", 2}, {" 2", 0}};
  for (const auto& [field, value] : cases)
    EXPECT_EQ(ReadHexField(Bytes(QString::fromLatin1(field)), 1, int(strlen(field))), value)
        << field;
}

// Only ASCII blanks are trimmed, so the full-width blanks after the second name stay. A length of
// zero or less, position 0, or a field ending past byte 80 gives an empty text.
TEST(FieldReaders, TextFieldTrimsAsciiBlanksOnlyAndStaysInsideTheRecord) {
  RecordBuilder b(80, false);
  b.text(1, 20, QStringLiteral("  日本ダービー"));
  b.text(21, 20, QStringLiteral("東京優駿　　　　"));
  b.text(41, 4, QStringLiteral("AB"));
  const RecordReader r(b.bytes());
  EXPECT_EQ(ReadTextField(r, 1, 20), QStringLiteral("日本ダービー"));
  EXPECT_EQ(ReadTextField(r, 21, 20), QStringLiteral("東京優駿　　　　"));
  EXPECT_EQ(ReadTextField(r, 41, 4), QStringLiteral("AB"));
  EXPECT_EQ(ReadTextField(r, 41, 0), QString());
  EXPECT_EQ(ReadTextField(r, 41, -1), QString());
  EXPECT_EQ(ReadTextField(r, 79, 2), QString());   // ends on the last byte
  EXPECT_EQ(ReadTextField(r, 79, 3), QString());  // one byte past the end
  // Once bytes 79 and 80 hold text, the same field reads "XY". This shows the empty answer above
  // came from trimming blanks, not from the bounds.
  b.text(79, 2, QStringLiteral("XY"));
  EXPECT_EQ(ReadTextField(RecordReader(b.bytes()), 79, 2), QStringLiteral("XY"));
  EXPECT_EQ(ReadTextField(r, 0, 2), QString());
}

TEST(FieldReaders, TimesOfDayAndTheirText) {
  // The text has an unpadded hour and always carries seconds. Blank fields, an hour of 24, a
  // minute of 60 and an inner blank all fall back to 0:00:00.
  const std::pair<const char*, const char*> cases[] = {
      {"0950", "9:50:00"}, {"1525", "15:25:00"}, {"0000", "0:00:00"}, {"    ", "0:00:00"},
      {"2400", "0:00:00"}, {"1260", "0:00:00"},  {"9 50", "0:00:00"}, {"2359", "23:59:00"}};
  for (const auto& [field, text] : cases) {
    const QDateTime t = ReadDateField(Bytes(QString::fromLatin1(field)), 1, DateLayout::TimeOfDay);
    EXPECT_EQ(TimeOfDayText(t), QString::fromLatin1(text)) << field;
  }
}

TEST(FieldReaders, DatesAndTheZeroDateTime) {
  // An impossible day or month, blanks, a partial field and all zeros give an invalid QDateTime,
  // whose DateDigits is empty.
  const std::pair<const char*, const char*> cases[] = {
      {"20240526", "20240526"}, {"20240229", "20240229"}, {"20230229", ""},
      {"20241301", ""},         {"        ", ""},         {"2024052 ", ""},
      {"00000000", ""}};
  for (const auto& [field, digits] : cases) {
    const QDateTime d = ReadDateField(Bytes(QString::fromLatin1(field)), 1, DateLayout::Date);
    EXPECT_EQ(DateDigits(d), QString::fromLatin1(digits)) << field;
    // An empty expected text stands for an invalid date, and any other text for a valid one.
    EXPECT_EQ(d.isValid(), digits[0] != '\0') << field;
  }
  // A date that lies past the record's end is no date.
  EXPECT_FALSE(ReadDateField(Bytes(QStringLiteral("2024")), 1, DateLayout::Date).isValid());
}
