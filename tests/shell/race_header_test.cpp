// The race header of the race card window and the weather table of the day's "WE" line.
#include <gtest/gtest.h>

#include <random>

#include "racedata/race_lines.h"
#include "run/race_header.h"
#include "run/widest_race_header.h"
#include "support/day_lines.h"
#include "support/uneven_widths.h"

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

// No race the service can send gives a header line wider than the widest lines, measured in a
// font whose digits differ in width: races drawn over the whole of every field's bytes (codes
// in and out of the tables, names of up to 30 full-width characters, padded or not, numbers in
// all their places), and the races that reach the widest name line: a three-digit edition, a
// name of 30 full-width characters and the widest grade.
TEST(RaceHeader, NoRaceIsWiderThanTheWidestHeaderLines) {
  const std::array<QString, 3> widest = WidestRaceHeaderLines(test::UnevenWidth);
  std::mt19937 draw(20241214);
  const auto pick = [&draw](int from, int to) { return std::uniform_int_distribution<int>(from, to)(draw); };
  const auto character = [&pick] { return QString(QLatin1Char(static_cast<char>(pick('!', '~')))); };
  const QString kanji = QStringLiteral("中山東京優駿記念ステークス賞特別ＧⅠ杯");
  const auto check = [&](const QString& line, const QString& date, const QString& race) {
    SCOPED_TRACE(line.toStdString());
    std::array<QString, 41> fields;
    SplitRaceFields(line, fields);
    RaceHeaderTexts texts;
    WriteRaceHeader(fields, line, date, race, texts);
    for (size_t i = 0; i < 3; ++i) EXPECT_LE(test::UnevenWidth(texts.lines[i]), test::UnevenWidth(widest[i])) << texts.lines[i].toStdString();
    return texts;
  };
  for (int n = 0; n < 20000; ++n) {
    QStringList f(37);
    f[0] = QStringLiteral("RA");
    f[1] = QStringLiteral("%1").arg(pick(0, 99), 2, 10, QLatin1Char('0'));
    f[2] = QString::number(pick(1, 12));
    QString name;
    for (int c = pick(1, 30); c > 0; --c) name += kanji[pick(0, static_cast<int>(kanji.size()) - 1)];
    f[5] = pick(0, 1) == 1 ? test::PaddedRaceName(name) : name;
    f[8] = QString::number(pick(0, 999));
    f[9] = character();
    f[10] = QString::number(pick(0, 99));
    f[11] = character() + character() + character();
    f[13] = pick(0, 3) == 0 ? QString() : QString::number(pick(0, 999));
    f[18] = QString::number(pick(0, 9999));
    f[28] = QStringLiteral("%1:%2:00").arg(pick(0, 23)).arg(pick(0, 59), 2, 10, QLatin1Char('0'));
    const QString date = QStringLiteral("%1").arg(pick(0, 99999999), 8, 10, QLatin1Char('0'));
    check(f.join(QLatin1Char(',')) + QLatin1Char(','), date, f[2]);
  }
  // The name line reaches its widest with real values.
  QStringList f = test::RaceLineOfVenue05(11, QStringLiteral("15:40:00")).split(QLatin1Char(','));
  f[5] = QString(30, QChar(0x99AC));
  f[8] = QStringLiteral("700");
  f[9] = QStringLiteral("E");
  const RaceHeaderTexts reached = check(f.join(QLatin1Char(',')), QStringLiteral("20240526"), QStringLiteral("11"));
  EXPECT_EQ(test::UnevenWidth(reached.lines[1]), test::UnevenWidth(widest[1])) << widest[1].toStdString();
}
