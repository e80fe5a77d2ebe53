// The fixture race, worked out by hand.
//
// Race 5 of 2024-03-10 by default (the head is the caller's), 12 horses, two announcements: 09:30 (A) and 09:35 (B). The
// captures: 1st 09:30; 4th 09:35; A3 09:05 gives the 3rd 09:30; D -25, H -12, A2 09:18
// gives the 2nd 09:30. Thru takes per entry the smallest non-zero value of both.
//
// Pair odds of A: 1-1 8.0, 1-2 2.5, 1-3 5.0, 2-3 10.0, 2-4 20.0, 3-4 12.5, 4-5 25.0,
// 5-6 50.0, 6-7 40.0, 7-8 100.0, 5-8 200.0, every other pair "----". B has 7-8 and 5-8
// "----" as well, so bracket 8 has no priced pair in B (share 0.0) and is out of play in
// every snapshot; Thru takes the markers (-2.0) and equals B.
// Inverse sums of A: 1: 0.85, 2: 0.55, 3: 0.38, 4: 0.17, 5: 0.065, 6: 0.045, 7: 0.035,
// 8: 0.015, total 2.11: shares 40.3, 26.1, 18.0, 8.1, 3.1, 2.1, 1.7, 0.7. B: total 2.08
// (bracket 5 0.06, 7 0.025, 8 0): 40.9, 26.4, 18.3, 8.2, 2.9, 2.2, 1.2, 0.0.
// Pattern 12HiHi (40.3 >= 33.3, 26.1 >= 23.1). KV01 12HiHi: 40.0, 39.9, 30.0, 29.9, 10.0,
// 9.9, 39.95, 0. NewData01 12 (Hi, Me, Lo) by popularity: 40/35/30, 30/25/20, 25/20/18,
// 15/10/8.1, 10/6/4, 8/5/3, 5/2/1, 3/1/0.5.
// Ratio of bracket 1 in A: 40.3 / 35 x 100 / 0.994 x 1.4 = 162.17 -> 162.2.
// Win odds 10.0 for every horse but horse 1 (1.9 in A, 2.0 in B), horse 5 (2.0) and
// horse 12 (1.9, bracket 8).
#include "snapshots/fixture_race.h"

#include <gtest/gtest.h>

#include "support/day_lines.h"

