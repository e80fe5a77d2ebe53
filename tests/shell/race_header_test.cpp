// The race header of the race card window and the weather table of the day's "WE" line.
#include <gtest/gtest.h>

#include "racedata/race_lines.h"
#include "run/race_header.h"

using namespace bv;

namespace {

// An "RA" line with the fields the header reads; the rest empty.
QString raceLine(const QString& edition, const QString& condition, const QString& postTime,
                 const QString& weather = QStringLiteral(""), const QString& turf = QString(),
                 const QString& dirt = QString()) {
  QStringList f(37);
  f[0] = QStringLiteral("RA");
  f[1] = QStringLiteral("05");
  f[2] = QStringLiteral("11");
  f[5] = QStringLiteral("東京優駿");
  f[8] = edition;
  f[9] = QStringLiteral("A");
  f[10] = QStringLiteral("11");
  f[11] = QStringLiteral("A00");
  f[13] = condition;
  f[18] = QStringLiteral("2400");
  f[28] = postTime;
  f[33] = weather;
  f[34] = turf;
  f[35] = dirt;
  return f.join(QLatin1Char(',')) + QLatin1Char(',');
}

RaceHeaderTexts header(const QString& line, const QString& date = QStringLiteral("20050105"),
                       RaceHeaderTexts h = {}) {
  std::array<QString, 41> fields;
  SplitRaceFields(line, fields);
  WriteRaceHeader(fields, line, date, QStringLiteral("11"), h);
  return h;
}

}  // namespace

TEST(RaceHeader, FirstLineDateVenueRaceAndDistance) {
  EXPECT_EQ(header(raceLine(QStringLiteral("0"), QString(), QStringLiteral("15:40:00"))).lines[0],
            QStringLiteral("2005年01月05日   東京11R   2400m   "));
}

TEST(RaceHeader, EditionOnlyWhenNotZeroClassOnlyWhenGivenPostTimeToTheMinute) {
  const RaceHeaderTexts zero = header(raceLine(QStringLiteral("0"), QString(), QStringLiteral("9:50:00")));
  EXPECT_EQ(zero.lines[1], QStringLiteral("東京優駿        G1"));
  EXPECT_EQ(zero.lines[2], QStringLiteral("サラブレッド系2歳   (混合)性別制限なし   出走時刻9:50"));
  const RaceHeaderTexts sixty = header(raceLine(QStringLiteral("060"), QStringLiteral("999"),
                                                QStringLiteral("15:40:00")));
  EXPECT_EQ(sixty.lines[1], QStringLiteral("第60回 東京優駿        G1"));
  EXPECT_EQ(sixty.lines[2],
            QStringLiteral("サラブレッド系2歳   オープン   (混合)性別制限なし   出走時刻15:40"));
}

TEST(RaceHeader, WeatherLineAddsTheCodesThatAreSet) {
  const QString t = QStringLiteral("15:40:00");
  struct Case {
    const char* name;
    QString line;
    QString before;
    QString weather;
  };
  const Case cases[] = {
      {"weather and turf", raceLine("0", {}, t, "1", "1", "0"), {}, QStringLiteral("天気：晴　芝：良")},
      {"all three", raceLine("0", {}, t, "3", "2", "4"), {},
       QStringLiteral("天気：雨　芝：稍重　ﾀﾞｰﾄ：不良")},
      {"weather 0 extends the line", raceLine("0", {}, t, "0", "1", "0"), QStringLiteral("天気：曇"),
       QStringLiteral("天気：曇　芝：良")},
      {"all 0 keep it", raceLine("0", {}, t, "0", "0", "0"), QStringLiteral("天気：曇"),
       QStringLiteral("天気：曇")},
      {"no weather field", raceLine("0", {}, t), QStringLiteral("天気：曇"), QStringLiteral("天気：曇")},
  };
  for (const Case& c : cases) {
    RaceHeaderTexts before;
    before.weather = c.before;
    EXPECT_EQ(header(c.line, QStringLiteral("20050105"), before).weather, c.weather) << c.name;
  }
}

TEST(RaceHeader, WeatherTableFromTheDaysLastWeLine) {
  WeatherTable w;
  w.setCode(1, WeatherTable::Weather, QStringLiteral("3"));
  ReloadWeatherTable({QStringLiteral("WE,5999,"), QStringLiteral("RA,05,1,"),
                      QStringLiteral("WE,5121,6111,A211,202405261030,"), QStringLiteral("SE,051,")},
                     w);
  EXPECT_EQ(w.code(5, WeatherTable::Weather), QStringLiteral("1"));
  EXPECT_EQ(w.code(5, WeatherTable::TurfGoing), QStringLiteral("2"));
  EXPECT_EQ(w.code(5, WeatherTable::DirtGoing), QStringLiteral("1"));
  EXPECT_EQ(w.code(6, WeatherTable::TurfGoing), QStringLiteral("1"));
  EXPECT_EQ(w.code(10, WeatherTable::Weather), QStringLiteral("2"));
  EXPECT_EQ(w.code(1, WeatherTable::Weather), QStringLiteral("3"));  // not named: kept
  EXPECT_EQ(w.code(8, WeatherTable::Weather), QString());
  // Without a "WE" line the table is unchanged; a group without its comma ends the read.
  ReloadWeatherTable({QStringLiteral("RA,")}, w);
  EXPECT_EQ(w.code(5, WeatherTable::Weather), QStringLiteral("1"));
  ReloadWeatherTable({QStringLiteral("WE,7333,8")}, w);
  EXPECT_EQ(w.code(7, WeatherTable::Weather), QStringLiteral("3"));
  EXPECT_EQ(w.code(8, WeatherTable::Weather), QString());
}
