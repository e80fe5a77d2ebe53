/*
 * Checks the key filter, which admits a typed character or zeroes it according to two masks of
 * digits: one for single-byte classes and one for double-byte classes, with one digit per class
 * position. Each character is tested both as the code page 932 key code and as a Unicode
 * character, and the two paths must agree on class, position and admission.
 */
#include <gtest/gtest.h>

#include <QList>

#include "platform/codec.h"
#include "kit/key_filter.h"

using namespace bv;

namespace {

// The key code the keyboard input delivers for a character of code page 932.
qint16 keyCode(const QString& character) {
  const QByteArray bytes = toCp932(character);
  if (bytes.size() == 1) return static_cast<quint8>(bytes[0]);
  // The lead byte goes high and the trail byte low, so a lead byte of 0x80 or more wraps the
  // qint16 negative.
  return static_cast<qint16>((static_cast<quint8>(bytes[0]) << 8) | static_cast<quint8>(bytes[1]));
}

// Reads back what FilterKeyPress left in `code`, which the cases below expect to be the code
// itself when admitted and 0 when not. Every call is expected to return true.
qint16 filtered(const QString& single, const QString& dbl, qint16 code) {
  EXPECT_TRUE(FilterKeyPress(single, dbl, code));
  return code;
}

}  // namespace

TEST(KeyFilter, NumericMasksPassBackspaceDigitsAndClipboardKeysOnly) {
  const struct {
    const char* character;
    bool admitted;
  } cases[] = {
      {"\b", true}, {"0", true},  {"9", true},  {"\x03", true}, {"\x16", true},
      {"a", false}, {"-", false}, {".", false}, {"\r", false},  {"０", false},
      {"あ", false}, {" ", false}, {"ｱ", false}, {"漢", false},
  };
  for (const auto& c : cases) {
    const QString ch = QString::fromUtf8(c.character);
    const qint16 code = keyCode(ch);
    // isCharacterAdmitted must give the same answer for the character's first code point as the
    // key-code path does.
    EXPECT_EQ(filtered(kNumericSingleByteMask, kNumericDoubleByteMask, code), c.admitted ? code : 0)
        << c.character;
    EXPECT_EQ(isCharacterAdmitted(kNumericSingleByteMask, kNumericDoubleByteMask, ch.toUcs4().at(0)),
              c.admitted)
        << c.character;
  }
}

TEST(KeyFilter, EveryCharacterFallsIntoItsClass) {
  const struct {
    const char* character;
    bool doubleByte;
    int position;
  } cases[] = {
      {"\b", false, 1}, {"\r", false, 2}, {"\x1b", false, 3}, {"*", false, 4}, {"+", false, 5},
      {",", false, 6},  {"-", false, 7},  {".", false, 8},    {"/", false, 9}, {"0", false, 10},
      {"9", false, 10}, {":", false, 11}, {"A", false, 12},   {"Z", false, 12}, {"a", false, 13},
      {"z", false, 13}, {"ｱ", false, 14}, {"ﾟ", false, 14},   {"｡", false, 14}, {" ", false, 15},
      {";", false, 15}, {"@", false, 15}, {"\t", false, 15},  {"~", false, 15},
      {"０", true, 1},  {"９", true, 1},  {"Ａ", true, 2},    {"Ｚ", true, 2},  {"ａ", true, 3},
      {"ｚ", true, 3},  {"ぁ", true, 4},  {"ん", true, 4},    {"ァ", true, 5},  {"ヲ", true, 5},
      {"ン", true, 5},  {"ガ", true, 6},  {"ポ", true, 6},    {"ヮ", true, 6},  {"ヴ", true, 6},
      {"ヶ", true, 6},  {"ー", true, 7},  {"漢", true, 7},    {"α", true, 7},   {"Я", true, 7},
      {"、", true, 7},
  };
  for (const auto& c : cases) {
    const QString ch = QString::fromUtf8(c.character);
    // Positions are 1-based: single-byte 1 to 15 and double-byte 1 to 7. The last position of each
    // kind takes whatever no earlier class does.
    for (const KeyClass k : {classifyKeyCode(keyCode(ch)), classifyCharacter(ch.toUcs4().at(0))}) {
      EXPECT_EQ(k.doubleByte, c.doubleByte) << c.character;
      EXPECT_EQ(k.position, c.position) << c.character;
    }
  }
  // A character code page 932 cannot write counts as another double-byte character.
  const KeyClass emoji = classifyCharacter(U'\U0001F600');
  EXPECT_TRUE(emoji.doubleByte);
  EXPECT_EQ(emoji.position, 7);
}

TEST(KeyFilter, MaskPositionsAdmitOnlyWithTheDigitOne) {
  const qint16 wo = keyCode(QStringLiteral("ヲ"));
  const qint16 vu = keyCode(QStringLiteral("ヴ"));
  const QString none = QStringLiteral("000000000000000");
  // Position p is read from mask character p-1. ヲ is double-byte position 5, so "0000100" admits
  // it, while ヴ at position 6 is rejected.
  EXPECT_EQ(filtered(none, QStringLiteral("0000100"), wo), wo);
  EXPECT_EQ(filtered(none, QStringLiteral("0000100"), vu), 0);
  EXPECT_EQ(filtered(none, QStringLiteral("0000010"), vu), vu);
  EXPECT_EQ(filtered(none, QStringLiteral("0000010"), wo), 0);
  // Any character other than "1" does not admit.
  EXPECT_EQ(filtered(none, QStringLiteral("0000200"), wo), 0);
  // A short mask: missing positions do not admit.
  const QString one = QStringLiteral("1");
  // Mask "1" has only position 1, so backspace (8) passes, while digit 5 at position 10 does not.
  EXPECT_EQ(filtered(one, QString(), 8), 8);
  EXPECT_EQ(filtered(one, QString(), keyCode(QStringLiteral("5"))), 0);
  EXPECT_EQ(filtered(one, QString(), wo), 0);
  EXPECT_EQ(filtered(one, QString(), 3), 3);
  EXPECT_EQ(filtered(one, QString(), 22), 22);
  // Code 300 falls in single-byte position 15, so fifteen ones admit it and fourteen reject it.
  EXPECT_EQ(filtered(QStringLiteral("111111111111111"), QString(), 300), 300);
  EXPECT_EQ(filtered(QStringLiteral("11111111111111"), QString(), 300), 0);
}