namespace bv::test {

namespace {

// Pair(5, 8) = (95 - 25 - 18) / 2 + 3 = 29 and Pair(7, 8) = (133 - 49 - 18) / 2 + 1 = 34, the two
// indices that B leaves unpriced.
int Pair(int a, int b) { return (19 * a - a * a - 18) / 2 + (b - a); }

// Builds one announcement with odds given in tenths (80 for 1-1 at 8.0). Horse 1's win odds vary
// by announcement, and withBracketEight false leaves 7-8 and 5-8 at "----".
OddsEntry Announcement(const RaceHead& head, const QString& time, bool withBracketEight,
                       int horseOneTenths) {
  OddsEntry e;
  e.head = head;
  e.dataDate = head.date;
  e.time = time;
  e.win.fill(Tenths(100));
  e.win[0] = Tenths(horseOneTenths);
  e.win[4] = Tenths(20);
  e.win[11] = Tenths(19);
  // Horses 13 to 18 are blank because the fixture race has 12 horses.
  for (int k = 12; k < 18; ++k) e.win[k] = QStringLiteral("    ");
  e.placeLow.fill(QStringLiteral("011"));
  e.placeHigh.fill(QStringLiteral("015"));
  e.bracket.fill(QStringLiteral("----"));
  const struct {
    int a, b, tenths;
  } pairs[] = {{1, 1, 80},  {1, 2, 25},  {1, 3, 50},  {2, 3, 100}, {2, 4, 200}, {3, 4, 125},
               {4, 5, 250}, {5, 6, 500}, {6, 7, 400}, {7, 8, 1000}, {5, 8, 2000}};
  for (const auto& p : pairs) {
    // The only listed pairs whose second bracket is 8 are 7-8 and 5-8.
    if (!withBracketEight && p.b == 8) continue;
    e.bracket[Pair(p.a, p.b)] = Tenths(p.tenths);
  }
  return e;
}

// One bracket's expected row. Each row's levelTotal equals shareLevel + tableLevel + ratioLevel +
// position, e.g. bracket 1: 3 + 2 + 2 + 2 = 9 and bracket 6: 0 + 0 - 1 - 1 = -2.
struct Expected {
  float share;
  int shareLevel, shareColour, popularity;
  const char* favourite;
  float table;
  int tableLevel, tableColour;
  float ratio;
  int ratioFlag, ratioLevel, ratioRank;
  float hi, me, lo;
  int category;
  const char* categoryMark;
  int position, levelTotal, levelTotalRank, index, indexRank, value, valueRank, topFour;
  const char* mark;
};

// Snapshots 1 to 3 (announcement A).
const Expected kA[8] = {
    {40.3f, 3, 2, 1, "*", 40.0f, 2, 2, 162.2f, 1, 2, 1, 40, 35, 30, 1, "Ｈ", 2, 9, 1, 1, 1, 1, 1, 1, "○"},
    {26.1f, 1, 1, 2, "", 39.9f, 2, 1, 138.6f, 1, 1, 2, 30, 25, 20, 2, "Ｍ", 1, 5, 2, 8, 2, 10, 2, 1, "○"},
    {18.0f, 0, 0, 3, "", 30.0f, 2, 1, 105.0f, 1, 1, 3, 25, 20, 18, 2, "Ｍ", 1, 4, 3, 27, 3, 35, 3, 1, "△"},
    {8.1f, 0, 0, 4, "", 29.9f, 1, 0, 89.6f, 0, 0, 4, 15, 10, 8.1f, 2, "Ｍ", 1, 2, 4, 64, 4, 90, 4, 1, "△"},
    {3.1f, 0, 0, 5, "", 10.0f, 1, 0, 46.1f, 0, -1, 6, 10, 6, 4, 3, "Ｌ", -1, -1, 7, 150, 5, 225, 5, 0, ""},
    {2.1f, 0, 0, 6, "", 9.9f, 0, 0, 35.7f, 0, -1, 7, 8, 5, 3, 3, "Ｌ", -1, -2, 8, 252, 7, 470, 7, 0, ""},
    {1.7f, 0, 0, 7, "", 39.95f, 0, 0, 87.9f, 0, 0, 5, 5, 2, 1, 2, "Ｍ", 1, 1, 5, 175, 6, 255, 6, 0, "×"},
    {0.7f, 0, 0, 8, "*", 0.0f, 0, 0, 0.0f, 0, 0, 8, 3, 1, 0.5f, 0, "", 0, 0, 6, 512, 8, 999, 8, 0, "×"},
};
// Snapshot 4 (announcement B); Thru differs only by the favourite mark of bracket 1.
const Expected kB[8] = {
    {40.9f, 3, 2, 1, "", 40.0f, 2, 2, 164.6f, 1, 2, 1, 40, 35, 30, 1, "Ｈ", 2, 9, 1, 1, 1, 1, 1, 1, "○"},
    {26.4f, 1, 1, 2, "", 39.9f, 2, 1, 140.2f, 1, 1, 2, 30, 25, 20, 2, "Ｍ", 1, 5, 2, 8, 2, 10, 2, 1, "○"},
    {18.3f, 0, 0, 3, "", 30.0f, 2, 1, 106.8f, 1, 1, 3, 25, 20, 18, 2, "Ｍ", 1, 4, 3, 27, 3, 35, 3, 1, "△"},
    {8.2f, 0, 0, 4, "", 29.9f, 1, 0, 90.7f, 0, 0, 4, 15, 10, 8.1f, 2, "Ｍ", 1, 2, 4, 64, 4, 90, 4, 1, "△"},
    {2.9f, 0, 0, 5, "", 10.0f, 1, 0, 43.1f, 0, -1, 6, 10, 6, 4, 3, "Ｌ", -1, -1, 7, 150, 5, 225, 5, 0, ""},
    {2.2f, 0, 0, 6, "", 9.9f, 0, 0, 37.4f, 0, -1, 7, 8, 5, 3, 3, "Ｌ", -1, -2, 8, 252, 7, 470, 7, 0, ""},
    {1.2f, 0, 0, 7, "", 39.95f, 0, 0, 62.0f, 0, 0, 5, 5, 2, 1, 2, "Ｍ", 1, 1, 5, 175, 6, 255, 6, 0, "×"},
    {0.0f, 0, 0, 8, "*", 0.0f, 0, 0, 0.0f, 0, 0, 8, 3, 1, 0.5f, 0, "", 0, 0, 6, 512, 8, 999, 8, 0, "×"},
};

// In A the eleven priced pairs take ranks 1 to 11 by odds: 1-2 at 2.5 (index 1) is 1, 1-3 is 2,
// 1-1 is 3 and so on, down to 5-8 at 200.0 (index 29) at 11. The unpriced pairs take 12 to 36.
const qint16 kPairRanksA[36] = {3,  1,  2,  32, 35, 17, 23, 28, 30, 4,  6,  12,
                                13, 14, 15, 16, 5,  18, 19, 20, 21, 22, 7,  24,
                                25, 26, 27, 9,  29, 11, 31, 8,  33, 34, 10, 36};
// In B pairs 29 and 34 lose their prices. Ranks 10 and 11 pass to unpriced pairs at indices 3 and
// 4, and those two pairs drop to 30 and 35.
const qint16 kPairRanksB[36] = {3,  1,  2,  10, 11, 17, 23, 28, 32, 4,  6,  12,
                                13, 14, 15, 16, 5,  18, 19, 20, 21, 22, 7,  24,
                                25, 26, 27, 9,  29, 30, 31, 8,  33, 34, 35, 36};

void ExpectSnapshot(const BracketSnapshot& s, const Expected* rows, const qint16* ranks,
                    const char* time, int snapshot) {
  SCOPED_TRACE(snapshot);
  EXPECT_EQ(s.RacePatternCode, QStringLiteral("12HiHi"));
  // SD comes from the seven in-play level totals 9, 5, 4, 2, -1, -2, 1. The mean is 18/7 ≈ 2.57
  // and the squared deviations sum to ≈ 85.7; divided by 6 that is ≈ 14.3, whose root ≈ 3.78 gives
  // 3.8. A and B share these totals.
  EXPECT_EQ(s.SD, 3.8f);
  EXPECT_EQ(s.CaptureTime, QLatin1String(time));
  EXPECT_EQ(s.BracketCount, 8);
  for (int k = 0; k < 36; ++k) EXPECT_EQ(s.PairPopularityRanks[k], ranks[k]) << "pair " << k;
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k + 1);
    const BracketStats& b = s.Brackets[k];
    const Expected& e = rows[k];
    EXPECT_EQ(b.BracketNumber, k + 1);
    EXPECT_EQ(b.Popularity, e.popularity);
    EXPECT_EQ(b.WinFavouriteMark, QLatin1String(e.favourite));
    EXPECT_EQ(b.WinFavouriteFlag, e.favourite[0] ? 1 : 0);
    EXPECT_EQ(b.VoteShare, e.share);
    EXPECT_EQ(b.VoteShareColour, e.shareColour);
    EXPECT_EQ(b.VoteShareLevel, e.shareLevel);
    EXPECT_EQ(b.PatternTableValue, e.table);
    EXPECT_EQ(b.PatternTableColour, e.tableColour);
    EXPECT_EQ(b.PatternTableLevel, e.tableLevel);
    EXPECT_EQ(b.Ratio, e.ratio);
    EXPECT_EQ(b.RatioFlag, e.ratioFlag);
    EXPECT_EQ(b.RatioLevel, e.ratioLevel);
    EXPECT_EQ(b.RatioRank, e.ratioRank);
    EXPECT_EQ(b.StandardShareHi, e.hi);
    EXPECT_EQ(b.StandardShareMe, e.me);
    EXPECT_EQ(b.StandardShareLo, e.lo);
    EXPECT_EQ(b.CategoryCode, e.category);
    EXPECT_EQ(b.CategoryMark, QString::fromUtf8(e.categoryMark));
    EXPECT_EQ(b.StandardPosition, e.position);
    EXPECT_EQ(b.LevelTotal, e.levelTotal);
    EXPECT_EQ(b.LevelTotalRank, e.levelTotalRank);
    EXPECT_EQ(b.Index, e.index);
    EXPECT_EQ(b.IndexRank, e.indexRank);
    EXPECT_EQ(b.JudgementValue, e.value);
    EXPECT_EQ(b.JudgementRank, e.valueRank);
    EXPECT_EQ(b.TopFourFlag, e.topFour);
    EXPECT_EQ(b.JudgementMark, QString::fromUtf8(e.mark));
  }
}

}  // namespace

