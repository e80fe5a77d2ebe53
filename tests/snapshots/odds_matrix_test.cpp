// The odds-matrix analysis on hand-made pattern rows, and the odds-matrix window's
// consolidation and display.
#include <gtest/gtest.h>

#include "analysis/snapshots/odds_matrix.h"
#include "analysis/snapshots/odds_matrix_window.h"
#include "support/pattern_rows_fixture.h"

namespace bv {
namespace {

using test::AllInPlay;
using test::PairRow;
using test::SnapshotInOrder;

// Runs the analysis into a fresh result, by default with every bracket in play and the default
// in-order snapshot.
OddsMatrixResult Analyse(const PatternRows& rows, BracketPresence present = AllInPlay(),
                         const BracketSnapshot& s = SnapshotInOrder()) {
  OddsMatrixResult r;
  AnalyseOddsMatrix(s, present, rows, r);
  return r;
}

TEST(OddsMatrix, InversionAtTheFactorAndJustAbove) {
  // Cells 1 (1-2) and 2 (1-3) of the most popular row, E before L.
  const struct {
    float earlier, later;
    int count;
  } cases[] = {{10.0f, 10.5f, 1}, {10.0f, 10.6f, 0}, {10.0f, 9.0f, 1}, {2.0f, 2.1f, 1}};
  // The counted cases bound the rule: 10.5 and 2.1 are 1.05 times their earlier odds and count,
  // 10.6 is 1.06 times and does not, and a later value below the earlier one also counts.
  for (const auto& c : cases) {
    const OddsMatrixResult r = Analyse({PairRow("12", c.earlier), PairRow("13", c.later)});
    EXPECT_EQ(r.InversionCount[1], c.count) << c.earlier << " " << c.later;
    EXPECT_EQ(r.InversionCount[2], c.count);
    EXPECT_EQ(r.OddsColour[1], 0u);
    EXPECT_EQ(r.OddsColour[3], colourValue(128, 128, 128));  // no row: not counted
  }
}

TEST(OddsMatrix, DiagonalCellsComparedInTheirRowUpTo50AndDoubled) {
  const struct {
    float diagonal;
    int count;  // of cell 1 (1-2) against the diagonal 1-1
  } cases[] = {{50.0f, 1}, {50.1f, 0}};
  // The diagonal 1-1 counts against 1-2 at 50.0 but not at 50.1, and at cell 0 the count is its
  // base count doubled.
  for (const auto& c : cases) {
    const OddsMatrixResult r = Analyse({PairRow("11", c.diagonal), PairRow("12", 50.0f)});
    EXPECT_EQ(r.InversionCountBase[1], c.count) << c.diagonal;
    EXPECT_EQ(r.InversionCountBase[0], c.count);
    EXPECT_EQ(r.InversionCount[0], 2 * c.count);
    // Position 0 counts its row and its diagonal once, the doubled value.
    EXPECT_EQ(r.PositionTotalA[0], 3 * c.count);
    EXPECT_EQ(r.PositionTotalB[1], c.count);
  }
  // Diagonal against diagonal whatever their odds; a column cell above a diagonal.
  OddsMatrixResult r = Analyse({PairRow("11", 80.0f), PairRow("22", 60.0f)});
  EXPECT_EQ(r.InversionCount[0], 2);
  EXPECT_EQ(r.InversionCount[8], 2);
  // Here the diagonal 2-2 records one comparison, doubled to 2, while its column partner 1-2 keeps
  // 1.
  r = Analyse({PairRow("12", 30.0f), PairRow("22", 20.0f)});  // (0,1) above (1,1)
  EXPECT_EQ(r.InversionCount[1], 1);
  EXPECT_EQ(r.InversionCount[8], 2);
  // A diagonal cell and an off-diagonal cell outside its row and column never meet.
  r = Analyse({PairRow("22", 40.0f), PairRow("13", 10.0f)});
  EXPECT_EQ(r.InversionCount[8] + r.InversionCount[2], 0);
}

TEST(OddsMatrix, UncountedCellsShowGreyOddsAndAreNeverCompared) {
  PatternRow high = PairRow("13", 9.0f, 3), missing = PairRow("14", 9.0f, 4);
  // 98.0 and 97.9 bound where Sritukei stops a cell being counted; the uncounted 1-3 still shows
  // its odds and popularity, in grey.
  high.P.Sritukei = 98.0f;
  missing.P.Exists = false;
  PatternRow counted = PairRow("15", 9.0f, 5);
  counted.P.Sritukei = 97.9f;
  const OddsMatrixResult r = Analyse({PairRow("12", 10.0f, 2), high, missing, counted});
  const unsigned grey = colourValue(128, 128, 128);
  EXPECT_EQ(r.OddsText[2], "9.0");
  EXPECT_EQ(r.PopularityText[2], "3");
  EXPECT_EQ(r.OddsColour[2], grey);
  EXPECT_EQ(r.PopularityColour[3], grey);
  // Cell 4 (1-5) is counted, so its odds colour stays 0.
  EXPECT_EQ(r.OddsColour[4], 0u);
  EXPECT_EQ(r.InversionCount[2] + r.InversionCount[3], 0);
  EXPECT_EQ(r.InversionCount[1], 1);  // against 1-5 only
  EXPECT_EQ(r.InversionCount[4], 1);
}

TEST(OddsMatrix, HeadingsAndPairsFollowThePopularityOrder) {
  const BracketSnapshot s = SnapshotInOrder({3, 1, 8, 2, 4, 5, 6, 7});
  BracketPresence present = AllInPlay();
  present[7] = 0;  // bracket 8 at position 2
  // Row "13" names brackets 1 and 3, which sit at positions 1 and 0 here, so it fills cell 1.
  const OddsMatrixResult r = Analyse({PairRow("13", 4.5f, 1)}, present, s);
  EXPECT_EQ(r.BracketLabel[0], "３枠");
  // Out of play, position 2 loses its heading and mark but keeps bracket number 8.
  EXPECT_EQ(r.BracketLabel[2], "");
  EXPECT_EQ(r.BracketNumber[2], 8);
  EXPECT_EQ(r.CategoryMark[0], "Ｈ");
  EXPECT_EQ(r.CategoryMark[2], "");
  EXPECT_EQ(r.PairLabel[1], "1-3");  // positions 0 and 1: brackets 3 and 1
  EXPECT_EQ(r.OddsText[1], "4.5");
  EXPECT_EQ(r.PairLabel[2], "");
  EXPECT_EQ(r.Percentage[2], 0.0f);
  EXPECT_EQ(r.Rank[2], 0);
}

TEST(OddsMatrix, AnEmptyQueryRunsWithoutRows) {
  // Outputs are pre-filled so the checks show that the analysis resets every cell when it gets no
  // rows.
  OddsMatrixResult r;
  r.OddsText.fill(QStringLiteral("7.7"));
  r.InversionCount.fill(5);
  AnalyseOddsMatrix(SnapshotInOrder(), AllInPlay(), {}, r);
  for (int c = 0; c < kMatrixCellCount; ++c) {
    EXPECT_EQ(r.OddsText[c], "");
    EXPECT_EQ(r.InversionCount[c], 0);
    EXPECT_EQ(r.OddsColour[c], colourValue(128, 128, 128));
  }
  // With no rows every position ties at 100 percent, ranks follow position order, and places 2 to
  // 8 chain the second mark.
  const std::array<QString, 8> marks{"●", "○", "○", "○", "○", "○", "○", "○"};
  for (int p = 0; p < 8; ++p) {
    EXPECT_EQ(r.Percentage[p], 100.0f);
    EXPECT_EQ(r.Rank[p], p + 1);
    EXPECT_EQ(r.Mark[p], marks[p]);
  }
}

TEST(OddsMatrix, PercentagesOfTheLargestInPlay) {
  const OddsMatrixResult r =
      Analyse({PairRow("12", 10.0f), PairRow("13", 10.0f), PairRow("14", 10.0f)});
  // 12-13, 12-14, 13-14 each inverted: cells 1, 2, 3 count 2 each; position 0 has 6,
  // positions 1, 2, 3 have 2 each: 2 / 6 = 33.33 %.
  EXPECT_EQ(r.PositionTotalA[0], 6);
  EXPECT_EQ(r.Percentage[0], 100.0f);
  // The expected 33.0 shows that the share is kept as a whole percent.
  EXPECT_EQ(r.Percentage[1], 33.0f);
  // Position 4 is in no pair, so its total and its share are 0.
  EXPECT_EQ(r.Percentage[4], 0.0f);
}

// One ranking case: the inputs and the expected ranks and marks, all indexed by position.
struct MarkCase {
  const char* name;
  std::array<float, 8> percentage;  // by position
  std::array<bool, 8> inPlay;
  std::array<int, 8> rank;
  std::array<const char*, 8> mark;
};

TEST(OddsMatrix, RanksAndMarksByPlace) {
  const std::array<bool, 8> all{true, true, true, true, true, true, true, true};
  // In the tie case, positions 1 and 3 at 90 rank 1 and 2, and positions 0 and 2 at 50 rank 3 and
  // 4, so equal shares keep position order.
  const MarkCase cases[] = {
      {"distinct", {90, 80, 70, 60, 50, 40, 30, 20}, all, {1, 2, 3, 4, 5, 6, 7, 8},
       {"●", "○", "△", "", "", "", "", ""}},
      {"places 2 and 3 equal, 4 differs", {90, 80, 80, 60, 50, 40, 30, 20}, all,
       {1, 2, 3, 4, 5, 6, 7, 8}, {"●", "○", "○", "", "", "", "", ""}},
      {"places 3 to 5 equal chain triangles", {90, 80, 70, 70, 70, 40, 30, 20}, all,
       {1, 2, 3, 4, 5, 6, 7, 8}, {"●", "○", "△", "△", "△", "", "", ""}},
      {"ties keep the more popular first", {50, 90, 50, 90, 10, 10, 10, 10}, all,
       {3, 1, 4, 2, 5, 6, 7, 8}, {"△", "●", "△", "○", "", "", "", ""}},
      {"bottom three at zero crossed", {100, 50, 20, 10, 0, 0, 0, 0}, all,
       {1, 2, 3, 4, 5, 6, 7, 8}, {"●", "○", "△", "", "", "×", "×", "×"}},
      {"a cross replaces a tie chain", {100, 0, 0, 0, 0, 0, 0, 0}, all,
       {1, 2, 3, 4, 5, 6, 7, 8}, {"●", "○", "○", "○", "○", "×", "×", "×"}},
      {"out of play at 6 and 7", {100, 100, 100, 100, 100, 100, 0, 0},
       {true, true, true, true, true, true, false, false}, {1, 2, 3, 4, 5, 6, 0, 0},
       {"●", "○", "○", "○", "○", "○", "×", "×"}},
  };
  for (const MarkCase& c : cases) {
    OddsMatrixResult r;
    r.Percentage = c.percentage;
    // Percentages are set directly, so ranking and marking are checked apart from the analysis;
    // out-of-play positions get rank 0 and, at 0 percent, a cross.
    RankOddsMatrixPositions(c.inPlay, r);
    for (int p = 0; p < 8; ++p) {
      EXPECT_EQ(r.Rank[p], c.rank[p]) << c.name << " position " << p;
      EXPECT_EQ(r.Mark[p], QString::fromUtf8(c.mark[p])) << c.name << " position " << p;
    }
  }
}

TEST(OddsMatrix, PairSecondBracketIsTheColumnOfEachCell) {
  // Each cell's column, row by row: row r holds columns r to 7, so the 36 cells are 8 + 7 + ... +
  // 1.
  const std::array<qint16, 36> expected{0, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 2, 3, 4,
                                        5, 6, 7, 3, 4, 5, 6, 7, 4, 5, 6, 7, 5, 6, 7, 6, 7, 7};
  EXPECT_EQ(PairSecondBracket(), expected);
}

}  // namespace
}  // namespace bv
