/*
 * Exercises the helpers that key and pick out a race's lines from a day's lines. MakeRaceKeys
 * builds the keys from the date, a venue block and the listed race number, and LineHead and
 * CollectRaceLines match lines against them. The remaining tests cover field splitting, the course
 * key, a venue's race rows, the check that a venue's odds have been read, and the items of a 3K
 * line.
 */
#include <gtest/gtest.h>

#include "racedata/race_lines.h"

using namespace bv;

namespace {

ScheduleVenue venue(const char* code, const char* kai, const char* nichi) {
  ScheduleVenue v;
  v.venueCode = QString::fromLatin1(code);
  v.kai = QString::fromLatin1(kai);
  v.nichi = QString::fromLatin1(nichi);
  return v;
}

const QString kDate = QStringLiteral("20240526");

// Builds a race-keyed line: the tag, the venue-day key of venue 05, meeting 3, day 12, the
// two-digit race, then a comma and the rest.
QString odds(const char* tag, const char* race, const char* rest) {
  return QString::fromLatin1(tag) + QStringLiteral(",20240526050312") + QString::fromLatin1(race) +
         QLatin1Char(',') + QString::fromLatin1(rest);
}

}  // namespace

TEST(RaceKeys, BuiltFromTheDateVenueBlockAndTheListedRaceNumber) {
  // Venue 5 is padded to 05 in every key, while the race is padded only in raceKey and courseKey:
  // 20240526+05+03+12+01 and KT,0501, against RA,05,1 and SE,051.
  const RaceKeys k = MakeRaceKeys(kDate, venue("5", "3", "12"), QStringLiteral("1"));
  EXPECT_EQ(k.raceKey, QStringLiteral("2024052605031201"));
  EXPECT_EQ(k.raceLineKey, QStringLiteral("RA,05,1"));
  EXPECT_EQ(k.runnerKey, QStringLiteral("SE,051"));
  EXPECT_EQ(k.courseKey, QStringLiteral("KT,0501"));
  EXPECT_EQ(VenueDayKey(kDate, venue("05", "3", "12")), QStringLiteral("20240526050312"));
}

TEST(RaceLines, HeadIsTheTextBeforeTheFirstCommaFromTheSeventhCharacter) {
  // Counting from index 6, RA,05,11,3,12, has its next comma at index 8, giving RA,05,11; 3K,abc
  // is only six characters long, so its head is empty.
  const std::pair<const char*, const char*> cases[] = {
      {"RA,05,11,3,12,", "RA,05,11"},
      {"RA,05,1,3,", "RA,05,1"},
      {"SE,0511,1,1,", "SE,0511"},
      {"O1,2024052605031211,x,", "O1,2024052605031211"},
      {"3K,abc", ""},  // no comma at or after the 7th character
      {"WE,5111,8121,", "WE,5111"},
      {"", ""},
  };
  for (const auto& [line, head] : cases)
    EXPECT_EQ(LineHead(QString::fromUtf8(line)), QString::fromUtf8(head)) << line;
}

TEST(RaceLines, RaceOneNeverTakesTheLinesOfRaceEleven) {
  // The race 11 lines come first and begin with race 1's RA and SE keys; the RA,08 line holds race
  // 1 at another venue.
  const QStringList lines = {
      QStringLiteral("RA,05,11,3,12,東京優駿,"), QStringLiteral("SE,0511,1,1,サクラ,"),
      odds("O1", "11", "e11"), odds("O2", "11", "q11"), odds("HR", "11", "p11"),
      QStringLiteral("RA,05,1,3,12,未勝利,"), QStringLiteral("SE,051,1,1,ハナ,"),
      QStringLiteral("SE,051,1,2,ユキ,"), odds("O1", "01", "e1a"), odds("O1", "01", "e1b"),
      odds("O5", "01", "x"), QStringLiteral("3K,item,"),
      QStringLiteral("RA,08,1,2,8,京都,")};  // the same race number at another venue
  QStringList runners, payouts, headers, trio;
  RaceLineActions a;
  a.raceLine = [&](const QString& l) { headers << l; };
  a.runnerLine = [&](const QString& l) { runners << l; };
  a.payoutLine = [&](const QString& l) { payouts << l; };
  a.trioLine = [&](const QString& l) { trio << l; };
  SelectedRace race;
  CollectRaceLines(lines, MakeRaceKeys(kDate, venue("05", "3", "12"), QStringLiteral("1")), race, a);
  EXPECT_EQ(headers, QStringList{QStringLiteral("RA,05,1,3,12,未勝利,")});
  EXPECT_EQ(race.SelectedRaceFields[5], QStringLiteral("未勝利"));
  EXPECT_EQ(runners.size(), 2);
  EXPECT_TRUE(payouts.isEmpty());
  // Only the O1 lines of race 01 feed OddsLines, each stored as the text after the key and its
  // comma; the O5 line is ignored.
  EXPECT_EQ(race.OddsLines, (QStringList{QStringLiteral("e1a"), QStringLiteral("e1b")}));
  EXPECT_TRUE(race.QuinellaOddsLines.isEmpty());
  EXPECT_EQ(trio.size(), 1);
  EXPECT_EQ(race.RaceLineFlags, (std::array<int, 7>{-1, -1, 0, -1, 0, -1, 0}));

  SelectedRace eleven;
  CollectRaceLines(lines, MakeRaceKeys(kDate, venue("05", "3", "12"), QStringLiteral("11")), eleven,
                   {});
  // Default actions are allowed: race 11 still gathers its fields and odds with no callbacks.
  EXPECT_EQ(eleven.RaceLineFlags, (std::array<int, 7>{-1, -1, -1, 0, 0, -1, -1}));
  EXPECT_EQ(eleven.OddsLines, QStringList{QStringLiteral("e11")});
  EXPECT_EQ(eleven.SelectedRaceFields[5], QStringLiteral("東京優駿"));
}