// Announcement A at 093000 has horse 1 at 1.9 (19 tenths) and both pairs with bracket 8 priced.
OddsEntry FixtureAnnouncementA(const RaceHead& head) {
  return Announcement(head, QStringLiteral("093000"), true, 19);
}

// Announcement B at 093500 has horse 1 at 2.0 and no priced pair with bracket 8, so bracket 8's
// share is 0.0.
OddsEntry FixtureAnnouncementB(const RaceHead& head) {
  return Announcement(head, QStringLiteral("093500"), false, 20);
}

// Supplies the KV01 row for 12HiHi in bracket order and NewData01 rows for 12 horses by popularity
// 1 to 8. These give the table values and the Hi/Me/Lo columns of kA and kB.
void FillFixtureTables(MemoryReferenceTables& tables) {
  tables.setPatternTableRow(QStringLiteral("12HiHi"),
                            {40.0f, 39.9f, 30.0f, 29.9f, 10.0f, 9.9f, 39.95f, 0.0f});
  const StandardShares standards[] = {{40, 35, 30}, {30, 25, 20}, {25, 20, 18}, {15, 10, 8.1f},
                                      {10, 6, 4},   {8, 5, 3},    {5, 2, 1},    {3, 1, 0.5f}};
  for (int p = 1; p <= 8; ++p) tables.setStandardShares(12, p, standards[p - 1]);
}

