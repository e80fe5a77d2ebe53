// The pattern-difference engine and its three member rules on hand-made pattern rows.
#include <gtest/gtest.h>

#include "analysis/patterns/pattern_differences.h"
#include "analysis/snapshots/result_labels.h"
#include "support/pattern_rows_fixture.h"

namespace bv {
namespace {

using test::AllInPlay;
using test::PairRow;
using test::SnapshotInOrder;

// Colour of cells left out of the tallies: empty ones, and values shown but not counted.
constexpr unsigned kGrey = colourValue(128, 128, 128);

// Runs one member's analysis with brackets in popularity order, by default on snapshot 1 with
// every bracket in play and an empty band coefficient, and returns the matrix.
DifferenceMatrix Analyse(DifferenceMember m, const PatternRows& rows, int snapshot = 1,
                         BracketPresence present = AllInPlay(),
                         BandCoefficient coefficient = {}) {
  DifferenceMatrix t;
  AnalysePatternDifference(m, snapshot, SnapshotInOrder(), present, rows, coefficient, t);
  return t;
}

TEST(PatternDifferences, DivergenceRoundsHalvesUpAndNeedsAStandard) {
  const struct {
    double odds, standard;
    std::optional<float> percent;
  } cases[] = {{10.0, 8.0, 25.0f}, {5.0, 8.0, -37.5f}, {9.0, 8.0, 12.5f},
               {7.97, 8.0, -0.4f}, {8.0, 8.0, 0.0f},   {3.0, 0.0, std::nullopt}};
  // The percentage is (odds − standard) / standard × 100 to one decimal: 10 against 8 is 25.0,
  // 7.97 is −0.375 and gives −0.4; a zero standard gives no value.
  for (const auto& c : cases) EXPECT_EQ(OddsDivergencePercent(c.odds, c.standard), c.percent) << c.odds;
}

TEST(PatternDifferences, DivergenceTalliesRoundHalvesToEven) {
  // Pair 1-2 (cell 1): first value to row 0 and column 1, second to row 1 and column 0.
  PatternRow plus = PairRow("12", 9.0f), minus = PairRow("13", 5.0f), small = PairRow("14", 7.97f);
  // Cells 1, 2 and 3 hold pairs 1-2, 1-3 and 1-4, so all three first values fall to row 0 and all
  // three second values to column 0.
  const DifferenceMatrix t =
      Analyse(DifferenceMember::OddsDivergence, {plus, minus, small});
  EXPECT_EQ(t.FirstValue[1], "12.5");
  EXPECT_EQ(t.SecondValue[2], "-37.5");
  EXPECT_EQ(t.FirstValue[3], "-0.4");
  // 12.5 tallies as 12 and −37.5 as −38, halves going to the even whole number, while the shown
  // values keep their decimal.
  EXPECT_EQ(t.RowPlusSum[0], 12.0f);
  EXPECT_EQ(t.RowPlusCount[0], 1);
  EXPECT_EQ(t.RowMinusSum[0], -38.0f);  // -37.5 and -0.4
  EXPECT_EQ(t.RowMinusCount[0], 2);
  EXPECT_EQ(t.ColumnPlusSum[0], 12.0f);  // second value of 1-2
  // −0.4 tallies as 0 but still counts once in column 3's minus tally.
  EXPECT_EQ(t.ColumnMinusSum[3], 0.0f);
  EXPECT_EQ(t.ColumnMinusCount[3], 1);
  EXPECT_EQ(t.RowMinusSum[3], 0.0f);
  // Position 0 totals its row and its column, each holding 12 and −38, so −52.
  EXPECT_EQ(t.TotalSum[0], 12.0f + 12.0f - 38.0f - 38.0f);
}

TEST(PatternDifferences, ThruFactorPerSideOnlyInSnapshotZero) {
  PatternRow r = PairRow("12", 10.0f);
  r.P.Sritu = 20.0f;  // factor 0.5: standard 4.0
  // A coefficient of 0.5 whatever the rate.
  const BandCoefficient half = [](float) { return 0.5f; };
  // 10.0 against 4.0 is (10 − 4) / 4 × 100 = 150.0 %.
  EXPECT_EQ(Analyse(DifferenceMember::OddsDivergence, {r}, 0, AllInPlay(), half).FirstValue[1],
            "150.0");
  EXPECT_EQ(Analyse(DifferenceMember::OddsDivergence, {r}, 0, AllInPlay(), half).SecondValue[1],
            "25.0");  // Null SRITU: factor 1
  // In snapshot 2 the coefficient is not applied: 25.0 % against 8.0.
  EXPECT_EQ(Analyse(DifferenceMember::OddsDivergence, {r}, 2, AllInPlay(), half).FirstValue[1],
            "25.0");
  r.P.Kodds = 0.0;  // a zero standard is empty, not counted
  const DifferenceMatrix t = Analyse(DifferenceMember::OddsDivergence, {r});
  EXPECT_EQ(t.FirstValue[1], "");
  EXPECT_EQ(t.FirstColour[1], kGrey);
  EXPECT_EQ(t.RowPlusCount[0], 0);
}

TEST(PatternDifferences, MemberValuesAndMissingPatternRows) {
  PatternRow r = PairRow("12", 5.0f, 4);
  // The spaces around 7 still read as 7.
  r.P.No = QStringLiteral(" 7 ");
  r.P.Wninki = QStringLiteral("3");
  r.P.Mo = QStringLiteral("10");
  r.B.No = QStringLiteral("2");
  r.B.Mo = QStringLiteral("4");
  const struct {
    DifferenceMember m;
    bool pExists, bExists;
    const char *first, *second;
    bool counted;
  } cases[] = {
      {DifferenceMember::Popularity, true, true, "3", "-3", true},   // 7-3-1, 2-4-1
      {DifferenceMember::MoNo, true, true, "5", "4", true},          // 10-4-1, 7-2-1
      {DifferenceMember::Popularity, false, true, "", "-3", false},  // second shown grey
      {DifferenceMember::OddsDivergence, false, true, "", "-37.5", false},
      {DifferenceMember::MoNo, false, true, "", "", false},
      {DifferenceMember::MoNo, true, false, "", "", false},
      {DifferenceMember::Popularity, true, false, "3", "", true},
  };
  // Popularity takes No − wninki − 1 on each side, MoNo sets Mo and No of one side against the
  // other; a missing side empties its value, and MoNo needs both sides.
  for (const auto& c : cases) {
    PatternRow row = r;
    row.P.Exists = c.pExists;
    row.B.Exists = c.bExists;
    const DifferenceMatrix t = Analyse(c.m, {row});
    EXPECT_EQ(t.FirstValue[1], c.first) << int(c.m) << c.pExists << c.bExists;
    EXPECT_EQ(t.SecondValue[1], c.second) << int(c.m) << c.pExists << c.bExists;
    // A counted value has colour 0; the check reads the second value's colour when there is one,
    // else the first's.
    const unsigned colour = t.SecondValue[1].isEmpty() ? t.FirstColour[1] : t.SecondColour[1];
    // Cells with both values empty carry no colour to check.
    if (!t.FirstValue[1].isEmpty() || !t.SecondValue[1].isEmpty()) {
      EXPECT_EQ(colour == 0u, c.counted) << int(c.m) << c.pExists << c.bExists;
    }
  }
}

TEST(PatternDifferences, CumulativeRateOf98GreysBothValues) {
  // 98 is the rate that greys, while 97.9 still counts.
  for (const auto& [rate, counted] : {std::pair{98.0f, false}, std::pair{97.9f, true}}) {
    PatternRow r = PairRow("12", 5.0f);
    r.P.Sritukei = rate;
    const DifferenceMatrix t = Analyse(DifferenceMember::Popularity, {r});
    EXPECT_EQ(t.FirstValue[1], "-1");
    EXPECT_EQ(t.FirstColour[1] == 0u, counted) << rate;
    EXPECT_EQ(t.SecondColour[1] == 0u, counted) << rate;
    // Counted, the cell adds both its values to position 0's total count, one through the row and
    // one through the column.
    EXPECT_EQ(t.TotalCount[0], counted ? 2 : 0);
  }
}

TEST(PatternDifferences, DiagonalValuesCountInRowAndColumn) {
  // 3-3 lies on the diagonal: cell 15, after 1-1..1-8 (0–7) and 2-2..2-8 (8–14).
  PatternRow r = PairRow("33", 5.0f, 1);
  r.P.No = QStringLiteral("0");
  r.P.Wninki = QStringLiteral("1");  // 0 - 1 - 1 = -2
  r.B.No = QStringLiteral("5");      // 5 - 1 - 1 = 3
  const DifferenceMatrix t = Analyse(DifferenceMember::Popularity, {r});
  EXPECT_EQ(t.PairLabel[15], "3-3");
  EXPECT_EQ(t.RowMinusCount[2], 1);
  EXPECT_EQ(t.ColumnMinusCount[2], 1);
  // Both values of a diagonal cell tally at position 2 in row and column, so each counts twice.
  EXPECT_EQ(t.RowPlusSum[2], 3.0f);
  EXPECT_EQ(t.ColumnPlusSum[2], 3.0f);
  EXPECT_EQ(t.TotalMinusCount[2], 2);
  EXPECT_EQ(t.TotalPlusCount[2], 2);
  EXPECT_EQ(t.TotalMinusSum[2], -4.0f);
  // −2 − 2 + 3 + 3 = 2.
  EXPECT_EQ(t.TotalSum[2], 2.0f);
  // Position 2 leads the minus counts (A 1), plus counts (B 1), totals (C 1) and the minus
  // sum (D 1); the other positions follow by position.
  EXPECT_EQ(t.FrequencyIndex[2], 1);
  EXPECT_EQ(t.FrequencyRank[2], 1);
  // Tied positions follow position order: position 0 is second in all three, 2 × 2 × 2 = 8, and
  // position 3 fourth, 4 × 4 × 4 = 64.
  EXPECT_EQ(t.FrequencyIndex[0], 8);  // ranks 2, 2, 2
  EXPECT_EQ(t.FrequencyIndex[3], 64);
}

TEST(PatternDifferences, BracketsOutOfPlayAndAnEmptyQuery) {
  BracketPresence present = AllInPlay();
  present[6] = present[7] = 0;
  DifferenceMatrix t;
  // The matrix is filled with other values first to show that the analysis overwrites them.
  t.FirstValue.fill(QStringLiteral("9"));
  t.TotalCount.fill(7);
  // Pair 7-8 involves only brackets out of play, so its row is dropped.
  AnalysePatternDifference(DifferenceMember::MoNo, 1, SnapshotInOrder(), present,
                           {PairRow("78", 5.0f)}, {}, t);
  EXPECT_EQ(t.BracketLabel[6], "");
  EXPECT_EQ(t.CategoryMark[6], "");
  EXPECT_EQ(t.BracketLabel[5], "６枠");
  for (int c = 0; c < 36; ++c) {
    EXPECT_EQ(t.FirstValue[c], "");
    EXPECT_EQ(t.FirstColour[c], kGrey);
  }
  // Cells 33, 34 and 35 are 7-7, 7-8 and 8-8.
  EXPECT_EQ(t.PairLabel[34], "");  // 7-8
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(t.TotalCount[k], 0);
    // Equal tallies go to the more popular position: every rank follows the position.
    EXPECT_EQ(t.FrequencyRank[k], k + 1);
    EXPECT_EQ(t.QuantityRank[k], k + 1);
    EXPECT_EQ(t.CompositeRank[k], k + 1);
    // With all tallies zero, position k ranks k + 1 three times: index (k + 1)^3.
    EXPECT_EQ(t.FrequencyIndex[k], (k + 1) * (k + 1) * (k + 1));
  }
}

TEST(PatternDifferences, RankProductIndex) {
  // The four cases fit the two ranks times the smaller of them: 2 × 5 × 2 = 20 in either order, 3
  // × 3 × 3 = 27.
  EXPECT_EQ(RankProductIndex(2, 5), 20);
  EXPECT_EQ(RankProductIndex(5, 2), 20);
  EXPECT_EQ(RankProductIndex(3, 3), 27);
  EXPECT_EQ(RankProductIndex(8, 8), 512);
}

TEST(PatternDifferences, LongShotsDoNotOverflowTheTallies) {
  // A divergence far beyond 32767 % against a tiny standard: counted in 32 bits.
  PatternRow r = PairRow("12", 999.9f);
  r.P.Kodds = r.B.Kodds = 0.1;
  const DifferenceMatrix t = Analyse(DifferenceMember::OddsDivergence, {r, PairRow("13", 999.9f)});
  // (999.9 − 0.1) / 0.1 × 100 = 999800.0.
  EXPECT_EQ(t.FirstValue[1], "999800.0");
  // Cells 1-2 and 1-3 both tally at row 0, so the sum exceeds one such value.
  EXPECT_GT(t.RowPlusSum[0], 999800.0f);
}

}  // namespace
}  // namespace bv