TEST(RaceLines, SplitFillsTheCommaEndedFieldsAndEmptiesTheRest) {
  std::array<QString, 41> fields;
  fields.fill(QStringLiteral("old"));
  SplitRaceFields(QStringLiteral("RA,05,1,x"), fields);  // the last text has no comma
  // Each comma-ended field is stored in order; the x without a comma and every later field are
  // emptied, overwriting old.
  EXPECT_EQ(fields[0], QStringLiteral("RA"));
  EXPECT_EQ(fields[2], QStringLiteral("1"));
  EXPECT_EQ(fields[3], QString());
  EXPECT_EQ(fields[40], QString());
}

TEST(RaceLines, CourseKeyIsFoundAnywhereInALine) {
  // True because one line of the list contains the key; the KO line below does not.
  EXPECT_TRUE(HoldsCourseKey({QStringLiteral("x"), QStringLiteral("KT,0511,1-2,")},
                             QStringLiteral("KT,0511")));
  EXPECT_FALSE(HoldsCourseKey({QStringLiteral("KO,0511,")}, QStringLiteral("KT,0511")));
}

TEST(VenueRaces, OneRowPerRaceInLineOrderAtMostTwelve) {
  QStringList lines = {QStringLiteral("RA,05,11,"), QStringLiteral("RA,08,1,"),
                       QStringLiteral("SE,051,"), QStringLiteral("RA,05,1,"),
                       QStringLiteral("RA,05,11,")};
  QList<int> listed;
  // With true each race number is listed once, in first-seen order, and the other venue's RA line
  // and the SE line are skipped; listed receives the numbers 11 and 1.
  EXPECT_EQ(VenueRaceRows(lines, QStringLiteral("05"), true, &listed),
            (QStringList{QStringLiteral("11R"), QStringLiteral("1R")}));
  EXPECT_EQ(listed, (QList<int>{11, 1}));
  // After the day's download every race line of the venue lists its row.
  EXPECT_EQ(VenueRaceRows(lines, QStringLiteral("05"), false).size(), 3);
  QStringList fourteen;
  for (int r = 1; r <= 14; ++r) fourteen << QStringLiteral("RA,05,%1,").arg(r);
  EXPECT_EQ(VenueRaceRows(fourteen, QStringLiteral("05"), true).size(), 12);
}

TEST(VenueRaces, OddsOfRaceTenFiveOrOneMeanTheVenueHasBeenRead) {
  const QString key = QStringLiteral("20240526050312");
  struct Case {
    const char* name;
    QStringList lines;
    bool held;
  };
  // Only O1 lines of races 05, 10 or 01 under the venue-day key count; race 11 and an O2 line do
  // not.
  const Case cases[] = {
      {"race 05", {odds("O1", "05", "x")}, true},
      {"race 10", {odds("O1", "10", "x")}, true},
      {"race 11 only", {odds("O1", "11", "x")}, false},
      {"quinella only", {odds("O2", "01", "x")}, false},
      // Every line in use is examined: the last one, and the one before an empty line.
      {"last line", {QStringLiteral("RA,05,1,"), odds("O1", "01", "x")}, true},
      {"before an empty line", {odds("O1", "01", "x"), QString(), QStringLiteral("RA,")}, true},
      {"after an empty line", {QString(), odds("O1", "01", "x")}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(VenueOddsHeld(c.lines, key), c.held) << c.name;
}

TEST(TrioPurchases, ItemsOfThe3KLineByPosition) {
  TrioPurchaseList list;
  list.entries.append(TrioPurchaseEntry{});
  // Items are cut by position: a ten-character label, a one-character kind, eight characters of
  // combination, seven of amount and the odds after them; the stale entry is replaced and two
  // entries result.
  LoadTrioPurchases(QStringLiteral("3K,東京11R 0123101-02-130000200123.4,,東京12R 0124003-01-020000100456.0,"),
                    list);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.entries[0].label, QStringLiteral("東京11R 0123"));
  EXPECT_EQ(list.entries[0].kind, QStringLiteral("1"));
  EXPECT_EQ(list.entries[0].combination, QStringLiteral("01-02-13"));
  EXPECT_EQ(list.entries[0].amount, QStringLiteral("0000200"));
  EXPECT_EQ(list.entries[0].odds, QStringLiteral("123.4"));
  EXPECT_EQ(list.entries[1].kind, QStringLiteral("0"));
}