// s[0] is Thru, checked against B except for bracket 1's favourite mark. Thru keeps horse 1's
// smaller odds, 1.9 from A over 2.0 in B, so the mark is back, and its capture time is "999999".
// s[1] to s[3] come from A and s[4] from B.
void ExpectFixtureSnapshots(const BracketSnapshotArray& s, const char* firstToThirdTime,
                            const char* fourthTime) {
  Expected thru[8];
  std::copy(std::begin(kB), std::end(kB), thru);
  thru[0].favourite = "*";
  ExpectSnapshot(s[0], thru, kPairRanksB, "999999", 0);
  for (int n = 1; n <= 3; ++n) ExpectSnapshot(s[n], kA, kPairRanksA, firstToThirdTime, n);
  ExpectSnapshot(s[4], kB, kPairRanksB, fourthTime, 4);
}

// Collects the captions in label order, one per bracket.
QStringList Captions(const BracketLabels& labels) {
  QStringList out;
  for (const ResultLabel& r : labels) out << r.Caption;
  return out;
}

// Judgement ranks 1, 2, 3, 4, 5, 7, 6 in every snapshot give Consolid.B 1.1, 9.6, 35.1,
// 89.6, 187.5, 583.1, 345.6 (bracket 7, popularity 7 in 12HiHi: "×"). Bracket 1: four win
// favourites, five shares of 40 % or more (L 3), net 5 x 9 + 3 = 48, Consolid.A
// 50 - 9 - 48 = -7. Nets of brackets 2 to 7: 26, 20, 10, -5, -10, 5. Final ranks: 1 to 5,
// then 6 for brackets 6 and 7 (the Consolid.B rank 6 of bracket 7), bracket 6 first by its
// popularity in the 4th capture.
void ExpectFixtureConsolidation(const BracketAnalysis& a, bool withResult) {
  EXPECT_EQ(a.Caption, QStringLiteral("枠分析"));
  const BracketAnalysisSummary summary = SummaryOf(a);
  EXPECT_EQ(Captions(summary.L_TC_Tan), QStringList({"**", "", "", "", "", "", "", ""}));
  // Each caption equals the largest share the bracket reaches in any snapshot, e.g. bracket 1 40.9
  // from B and bracket 5 3.1 from A over 2.9. Bracket 8 is out of play and blank.
  EXPECT_EQ(Captions(summary.L_TC_TrituM),
            QStringList({"40.9", "26.4", "18.3", "8.2", "3.1", "2.2", "1.7", ""}));
  EXPECT_EQ(Captions(summary.L_TC_Kubun), QStringList({"Ｈ", "Ｍ", "Ｌ", "Ｌ", "Ｌ", "Ｌ", "Ｌ", ""}));
  const QStringList oneToSeven = {"1", "2", "3", "4", "5", "6", "7", ""};
  EXPECT_EQ(Captions(summary.L_PTYMin), oneToSeven);
  EXPECT_EQ(Captions(summary.L_TC_EPTY), oneToSeven);
  EXPECT_EQ(Captions(summary.L_TC_ADJPTY), oneToSeven);
  EXPECT_EQ(Captions(summary.L_TC_EJun), QStringList({"1", "2", "3", "4", "5", "6", "6", ""}));
  EXPECT_EQ(Captions(summary.L_TC_HJun), oneToSeven);
  EXPECT_EQ(Captions(summary.L_TC_HKesi), QStringList({"", "", "", "", "×", "×", "×", ""}));
  EXPECT_EQ(Captions(summary.L_TC_Mark), QStringList({"●", "○", "△", "△", "", "", "", ""}));
  // Differs from L_TC_Mark only at bracket 7, where the × for popularity 7 in 12HiHi appears.
  EXPECT_EQ(Captions(a.L_HanteiMarkS), QStringList({"●", "○", "△", "△", "", "", "×", ""}));
  EXPECT_EQ(Captions(a.L_CA_Asu3), QStringList({"48", "26", "20", "10", "-5", "-10", "5", ""}));
  EXPECT_EQ(Captions(a.L_CA_Hantei), QStringList({"-7", "24", "30", "40", "55", "60", "45", ""}));
  EXPECT_EQ(Captions(a.L_CA_Asu4), QStringList({"○", "", "", "", "×", "×", "", ""}));
  EXPECT_EQ(Captions(a.L_JuniS), QStringList({"1", "2", "3", "4", "5", "7", "6", ""}));
  EXPECT_EQ(a.L_CA_PTN.Caption, QStringLiteral("12HiHi"));
  EXPECT_EQ(a.L_SD5.Caption, QStringLiteral("3.8"));
  // With a result the light green falls on brackets 2 and 7; bracket 1 stays white either way.
  const unsigned hit = withResult ? colour::kLightGreen : colour::kWhite;
  EXPECT_EQ(a.L_TekicyuColor2[1].BackColor, hit);
  EXPECT_EQ(a.L_TekicyuColor2[6].BackColor, hit);
  EXPECT_EQ(a.L_TekicyuColor2[0].BackColor, colour::kWhite);
}

