/*
 * Checks the loader that turns win-side and quinella entry lines into five snapshots per side plus
 * the race key. Lines come from the entry builders, Load calls LoadOddsSnapshots once at
 * construction with the cut-off 09:40:59, and Entries sets each line's win vote total to its list
 * index, so a capture's total names the line it came from. Index 0 is the Thru snapshot, with time
 * "999999" and totals of 10000, built from the lowest values; indexes 1 to 4 are captures chosen
 * by time. A result of 0 means success, -999 means no capture, and -3 to -7 mean a quinella line
 * of another race.
 */
#include <gtest/gtest.h>

#include "analysis/snapshots/odds_snapshot_loader.h"
#include "snapshots/odds_entries.h"

namespace bv {
namespace {

using test::OddsEntry;
using test::QuinellaEntry;
using test::Tenths;
using test::UniformEntry;
using test::UniformQuinella;

const QString kCutOff = QStringLiteral("094059");

struct Load {
  AnalysedRace race;
  OddsSnapshotArray odds;
  QuinellaOddsSnapshotArray quinella;
  int result = 0;
  Load(const QStringList& o, const QStringList& q, const QString& cutOff = kCutOff) {
    result = LoadOddsSnapshots(o, q, cutOff, race, odds, quinella);
  }
};

// Win-side entries at the times, each with its position in the list as win vote total.
QStringList Entries(const QStringList& times, const QString& raceNumber = QStringLiteral("05")) {
  QStringList lines;
  for (int i = 0; i < times.size(); ++i) {
    OddsEntry e = UniformEntry(times[i]);
    e.head.race = raceNumber;
    e.winVotes = i;
    lines << e.text();
  }
  return lines;
}

QStringList CaptureTimes(const OddsSnapshotArray& s) {
  QStringList t;
  for (const OddsSnapshot& o : s) t << o.CaptureTime;
  return t;
}

QStringList CaptureTimes(const QuinellaOddsSnapshotArray& s) {
  QStringList t;
  for (const QuinellaOddsSnapshot& o : s) t << o.CaptureTime;
  return t;
}

const QStringList kExampleTimes = {"090000", "090500", "091000", "091500", "092000",
                                   "092500", "093000", "093500", "094000", "094500"};

TEST(OddsFields, MarkersBlanksAndTenths) {
  const struct {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"----", -2.0f}, {"---", -2.0f}, {"-----", -2.0f}, {"****", -1.0f}, {"***", -1.0f},
      {"    ", -3.0f}, {"   ", -3.0f}, {"  -3", -0.3f},  {" -3", -0.3f},  {"0052", 5.2f},
      {"9999", 999.9f}, {"99999", 9999.9f}, {"0000", 0.0f}, {"--*-", std::nullopt},
      {"12a4", std::nullopt}, {"", std::nullopt},
  };
  // Only dashes read -2 and only asterisks read -1 at any width, blanks read -3, a space-padded
  // "-3" reads -0.3, and digits read as tenths; mixed or empty text gives no value.
  for (const auto& c : cases) EXPECT_EQ(ReadOddsField(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(OddsSnapshotLoader, WorkedExampleOtherRace) {
  QStringList lines = Entries(kExampleTimes);
  // Thru: the lowest non-zero value of 09:30, 09:35 and 09:40, never that of earlier lines.
  auto set = [&lines](int i, int horse, const QString& field) {
    // Win odds start at column 68, after the 35-character head and three 11-digit vote totals.
    lines[i].replace(68 + 4 * (horse - 1), 4, field);
  };
  set(0, 1, Tenths(10));     // 09:00, before the earliest capture time
  set(6, 1, Tenths(50));     // 09:30
  set(7, 1, Tenths(30));     // 09:35
  set(8, 1, Tenths(40));     // 09:40
  set(7, 2, QStringLiteral("0000"));  // 0 is no value
  set(6, 2, Tenths(120));
  set(8, 3, QStringLiteral("----"));  // a marker counts as the smallest value
  const Load l(lines, {});
  ASSERT_EQ(l.result, 0);
  // The captures are 09:30, 09:20, 09:10 and 09:40, the entries at indexes 6, 4, 2 and 8, as their
  // vote totals confirm.
  EXPECT_EQ(CaptureTimes(l.odds),
            QStringList({"999999", "093000", "092000", "091000", "094000"}));
  EXPECT_EQ(l.odds[1].WinVoteTotal, 6);
  EXPECT_EQ(l.odds[2].WinVoteTotal, 4);
  EXPECT_EQ(l.odds[3].WinVoteTotal, 2);
  EXPECT_EQ(l.odds[4].WinVoteTotal, 8);
  EXPECT_EQ(l.odds[1].Mark, 9);
  const OddsSnapshot& thru = l.odds[0];
  EXPECT_EQ(thru.Mark, 0);
  EXPECT_EQ(thru.WinVoteTotal, 10000);
  EXPECT_EQ(thru.BracketQuinellaVoteTotal, 10000);
  // Horse 1's Thru is the least of 5.0, 3.0 and 4.0; the 09:00 line's 1.0 is too early to count.
  EXPECT_EQ(thru.WinOdds[0], 3.0f);
  // Horse 2 takes 10.0 from 09:40, since 09:30's 12.0 is larger and 09:35's zero is skipped.
  EXPECT_EQ(thru.WinOdds[1], 10.0f);
  EXPECT_EQ(thru.WinOdds[2], -2.0f);
  EXPECT_EQ(thru.BracketQuinellaOdds[35], 10.0f);
  // Head fields parse to numbers: race "05" gives 5 and meeting "02" gives 2.
  EXPECT_EQ(l.race.RaceNumber, 5);
  EXPECT_EQ(l.race.Date, QStringLiteral("20240310"));
  EXPECT_EQ(l.race.VenueCode, QStringLiteral("06"));
  EXPECT_EQ(l.race.MeetingNumber, 2);
  EXPECT_EQ(l.race.MeetingDay, 4);
  EXPECT_EQ(l.race.RegisteredCount, 12);
  EXPECT_EQ(l.race.StarterCount, 12);
}

TEST(OddsSnapshotLoader, WorkedExampleRaceOne) {
  const Load l(Entries(kExampleTimes, QStringLiteral("01")), {});
  ASSERT_EQ(l.result, 0);
  // From the same lines, race 1 picks later captures than other races: 09:30, 09:35, and 09:40
  // twice.
  EXPECT_EQ(CaptureTimes(l.odds),
            QStringList({"999999", "093000", "093500", "094000", "094000"}));
}

TEST(OddsSnapshotLoader, CaptureCases) {
  const struct {
    const char* name;
    QStringList times;
    const char* race;
    QStringList captures;  // the 1st to 4th
  } cases[] = {
      // 09:45 ends the scan: 09:35 after it is not read.
      {"out of order", {"093000", "094500", "093500"}, "05",
       {"093000", "093000", "093000", "093000"}},
      // A3 09:05, D -25, H -12 (half to even): every capture is the one line.
      {"single late line", {"093500"}, "03", {"093500", "093500", "093500", "093500"}},
      {"race 1, two lines", {"093000", "093500"}, "01",
       {"093000", "093500", "093500", "093500"}},
  };
  for (const auto& c : cases) {
    const Load l(Entries(c.times, QLatin1String(c.race)), {});
    ASSERT_EQ(l.result, 0) << c.name;
    EXPECT_EQ(CaptureTimes(l.odds).mid(1), c.captures) << c.name;
  }
}

TEST(OddsSnapshotLoader, SingleLineThruKeepsStartValueForZeroEntries) {
  OddsEntry e = UniformEntry(QStringLiteral("093500"), 25);
  e.win[17] = QStringLiteral("0000");
  e.head.race = QStringLiteral("03");
  const Load l({e.text()}, {});
  ASSERT_EQ(l.result, 0);
  // With one line the Thru equals that line's odds, and horse 18's zero field leaves 30000.0 as
  // its Thru.
  EXPECT_EQ(l.odds[0].WinOdds[0], 2.5f);
  EXPECT_EQ(l.odds[0].WinOdds[17], 30000.0f);
}

TEST(OddsSnapshotLoader, PreviousDayLinesAreSkippedWithoutEndingTheScan) {
  OddsEntry before = UniformEntry(QStringLiteral("160000"));
  before.dataDate = QStringLiteral("20240309");
  QStringList lines = {before.text()};
  // The previous-day 16:00 line comes first, and scanning still reaches 09:35, the 4th capture.
  lines << Entries({"093000", "093500"});
  const Load l(lines, {});
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(l.odds[4].CaptureTime, QStringLiteral("093500"));
}

TEST(OddsSnapshotLoader, ClosingPreviousDayLineGivesTheQuinellaFilterDate) {
  OddsEntry after = UniformEntry(QStringLiteral("160000"));
  after.dataDate = QStringLiteral("20240309");
  QStringList lines = Entries({"093000", "093500"});
  lines << after.text();
  QuinellaEntry sameDay = UniformQuinella(QStringLiteral("093000"));
  QuinellaEntry previousDay = UniformQuinella(QStringLiteral("093200"));
  previousDay.dataDate = QStringLiteral("20240309");
  previousDay.votes = 77;
  const Load l(lines, {sameDay.text(), previousDay.text()});
  ASSERT_EQ(l.result, 0);
  // Every quinella capture is the previous-day 09:32 entry with 77 votes, not the same-day 09:30
  // one, so the date of the closing win-side line decides which quinella entries count.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(l.quinella[k].CaptureTime, QStringLiteral("093200")) << k;
    EXPECT_EQ(l.quinella[k].QuinellaVoteTotal, 77) << k;
  }
}

TEST(OddsSnapshotLoader, NoCapture) {
  AnalysedRace before;
  before.RaceNumber = 9;
  before.Date = QStringLiteral("20200101");
  const struct {
    const char* name;
    QStringList times;
    bool raceSet;
  } cases[] = {
      {"no lines", {}, false},
      {"only before 09:27:30", {"090000", "092500"}, true},
      {"all at or after the cut-off", {"094059", "093000"}, false},
  };
  for (const auto& c : cases) {
    AnalysedRace race = before;
    OddsSnapshotArray odds;
    QuinellaOddsSnapshotArray quinella;
    // Stale values are planted to show that a failed load clears both arrays.
    odds[2].CaptureTime = QStringLiteral("stale");
    quinella[1].QuinellaVoteTotal = 5;
    EXPECT_EQ(LoadOddsSnapshots(Entries(c.times), {}, kCutOff, race, odds, quinella), -999)
        << c.name;
    for (int k = 0; k < 5; ++k) {
      EXPECT_TRUE(odds[k].CaptureTime.isEmpty()) << c.name;
      EXPECT_EQ(odds[k].WinOdds[0], 0.0f) << c.name;
      EXPECT_EQ(quinella[k].QuinellaVoteTotal, 0) << c.name;
    }
    // Lines only before 09:27:30 still set the race key, while no lines, or lines all at or after
    // the cut-off, leave it as it was.
    EXPECT_EQ(race.RaceNumber, c.raceSet ? 5 : 9) << c.name;
  }
}

TEST(OddsSnapshotLoader, SmallFieldFillsQuinellaWithoutOdds) {
  QStringList lines = Entries({"093000"});
  // Column 18 holds the starter count; seven starters make every quinella snapshot a filler, with
  // time "999999", no votes and odds -1.
  lines[0].replace(18, 2, QStringLiteral("07"));
  const Load l(lines, {UniformQuinella(QStringLiteral("093000")).text()});
  ASSERT_EQ(l.result, 0);
  for (const QuinellaOddsSnapshot& q : l.quinella) {
    EXPECT_EQ(q.CaptureTime, QStringLiteral("999999"));
    EXPECT_EQ(q.QuinellaVoteTotal, 0);
    EXPECT_EQ(q.QuinellaOdds[0], -1.0f);
    EXPECT_EQ(q.QuinellaOdds[152], -1.0f);
  }
}

TEST(OddsSnapshotLoader, QuinellaEntryOfAnotherRace) {
  const struct {
    int column;  // 1-based
    const char* text;
    int result;
  } cases[] = {{1, "20240311", -3}, {9, "07", -4}, {11, "03", -5}, {13, "05", -6},
               {15, "06", -7}};
  for (const auto& c : cases) {
    QString q = UniformQuinella(QStringLiteral("093000")).text();
    // Each case overwrites one head field of the quinella entry (date, venue, meeting, day or
    // race), giving -3 to -7 in that order.
    q.replace(c.column - 1, static_cast<int>(strlen(c.text)), QLatin1String(c.text));
    const Load l(Entries({"093000"}), {q});
    EXPECT_EQ(l.result, c.result);
    // The win side still loads; only the quinella snapshots stay empty.
    EXPECT_EQ(l.odds[4].CaptureTime, QStringLiteral("093000"));
    EXPECT_TRUE(l.quinella[0].CaptureTime.isEmpty());
    EXPECT_TRUE(l.quinella[4].CaptureTime.isEmpty());
  }
}

TEST(OddsSnapshotLoader, QuinellaCaptures) {
  QStringList q;
  for (const char* t : {"091000", "092000", "093000", "093500", "094000"}) {
    QuinellaEntry e = UniformQuinella(QLatin1String(t), 200);
    q << e.text();
  }
  // Quinella odds start at column 46, after the 35-character head and one 11-digit vote total, and
  // pair 1-2 is the first field.
  q[3].replace(46, 5, Tenths(150, 5));  // 09:35: pair 1-2 at 15.0
  q[0].replace(46, 5, Tenths(20, 5));   // 09:10, before the earliest capture time
  const Load l(Entries(kExampleTimes), q);
  ASSERT_EQ(l.result, 0);
  // 3rd: first at or after 09:10; H -10 from 09:30 gives 09:20 for the 2nd.
  EXPECT_EQ(CaptureTimes(l.quinella),
            QStringList({"999999", "093000", "092000", "091000", "094000"}));
  // The quinella Thru takes 15.0 from 09:35, below the default 20.0; the 09:10 entry's 2.0 is too
  // early to count.
  EXPECT_EQ(l.quinella[0].QuinellaOdds[0], 15.0f);
  EXPECT_EQ(l.quinella[0].QuinellaVoteTotal, 10000);
}

// Quinella snapshots that no joined entry answers are filled as those of a small field.
TEST(OddsSnapshotLoader, QuinellaSnapshotsWithoutEntry) {
  {
    const Load l(Entries({"093000"}), {});
    ASSERT_EQ(l.result, 0);
    for (const QuinellaOddsSnapshot& q : l.quinella) {
      EXPECT_EQ(q.CaptureTime, QStringLiteral("999999"));
      EXPECT_EQ(q.QuinellaVoteTotal, 0);
      EXPECT_EQ(q.QuinellaOdds[7], -1.0f);
    }
  }
  {
    // Race 1 with quinella entries only before 09:27:30: the 4th is the last of them.
    QuinellaEntry e = UniformQuinella(QStringLiteral("092000"));
    e.head.race = QStringLiteral("01");
    const Load l(Entries({"093000"}, QStringLiteral("01")), {e.text()});
    ASSERT_EQ(l.result, 0);
    EXPECT_EQ(CaptureTimes(l.quinella),
              QStringList({"999999", "999999", "999999", "999999", "092000"}));
    // The three earlier captures have no entry and are filled with odds -1.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(l.quinella[k].QuinellaOdds[0], -1.0f) << k;
    EXPECT_EQ(l.quinella[4].QuinellaOdds[0], 10.0f);
  }
}

TEST(OddsSnapshotLoader, MoreThanTwoHundredLinesJoin) {
  QStringList times;
  // 260 lines stamped 09:35:00 to 09:35:59, repeating; the last one, index 259, must become the
  // 4th capture.
  for (int i = 0; i < 260; ++i) times << QStringLiteral("0935%1").arg(i % 60, 2, 10, QLatin1Char('0'));
  const Load l(Entries(times), {});
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(l.odds[4].WinVoteTotal, 259);
  EXPECT_EQ(l.odds[0].CaptureTime, QStringLiteral("999999"));
}

TEST(OddsSnapshotLoader, MalformedLinesArePassedOver) {
  QStringList lines = Entries({"093000", "093500", "094000"});
  lines[1].chop(1);                          // shorter than its layout
  lines[2].replace(68, 4, QStringLiteral("1x00"));  // a win field that is not a number
  QString badVotes = Entries({"093800"})[0];
  // Column 35 is where the win vote total starts.
  badVotes.replace(35, 11, QStringLiteral("abcdefghijk"));
  lines << badVotes;
  const Load l(lines, {});
  ASSERT_EQ(l.result, 0);
  // Each malformed line is skipped, which leaves 09:30 as the only usable line and so as every
  // capture.
  EXPECT_EQ(CaptureTimes(l.odds).mid(1),
            QStringList({"093000", "093000", "093000", "093000"}));
}

// With a later cut-off the 2nd capture's time can lie after every element: it takes the
// 4th, as on the quinella side.
TEST(OddsSnapshotLoader, SecondCaptureAfterEveryElementTakesTheFourth) {
  const Load l(Entries({"164000"}), {}, QStringLiteral("235959"));
  ASSERT_EQ(l.result, 0);
  EXPECT_EQ(CaptureTimes(l.odds).mid(1),
            QStringList({"164000", "164000", "164000", "164000"}));
}

}  // namespace
}  // namespace bv
