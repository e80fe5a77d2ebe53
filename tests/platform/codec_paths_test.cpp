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
