#include <gtest/gtest.h>

#include "platform/app_paths.h"
#include "platform/codec.h"
#include "support/temp_home.h"

using namespace bv;

TEST(Codec, RoundTripsCp932IncludingHalfWidthKanaAndNecSymbols) {
  const QString text = QStringLiteral("東京ｶﾅ～①Ⅱ");
  const QByteArray bytes = toCp932(text);
  EXPECT_EQ(bytes.size(), 12);
  EXPECT_EQ(fromCp932(bytes), text);
  EXPECT_EQ(cp932Length(QStringLiteral("ｱ東")), 3);
}

// Every ASCII byte is its character, every byte that does not decode one U+FFFD (the byte
// after an incomplete lead byte read on its own).
TEST(Codec, DecodesControlBytesAsThemselvesAndEachBadByteAsOneReplacement) {
  const QChar bad(0xFFFD);
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"\x1a", QString(QChar(0x1A))},
      {"\x1c", QString(QChar(0x1C))},
      {"\x7f", QString(QChar(0x7F))},
      {"\x1a\x1c\x7f\x81\x5f", QString(QChar(0x1A)) + QChar(0x1C) + QChar(0x7F) + QChar(0xFF3C)},
      {"\x80", QString(bad)},
      {"\xa0", QString(bad)},
      {"\xfd\xfe\xff", QString(3, bad)},
      {"a\x81", QStringLiteral("a") + bad},  // a lone last lead byte
      {"\x81 x", bad + QStringLiteral(" x")},
      {"\x81\x7f", QString(bad) + QChar(0x7F)},
      {"\x81\r\n", bad + QStringLiteral("\r\n")},
      {"\x85\x40", QString(bad)},  // a pair that stands for no character
      {"\xfc\xfc", QString(bad)},
      {"\xb1\x93\x8c", QStringLiteral("ｱ東")},
  };
  for (const auto& c : cases) EXPECT_EQ(fromCp932(c.bytes), c.text) << c.bytes.toHex().constData();
}

// ASCII characters are their bytes; a character that code page 932 lacks is one '?'.
TEST(Codec, EncodesControlCharactersAsThemselvesAndEachMissingCharacterAsOneQuestionMark) {
  const struct {
    QString text;
    QByteArray bytes;
  } cases[] = {
      {QString(QChar(0x1A)), "\x1a"},
      {QString(QChar(0x1C)), "\x1c"},
      {QString(QChar(0x7F)), "\x7f"},
      {QString(QChar(0)) + QStringLiteral("東"), QByteArray("\0\x93\x8c", 3)},
      {QStringLiteral("東€京"), "\x93\x8c?\x8b\x9e"},
      {QStringLiteral("a😀b"), "a?b"},  // one character beyond U+FFFF
      {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), "a?b"},
      {QString(QChar(0xFFFD)), "?"},
      {QString(QChar(0xA5)), "?"},
      {QString(QChar(0x80)) + QChar(0xA0), "??"},
  };
  for (const auto& c : cases) EXPECT_EQ(toCp932(c.text), c.bytes) << c.text.toStdString();
}

// Where several pairs read as one character, the one written is the one code page 932
// writes (the JIS pair before the NEC row, the NEC row before the IBM rows, the IBM rows
// before the NEC-selected ones), and every pair reads back as the character it was
// written for.
TEST(Codec, WritesTheUsualPairOfACharacterAndReadsBackEveryPair) {
  const struct {
    QString text;
    QByteArray bytes;
  } cases[] = {
      {QStringLiteral("∵"), "\x81\xe6"}, {QStringLiteral("￢"), "\x81\xca"},
      {QStringLiteral("Ⅰ"), "\x87\x54"}, {QStringLiteral("ⅰ"), "\xfa\x40"},
      {QStringLiteral("～"), "\x81\x60"}, {QStringLiteral("纊"), "\xfa\x5c"},
  };
  for (const auto& c : cases) EXPECT_EQ(toCp932(c.text), c.bytes) << c.text.toStdString();
  int characters = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead >= 0xA0 && lead < 0xE0) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const QByteArray pair = QByteArray(1, static_cast<char>(lead)) + static_cast<char>(trail);
      const QString text = fromCp932(pair);
      ASSERT_EQ(text.size(), 1) << pair.toHex().constData();
      if (text[0] == QChar(0xFFFD)) continue;
      ++characters;
      EXPECT_GE(text[0].unicode(), 0x80) << pair.toHex().constData();
      EXPECT_EQ(fromCp932(toCp932(text)), text) << pair.toHex().constData();
    }
  }
  EXPECT_GT(characters, 7000);
}

TEST(AppPaths, DataFolderIsOneFolderWhateverTheSpelling) {
  test::TempHome home;
  const QString expected = paths::dayFilePath(QStringLiteral("20240106"));
  EXPECT_EQ(paths::resolve(QStringLiteral("\\Data\\20240106.data")), expected);
  EXPECT_EQ(paths::resolve(QStringLiteral("\\data\\20240106.data")), expected);
  EXPECT_EQ(paths::resolve(QStringLiteral("\\DATA\\20240106.data")), expected);
  EXPECT_EQ(paths::resolve(QStringLiteral("\\data\\Bv2.dat")), paths::databasePath());
  EXPECT_EQ(paths::resolve(QStringLiteral("\\race.sch")), paths::scheduleFilePath());
  EXPECT_TRUE(expected.startsWith(home.path() + QStringLiteral("/Data/")));
  EXPECT_TRUE(paths::resolve(QStringLiteral("\\..\\x")).isEmpty());
}

TEST(AppPaths, OnlyRealDatesNameADayFile) {
  for (const char* bad : {"2024010", "2024-01-", "20240230", "2024010a", "../../x", "202401061"})
    EXPECT_TRUE(paths::dayFilePath(QString::fromUtf8(bad)).isEmpty()) << bad;
  EXPECT_FALSE(paths::dayFilePath(QStringLiteral("20240229")).isEmpty());
}
