// The consolidated rank rule shared by the odds-matrix and difference windows, and the
// odds-matrix window's consolidation over five snapshots and its display of one snapshot.
#include <gtest/gtest.h>

#include "analysis/snapshots/consolidated_ranking.h"
#include "analysis/snapshots/odds_matrix_window.h"
#include "support/pattern_rows_fixture.h"

namespace bv {
namespace {

using test::AllInPlay;
using test::SnapshotInOrder;

// Each entry reads as in play, score, minimum popularity and a tie key. A rank is round((2 x
// minimum popularity + dense score rank) / 3), and the out-of-play entry gets 9.
TEST(ConsolidatedRanks, DenseRanksWithTiesAndTheRoundedBlend) {
  const struct {
    const char* name;
    std::array<RankingEntry, 8> entries;
    // When false, the smallest score ranks first: in the third case, 1 takes dense rank 1, giving
    // (2 x 1 + 1) / 3 = 1.
    bool largerIsBetter;
    // In the first case, the 7 at index 3 has dense rank 3 and minimum popularity 4: (2 x 4 + 3) /
    // 3 = 3.67, which rounds to 4.
    std::array<int, 8> ranks;
  } cases[] = {
      // Scores 9 8 8 7 ...; dense 1 2 2 3 4 5 6 7; MinPop = bracket: (2 mp + D) / 3.
      {"ties share a dense rank",
       {{{true, 9, 1, 91}, {true, 8, 2, 82}, {true, 8, 2, 82}, {true, 7, 4, 74},
         {true, 6, 5, 65}, {true, 5, 6, 56}, {true, 4, 7, 47}, {true, 3, 8, 38}}},
       true,
       {1, 2, 2, 4, 5, 6, 7, 8}},
      // (2 x 2 + 3) / 3 = 2.33 -> 2; (2 x 4 + 5) / 3 = 4.33 -> 4; (2 x 5 + 5) / 3 = 5.
      {"blend rounds to the nearest",
       {{{true, 9, 1, 91}, {true, 8, 9, 89}, {true, 7, 2, 72}, {true, 6, 9, 69},
         {true, 5, 4, 54}, {true, 4, 5, 45}, {true, 3, 9, 39}, {true, 2, 9, 29}}},
       true,
       {1, 7, 2, 7, 4, 5, 8, 9}},
      // Smaller is better; out of play at 9 whatever its score, keeping the running rank.
      {"smaller better, out of play",
       {{{true, 24, 3, 243}, {false, 1, 9, 19}, {true, 1, 1, 11}, {true, 24, 3, 243},
         {true, 30, 2, 302}, {true, 40, 4, 404}, {true, 50, 5, 505}, {true, 60, 6, 606}}},
       false,
       {3, 9, 1, 3, 2, 4, 5, 6}},
      // Equal scores: the smaller minimum popularity first, then the key decides.
      {"equal scores by minimum popularity",
       {{{true, 5, 3, 53}, {true, 5, 1, 51}, {true, 1, 9, 19}, {true, 1, 9, 19},
         {true, 1, 9, 19}, {true, 1, 9, 19}, {true, 1, 9, 19}, {true, 1, 9, 19}}},
       true,
       {3, 1, 7, 7, 7, 7, 7, 7}},
  };
  // In the fourth case the equal scores of 5 split by minimum popularity: index 1 takes dense rank
  // 1 and index 0 rank 2, so (2 x 3 + 2) / 3 = 2.67 -> 3, while the six identical entries share
  // rank 3, so (2 x 9 + 3) / 3 = 7.
  for (const auto& c : cases) EXPECT_EQ(ConsolidatedRanks(c.entries, c.largerIsBetter), c.ranks) << c.name;
}

// Surrounding spaces in a caption still yield its brackets, a doubled bracket marks one cell, and
// two captions add up their brackets. A hit is a visible cell tagged "1" on the (128, 255, 128)
// background.
TEST(ConsolidatedRanks, ResultHitsFromOneOrTwoPairs) {
  const struct {
    ResultPairCaptions pairs;
    std::array<const char*, 8> tags;
  } cases[] = {
      {{"", ""}, {"0", "0", "0", "0", "0", "0", "0", "0"}},
      {{" 3-5 ", ""}, {"0", "0", "1", "0", "1", "0", "0", "0"}},
      {{"3-3", ""}, {"0", "0", "1", "0", "0", "0", "0", "0"}},
      {{"2-5", "5-7"}, {"0", "1", "0", "0", "1", "0", "1", "0"}},
  };
  for (const auto& c : cases) {
    BracketLabels cells;
    MarkResultHits(cells, c.pairs);
    for (int b = 0; b < 8; ++b) {
      EXPECT_EQ(cells[b].Tag, QString::fromLatin1(c.tags[b])) << c.pairs[0].toStdString();
      EXPECT_EQ(cells[b].Visible, cells[b].Tag == "1");
      if (cells[b].Visible) {
        EXPECT_EQ(cells[b].BackColor, colourValue(128, 255, 128));
      }
    }
  }
}

// Results in which bracket b stands at position b with the given percentage and rank and
// mark per snapshot.
struct Column {
  std::array<float, 8> percentage;
  std::array<const char*, 8> mark;
};

// Ranks come from the given percentages with every position in play, and any given mark is applied
// afterwards.
OddsMatrixResultArray Results(const std::array<Column, 5>& bySnapshot) {
  OddsMatrixResultArray results;
  for (int n = 0; n < 5; ++n) {
    OddsMatrixResult& r = results[n];
    r.Percentage = bySnapshot[n].percentage;
    std::array<bool, 8> inPlay{};
    inPlay.fill(true);
    RankOddsMatrixPositions(inPlay, r);
    for (int p = 0; p < 8; ++p) {
      r.BracketNumber[p] = static_cast<quint8>(p + 1);
      r.BracketLabel[p] = BracketHeading(p + 1);
      // A null mark leaves the mark the ranking wrote; a given one replaces it, as the crosses
      // below do.
      if (bySnapshot[n].mark[p]) r.Mark[p] = QString::fromUtf8(bySnapshot[n].mark[p]);
    }
  }
  return results;
}

// Five identical in-order snapshots. The captions "1" to "8" make each bracket's minimum
// popularity equal its number, and the colours 1 to 8 show which bracket a colour came from.
struct MatrixSetUp {
  BracketSnapshotArray snapshots{SnapshotInOrder(), SnapshotInOrder(), SnapshotInOrder(),
                                 SnapshotInOrder(), SnapshotInOrder()};
  BracketPresence present = AllInPlay();
  BracketLabels minPop;
  std::array<unsigned, 8> colours{1, 2, 3, 4, 5, 6, 7, 8};
  ResultPairCaptions pairs;
  OddsMatrixWindow w;
  MatrixSetUp() {
    for (int b = 0; b < 8; ++b) minPop[b].Caption = QString::number(b + 1);
    // A distinct pattern code per snapshot shows which label each snapshot's code reaches.
    for (int n = 0; n < 5; ++n) snapshots[n].RacePatternCode = QStringLiteral("12HiH%1").arg(n);
    snapshots[0].AdjPatternCode = QStringLiteral("12HiME");
  }
  void run(const OddsMatrixResultArray& results) {
    SetupOddsMatrixWindow(w, results, OddsMatrixInputs{snapshots, present, minPop, colours, pairs});
  }
};

TEST(OddsMatrixWindow, ConsolidationOverFiveSnapshots) {
  const Column plain{{100, 90, 80, 70, 60, 50, 40, 30}, {}};
  Column thruCross = plain;
  thruCross.mark[5] = "×";  // bracket 6 crossed in Thru only
  Column cross = plain;
  cross.mark[6] = "×";  // bracket 7 crossed in three captures
  MatrixSetUp s;
  // Bracket 8 is out of play, so its consolidated cells stay blank.
  s.present[7] = 0;
  s.minPop[3].Caption = QStringLiteral(" ");  // bracket 4 without a minimum: MinPop 9
  s.pairs = {QStringLiteral("2-7"), QString()};
  s.run(Results({thruCross, cross, cross, cross, plain}));
  const OddsMatrixWindow& w = s.w;
  EXPECT_EQ(w.Caption, "枠連オッズマトリクス分析");
  // Snapshot 1's code goes to the first label, and snapshot 0's, the Thru, goes to the last.
  EXPECT_EQ(w.L_PTN[0].Caption, "12HiH1");
  EXPECT_EQ(w.L_PTN[4].Caption, "12HiH0");
  EXPECT_EQ(w.L_PTNC.Caption, "12HiME");
  // Score sums the five percentages: brackets 1..7 in falling order, dense 1..7;
  // rank = round((2 mp + D) / 3) with mp = bracket (bracket 4: 9).
  const std::array<const char*, 8> rank{"1", "2", "3", "7", "5", "6", "7", ""};
  // Marks go by consolidated rank: brackets 1 to 3 get ●○△ and the (255, 255, 0) highlight, and
  // the rest stay white.
  const std::array<const char*, 8> mark{"●", "○", "△", "", "", "", "", ""};
  // Bracket 6, crossed in one result, shows X; bracket 7, crossed in three, shows XX.
  const std::array<const char*, 8> cross3{"", "", "", "", "", "X", "XX", ""};
  // Bracket 4's minimum popularity of 9 pulls its rank down, (2 x 9 + 4) / 3 = 7.33 -> 7, which
  // ties bracket 7's (2 x 7 + 7) / 3 = 7.
  for (int b = 0; b < 8; ++b) {
    EXPECT_EQ(w.L_C_HJun[b].Caption, QString::fromLatin1(rank[b])) << b;
    EXPECT_EQ(w.L_C_Mark[b].Caption, QString::fromUtf8(mark[b])) << b;
    EXPECT_EQ(w.L_C_Jun[b].Caption, QString::fromLatin1(cross3[b])) << b;
    EXPECT_EQ(w.L_C_HJunColor[b].BackColor, b < 3 ? colourValue(255, 255, 0) : colour::kWhite);
    EXPECT_EQ(w.L_C_HJun[b].Tag, QString::number(b < 7 ? b + 1 : 9));
    EXPECT_EQ(w.L_WakuColor1[b].BackColor, unsigned(b + 1));
    EXPECT_EQ(w.L_TekicyuColor3[b].Tag, b == 1 || b == 6 ? "1" : "0");
  }
  // Minimum-popularity captions are copied for brackets in play; bracket 8's stays empty.
  EXPECT_EQ(w.L_Saisyo1[2].Caption, "3");
  EXPECT_EQ(w.L_Saisyo1[7].Caption, "");
  EXPECT_EQ(w.L_Par[4][0].Caption, "100");  // Thru column
  EXPECT_EQ(w.L_Jun[0][1].Caption, "2");
  EXPECT_EQ(w.L_Mark[0][0].Caption, "●");
  EXPECT_EQ(w.L_Mark[4][5].Caption, "×");
  EXPECT_EQ(w.L_Par[0][7].Caption, "");
}

TEST(OddsMatrixWindow, ShowsOneSnapshotWithoutTouchingTheConsolidation) {
  MatrixSetUp s;
  // The pair "3-5" marks brackets 3 and 5 as hits, which in the order used below sit at positions
  // 1 and 4.
  s.pairs = {QStringLiteral("3-5"), QString()};
  const Column plain{{100, 90, 80, 70, 60, 50, 40, 30}, {}};
  OddsMatrixResultArray results = Results({plain, plain, plain, plain, plain});
  s.run(results);
  // Saved to show that displaying one snapshot leaves the consolidated columns alone.
  const QString consolidated = s.w.L_C_HJun[0].Caption;
  OddsMatrixResult r;
  // The order 2, 3, 1 puts bracket 2 at position 0, so row "23" fills cell 1 and shows as "2-3" at
  // odds 3.0.
  AnalyseOddsMatrix(SnapshotInOrder({2, 3, 1, 4, 5, 6, 7, 8}), AllInPlay(),
                    {test::PairRow("23", 3.0f, 1), test::PairRow("13", 3.1f, 2)}, r);
  r.BracketLabel[7].clear();  // a blank position
  ShowOddsMatrix(s.w, r, 0, SnapshotInOrder({2, 3, 1, 4, 5, 6, 7, 8}), s.present, s.colours);
  const OddsMatrixWindow& w = s.w;
  // Index 0 names the shown snapshot Thru in both title labels; index 3 gives "3rd".
  EXPECT_EQ(w.Label6_1.Caption, "Thru");
  EXPECT_EQ(w.Label6_30.Caption, "Thru");
  EXPECT_EQ(w.L_OWakuNo[0].Caption, "２枠");
  EXPECT_EQ(w.L_WakuColorH[0].BackColor, 2u);
  EXPECT_FALSE(w.L_TekicyuColor1[0].Visible);
  EXPECT_TRUE(w.L_TekicyuColor1[1].Visible);  // bracket 3
  EXPECT_TRUE(w.L_TekicyuColor2[4].Visible);  // bracket 5
  EXPECT_EQ(w.L_Kai1[0].Caption, "3");        // bracket 1 has popularity 3
  EXPECT_EQ(w.L_OWaku[1].Caption, "2-3");
  EXPECT_EQ(w.L_OOdds[1].Caption, "3.0");
  EXPECT_EQ(w.L_OLevel[1].Caption, "■");
  EXPECT_EQ(w.L_T[1].Caption, QString::number(2 * r.PositionTotalA[1]));
  // The blanked position shows no rank, no mark, no bracket colour and no hit.
  EXPECT_EQ(w.L_Juni[7].Caption, "");
  EXPECT_EQ(w.L_HMark[7].Caption, "");
  EXPECT_EQ(w.L_WakuColorH[7].BackColor, colour::kWhite);
  EXPECT_FALSE(w.L_TekicyuColor1[7].Visible);
  EXPECT_EQ(w.L_C_HJun[0].Caption, consolidated);
  ShowOddsMatrix(s.w, r, 3, SnapshotInOrder(), s.present, s.colours);
  EXPECT_EQ(w.Label6_30.Caption, "3rd");
}

}  // namespace
}  // namespace bv