// Two 16-horse races numbered 1 and 2 come first, with horses h and h + 1 sharing bracket (h + 1)
// / 2. Then each fixture race gets its entries and odds lines.
QStringList FixtureDayLines(const QList<RaceHead>& races) {
  QStringList lines;
  for (int n : {1, 2}) {
    lines << RaceLineOfVenue05(n, QStringLiteral("15:45:00"));
    for (int h = 1; h <= 16; ++h)
      lines << QStringLiteral("SE,05%1,%2,%3,ウマ,").arg(n).arg((h + 1) / 2).arg(h);
  }
  for (const RaceHead& race : races) {
    lines << RaceLineOfVenue05(race.race.toInt(), QStringLiteral("15:45:00"));
    for (int h = 1; h <= 12; ++h)
      lines << QStringLiteral("SE,05%1,%2,%3,ウマ,").arg(race.race).arg(h <= 4 ? h : (h - 4 + 1) / 2 + 4).arg(h);
    // The key joins the head fields so each O1 and O2 line names its race.
    const QString key = race.date + race.venue + race.meeting + race.day + race.race;
    const QString o1 = QStringLiteral("O1,") + key + QLatin1Char(',');
    const QString o2 = QStringLiteral("O2,") + key + QLatin1Char(',');
    QuinellaEntry q = UniformQuinella(QStringLiteral("093000"));
    q.head = race;
    q.dataDate = race.date;
    // The order is A, then a uniform quinella line at 093000, then B, so B follows A among the
    // race's lines.
    lines << o1 + FixtureAnnouncementA(race).text() << o2 + q.text()
          << o1 + FixtureAnnouncementB(race).text();
  }
  return lines;
}

}  // namespace bv::test
