/*
 * Checks the vb helpers against fixed cases: one-based string positions that clamp instead of
 * reading out of range, Val and ValInt reading a leading number, conversions that saturate at the
 * integer limits, the rounding rules, Format with a picture, and Split. Each table case carries
 * its text so that a failure names it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/vb_strings.h"

using namespace bv::vb;

TEST(VbStrings, PositionsAreOneBasedAndNeverReadOutOfRange) {
  const QString s = QStringLiteral("RA,東京,11");
  EXPECT_EQ(Mid(s, 4, 2), QStringLiteral("東京"));
  EXPECT_EQ(Mid(s, 6), QStringLiteral(",11"));
  // s has 9 characters, so from position 8 only one is left and the length 10 is cut to it. A
  // start of 0 reads from the first character, a start past the end gives an empty string, and a
  // search from 99 finds nothing.
  EXPECT_EQ(Mid(s, 8, 10), QStringLiteral("1"));
  EXPECT_EQ(Mid(s, 50, 3), QString());
  EXPECT_EQ(Mid(s, 0, 2), QStringLiteral("RA"));
  EXPECT_EQ(Left(s, 100), s);
  EXPECT_EQ(Left(s, -1), QString());
  EXPECT_EQ(Right(s, 2), QStringLiteral("11"));
  EXPECT_EQ(InStr(s, QStringLiteral(",")), 3);
  EXPECT_EQ(InStr(s, QStringLiteral(","), 4), 6);
  EXPECT_EQ(InStr(s, QStringLiteral("X")), 0);
  EXPECT_EQ(InStr(s, QStringLiteral(","), 99), 0);
}

TEST(VbStrings, ValReadsTheLeadingNumber) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"123", 123},   {"  -3", -3},    {" 1 2 3", 123}, {"12.5abc", 12.5}, {"abc", 0},
      {"", 0},        {"0012", 12},    {"+7", 7},       {".5", 0.5},      {"1e3", 1000},
      {"1e", 1},      {"&H1F", 31},    {"&HFFFF", -1},  {"3,4", 3},       {"-", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(VbStrings, NumbersBeyondTheRangeStayAtItsLimits) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  struct Case { const char* text; long long value; };
  const Case cases[] = {
      {"&HFFFFFFFFFFFFFFFFFFFF", kMax},  // too long for 64 bits, not wrapped to -1
      {"&H7FFFFFFFFFFFFFFF", kMax},      {"&O7777777777777777777777777", kMax},
      {"&H8000", -32768},                {"1e300", kMax},
      {"-1e300", kMin},                  {"9223372036854775807", kMax},
      {"-9223372036854775808", kMin},    {"12.5", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(ValInt(QString::fromUtf8(c.text)), c.value) << c.text;
  // A double beyond the range saturates at kMax, while NaN has no nearer limit and gives 0.
  EXPECT_EQ(CLng(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(CLng(std::nan("")), 0);
  EXPECT_EQ(CInt(1e10), std::numeric_limits<int>::max());
  EXPECT_EQ(CInt(-1e10), std::numeric_limits<int>::min());
  EXPECT_EQ(CInt(-2147483648.0), std::numeric_limits<int>::min());
}

TEST(VbStrings, RoundingsHalfEvenAndHalfAway) {
  // CInt and CLng round an exact half to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2).
  // RoundHalfAway moves away from zero, Int floors, so -1.5 gives -2, and Fix truncates, so -1.5
  // gives -1.
  EXPECT_EQ(CInt(2.5), 2);
  EXPECT_EQ(CInt(3.5), 4);
  EXPECT_EQ(CInt(-2.5), -2);
  EXPECT_EQ(CLng(12.5), 12);
  EXPECT_DOUBLE_EQ(RoundHalfAway(2.5), 3);
  EXPECT_DOUBLE_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_DOUBLE_EQ(Int(-1.5), -2);
  EXPECT_DOUBLE_EQ(Fix(-1.5), -1);
}

TEST(VbStrings, FormatRoundsTheDecimalTextHalfAway) {
  struct Case { double v; const char* pic; const char* out; };
  // 2.675 is stored a little below 2.675, yet 2.68 is expected because the rounding is done on the
  // decimal digits and not on the binary value. 12.5 gives 13 here, where CLng gives 12. -0.04 at
  // one place gives 0.0 with no minus sign.
  const Case cases[] = {
      {12.5, "0", "13"},        {13.5, "0", "14"},           {2.675, "0.00", "2.68"},
      {0.05, "0.0", "0.1"},     {0.0, "0.0", "0.0"},         {7, "00", "07"},
      {1234567, "#,##0", "1,234,567"}, {999.96, "0.0", "1000.0"}, {-1.25, "0.0", "-1.3"},
      {-0.04, "0.0", "0.0"},    {200, "0000000", "0000200"}, {123, "0000", "0123"},
      {1.0 / 3.0, "0.0", "0.3"}, {100, "#,##0", "100"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.v, QString::fromUtf8(c.pic)), QString::fromUtf8(c.out)) << c.v << " " << c.pic;
}

TEST(VbStrings, FormatOfASingleUsesItsSevenDigits) {
  // 0.15f is 0.1500000059604645 as a double, 0.15 at single precision.
  EXPECT_EQ(Format(0.15f, QStringLiteral("0.0")), QStringLiteral("0.2"));
  // 1.45f is 1.4500000476837158; both ways round up here, the point is no noise digits.
  EXPECT_EQ(Format(1.45f, QStringLiteral("0.0")), QStringLiteral("1.5"));
  // 2.35 as a double is 2.35000000000000008882; at 15 digits it is 2.35000000000000.
  EXPECT_EQ(Format(2.35, QStringLiteral("0.0")), QStringLiteral("2.4"));
}

TEST(VbStrings, FormatTakesAnExactHalfBeyondTheTypesDigitsUp) {
  // Values whose exact decimal form ends one digit beyond the type's precision with a 5.
  EXPECT_EQ(Format(0.12890625f, QStringLiteral("0.0000000")), QStringLiteral("0.1289063"));
  EXPECT_EQ(Format(0.00048828125f, QStringLiteral("0.0000000000")), QStringLiteral("0.0004882813"));
  EXPECT_EQ(Format(std::ldexp(1.0, -22), QStringLiteral("0.000000000000000000000")),
            QStringLiteral("0.000000238418579101563"));
  EXPECT_EQ(Format(-std::ldexp(1.0, -22), QStringLiteral("0.000000000000000000000")),
            QStringLiteral("-0.000000238418579101563"));
  // A whole number beyond the type's digits keeps only those digits.
  EXPECT_EQ(Format(123456789.0f, QStringLiteral("0")), QStringLiteral("123456800"));
  // 1234567 needs only seven digits, so it keeps all of them, while 123456789 above is cut to
  // seven.
  EXPECT_EQ(Format(1234567.0f, QStringLiteral("0.0")), QStringLiteral("1234567.0"));
  EXPECT_EQ(Format(-3, QStringLiteral("0.00")), QStringLiteral("-3.00"));
  EXPECT_EQ(Format(0, QStringLiteral("#")), QString());
  // Just beside such a half the nearest digits stand.
  EXPECT_EQ(Format(std::nextafter(0.12890625f, 0.0f), QStringLiteral("0.0000000")),
            QStringLiteral("0.1289062"));
}

TEST(VbStrings, SplitKeepsEmptyFields) {
  // Empty fields are kept, so "a,,b," splits into four fields, and an empty string gives one empty
  // field instead of none.
  EXPECT_EQ(Split(QStringLiteral("a,,b,"), QStringLiteral(",")).size(), 4);
  EXPECT_EQ(Split(QString(), QStringLiteral(",")).size(), 1);
}
