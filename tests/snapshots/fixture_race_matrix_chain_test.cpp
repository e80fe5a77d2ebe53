// The fixture race (fixture_race.cpp) through the whole chain of the odds matrix and the
// three pattern-difference analyses: loader, shares, statistics and consolidation, then the
// five-snapshot pass over the analysis database (work tables and stored queries), the
// set-ups of RP1300 and the three difference windows, and their snapshot displays. Every
// expected value below is worked out by hand from the pattern rows this file writes.
//
// The race: brackets 1 to 7 in play with popularity = bracket number in every snapshot,
// bracket 8 out of play, minimum popularities 1 to 7 (bracket 8 blank: 9), pattern 12HiHi
// in all five snapshots. Priced pairs with both brackets in play, the same in every
// snapshot (Thru equals the 4th capture), as cell (position pair): pair popularity, odds:
//   c0 1-1: 3, 8.0   c1 1-2: 1, 2.5   c2 1-3: 2, 5.0   c9 2-3: 4, 10.0  c10 2-4: 6, 20.0
//   c16 3-4: 5, 12.5 c22 4-5: 7, 25.0 c27 5-6: 9, 50.0 c31 6-7: 8, 40.0
// Pattern rows of 12HiHi (p-dbase by pair popularity, b-dbase by the pair):
//   p: popularity 1..8 with no 1, 4, 2, 6, 3, 9, 5, 8; mo 2; KODDS 2, 8, 10, 8, 10, 16, 25,
//      40; SRITU Null but 25 for popularity 7 (Thru factor 0.9); sritukei 98.0 for
//      popularity 8 (not counted), 97.9 for 7; no row for popularity 9 (5-6).
//   b: 11, 12, 13, 23, 24, 34, 45, 56 with no 5, 1, 2, 7, 4, 8, 6, 3; mo 1; KODDS 8, 2, 4,
//      16, 25, 10, 20, 50; none for 67.
// Counted cells: c0, c1, c2, c9, c10, c16, c22 (c27 without a p-dbase row, c31 at 98).
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "analysis/patterns/difference_window.h"
#include "analysis/patterns/pattern_differences.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/odds_matrix.h"
#include "analysis/snapshots/odds_matrix_window.h"
#include "analysis/snapshots/reference_tables.h"
#include "analysis/snapshots/result_pairs.h"
#include "analysis/snapshots/snapshot_services.h"
#include "platform/app_paths.h"
#include "racedata/selected_race.h"
#include "run/bracket_colours.h"
#include "run/main_database.h"
#include "snapshots/fixture_race.h"
#include "support/temp_home.h"

namespace bv {
namespace {

using test::Captions;
using Texts = QStringList;

void Exec(const QString& sql) {
  QSqlQuery q(mainDatabase());
  ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
}

class FixtureRaceMatrixChain : public ::testing::Test {
 protected:
  void SetUp() override {
    const test::RaceHead race{};
    SelectedRace& selected = selectedRace();
    selected.OddsLines = QStringList{test::FixtureAnnouncementA(race).text(),
                                     test::FixtureAnnouncementB(race).text()};
    selected.QuinellaOddsLines = QStringList{
        test::UniformQuinella(QStringLiteral("093000")).text(),
        test::UniformQuinella(QStringLiteral("093500")).text()};
    test::FillFixtureTables(tables_);
    setReferenceTables(&tables_);
    InitBracketColours();
    InitPairSecondBracket();
    ASSERT_EQ(LoadOddsSnapshots(), 0);
    BracketPresent().fill(1);
    for (int n = 0; n < 5; ++n) ComputeBracketShares(n);
    for (int n = 0; n < 5; ++n) AnalyseRacePattern(n);
    patternLabels().reset();
    SetupBracketAnalysisWindow();
    ASSERT_EQ(Captions(bracketAnalysis().L_PTYMin), Texts({"1", "2", "3", "4", "5", "6", "7", ""}));

    ASSERT_TRUE(CreateAnalysisDatabase(paths::databasePath()));
    ASSERT_EQ(OpenMainDatabase(), 0);
    Exec(QStringLiteral("Delete From \"p-dbase\" Where ptn = '12HiHi'"));
    Exec(QStringLiteral("Delete From \"b-dbase\" Where ptn = '12HiHi'"));
    Exec(QStringLiteral(
        "Insert Into \"p-dbase\" (ptn, wninki, mo, no, SRITU, sritukei, KODDS, HSISU, KRITU) "
        "Values ('12HiHi', 1, 2, 1, Null, 10, 2, 100, 80), ('12HiHi', 2, 2, 4, Null, 20, 8, 100, 80), "
        "('12HiHi', 3, 2, 2, Null, 30, 10, 100, 80), ('12HiHi', 4, 2, 6, Null, 40, 8, 100, 80), "
        "('12HiHi', 5, 2, 3, Null, 50, 10, 100, 80), ('12HiHi', 6, 2, 9, Null, 60, 16, 100, 80), "
        "('12HiHi', 7, 2, 5, 25, 97.9, 25, 100, 80), ('12HiHi', 8, 2, 8, Null, 98, 40, 100, 80)"));
    Exec(QStringLiteral(
        "Insert Into \"b-dbase\" (ptn, wninki, mo, no, SRITU, sritukei, KODDS, HSISU, KRITU) "
        "Values ('12HiHi', '11', 1, 5, Null, 10, 8, 90, 80), ('12HiHi', '12', 1, 1, Null, 10, 2, 90, 80), "
        "('12HiHi', '13', 1, 2, Null, 10, 4, 90, 80), ('12HiHi', '23', 1, 7, Null, 10, 16, 90, 80), "
        "('12HiHi', '24', 1, 4, Null, 10, 25, 90, 80), ('12HiHi', '34', 1, 8, Null, 10, 10, 90, 80), "
        "('12HiHi', '45', 1, 6, Null, 10, 20, 90, 80), ('12HiHi', '56', 1, 3, Null, 10, 50, 90, 80)"));
  }
  void TearDown() override {
    setResultPairSource(nullptr);
    CloseMainDatabase();
    setReferenceTables(nullptr);
    patternLabels().reset();
    BracketSnapshots() = BracketSnapshotArray{};  // the ADJ code of the consolidation
  }

  // The pass and the four set-ups with the result captions given.
  static void RunChain(const char* first, const char* second) {
    setResultPairSource([first, second] {
      return ResultPairCaptions{QString::fromLatin1(first), QString::fromLatin1(second)};
    });
    RunBracketPatternPasses();
    SetUpResultWindows();
  }
  static void SetUpResultWindows() {
    SetupOddsMatrixWindow();
    SetupPopularityDifferenceWindow();
    SetupMoNoDifferenceWindow();
    SetupOddsDivergenceWindow();
  }

  test::TempHome home_;
  MemoryReferenceTables tables_;
};

Texts CaptionsOf(const BracketLabels& l) { return Captions(l); }
Texts TagsOf(const BracketLabels& l) {
  Texts out;
  for (const ResultLabel& r : l) out << r.Tag;
  return out;
}
std::vector<bool> VisibleOf(const BracketLabels& l) {
  std::vector<bool> out;
  for (const ResultLabel& r : l) out.push_back(r.Visible);
  return out;
}

struct RankingWant {
  const char* name;
  Texts rank, best, elimination, mark;
};

void ExpectRanking(const ConsolidatedRanking& r, const RankingWant& want) {
  SCOPED_TRACE(want.name);
  EXPECT_EQ(CaptionsOf(r.L_C_HJun), want.rank);
  EXPECT_EQ(TagsOf(r.L_C_HJun), want.best);
  EXPECT_EQ(CaptionsOf(r.L_C_Jun), want.elimination);
  EXPECT_EQ(CaptionsOf(r.L_C_Mark), want.mark);
}

// Odds matrix, every snapshot: inversions 1-1 (8.0) against 1-2 (2.5) and 1-3 (5.0) along
// its row, 2-4 (20.0) against 3-4 (12.5); 1-1 doubled. Position totals 6, 2, 2, 2, 0 ..,
// percentages 100, 33, 33, 33, 0 (4 / 12 = 33.3); marks ● ○ ○ ○, × at positions 5 to 7.
// Consolidation: scores 500, 165, 165, 165, 0 ..; dense ranks 1 to 7; (2 mp + D) / 3 gives
// the bracket number; brackets 6 and 7 crossed five times.
//
// Popularity difference, every snapshot (first, second): c0 (-2, 1), c1 (-1, -1),
// c2 (1, -1), c9 (1, 2), c10 (2, -3), c16 (-3, 2), c22 (-3, -2); c27 second -7 grey.
// Totals by position (minus count/sum, plus count/sum): 5/-7 3/3, 3/-5 3/5, 2/-4 4/6,
// 4/-11 2/4, 2/-5 0/0. Ranks A..E give frequency indices 2, 18, 12, 32, 125, 216, 343,
// 512, quantity indices 16, 12, 5, 3, 80 .., composite 4, 27, 8, 4, 125 ..: best ranks
// v = 1, 3, 2, 1, 5, 6, 7; V = v^4. Order by V, then mp: 1, 4, 3, 2, 5, 6, 7 (dense 1..7):
// (2 mp + D) / 3 = 1, 3 (8/3), 3, 3 (10/3), 5, 6, 7. Bracket 7 (index 343 at position 6)
// crossed in every snapshot: "XX".
//
// MO/NO difference: first values 0, second -4, -1, 1, -2, 4, -6, -2 (c27, c31 empty).
// v = 1, 2, 3, 3, 5, 6, 7; V 1, 16, 81, 81 ..; ranks 1 .. 7.
//
// Odds divergence, captures: first -20.0, 25.0, -37.5, 25.0, 25.0, 25.0, 0.0; second 0.0,
// 25.0, 25.0, -37.5, -20.0, 25.0, 25.0 (-37.5 adds -38). v = 1, 1, 3, 3, 5, 6, 7. Thru:
// 4-5 against 0.9 x 25 is 11.1, so position 3 leads the plus sums: v = 1, 2, 4, 2, 5, 6, 7.
// V = 1, 1, 81, 54 ..: order 1, 2, 4, 3: (2 mp + D) / 3 = 1, 2, 4 (11/3), 3 (10/3).
const RankingWant kOddsMatrix{"odds matrix",
                              {"1", "2", "3", "4", "5", "6", "7", ""},
                              {"1", "2", "3", "4", "5", "6", "7", "9"},
                              {"", "", "", "", "", "XX", "XX", ""},
                              {"●", "○", "△", "△", "", "", "", ""}};
const RankingWant kDifferences[3] = {
    {"popularity difference",
     {"1", "3", "3", "3", "5", "6", "7", ""},
     {"1", "3", "2", "1", "5", "6", "7", ""},
     {"", "", "", "", "", "", "XX", ""},
     {"●", "", "○", "●", "", "", "", ""}},
    {"MO/NO difference",
     {"1", "2", "3", "4", "5", "6", "7", ""},
     {"1", "2", "3", "3", "5", "6", "7", ""},
     {"", "", "", "", "", "", "XX", ""},
     {"●", "○", "", "", "", "", "", ""}},
    {"odds divergence",
     {"1", "2", "3", "4", "5", "6", "7", ""},
     {"1", "1", "3", "2", "5", "6", "7", ""},
     {"", "", "", "", "", "", "XX", ""},
     {"●", "●", "", "△", "", "", "", ""}},
};

TEST_F(FixtureRaceMatrixChain, ConsolidatedRankingsAfterThePassEqualTheHandWorkedValues) {
  RunChain("3-6", "2-8");  // a dead heat

  const OddsMatrixResult& fourth = OddsMatrixResults()[4];
  EXPECT_EQ(fourth.InversionCount[0], 4);
  EXPECT_EQ(fourth.InversionCountBase[0], 2);
  EXPECT_EQ(fourth.PositionTotalA, (std::array<qint32, 8>{6, 2, 2, 2, 0, 0, 0, 0}));
  EXPECT_EQ(fourth.Percentage, (std::array<float, 8>{100, 33, 33, 33, 0, 0, 0, 0}));
  EXPECT_EQ(fourth.OddsColour[27], colourValue(128, 128, 128));  // 5-6: no p-dbase row
  EXPECT_EQ(fourth.OddsColour[31], colourValue(128, 128, 128));  // 6-7: at 98
  EXPECT_EQ(fourth.OddsText[31], "40.0");
  const OddsMatrixWindow& matrix = oddsMatrixWindow();
  ExpectRanking(matrix.ranking(), kOddsMatrix);
  EXPECT_EQ(CaptionsOf(matrix.L_Par[4]), Texts({"100", "33", "33", "33", "0", "0", "0", ""}));
  EXPECT_EQ(CaptionsOf(matrix.L_Mark[0]), Texts({"●", "○", "○", "○", "", "×", "×", ""}));

  const PatternDifferenceResult& r4 = PatternDifferenceResults()[4];
  EXPECT_EQ(r4.PopularityDifference.FrequencyIndex,
            (std::array<qint16, 8>{2, 18, 12, 32, 125, 216, 343, 512}));
  EXPECT_EQ(r4.PopularityDifference.TotalMinusSum,
            (std::array<float, 8>{-7, -5, -4, -11, -5, 0, 0, 0}));
  EXPECT_EQ(r4.PopularityDifference.SecondValue[27], "-7");
  EXPECT_EQ(r4.PopularityDifference.SecondColour[27], colourValue(128, 128, 128));
  EXPECT_EQ(r4.MoNoDifference.FirstValue[27], "");
  EXPECT_EQ(r4.OddsDivergence.FirstValue[2], "-37.5");
  EXPECT_EQ(r4.OddsDivergence.TotalMinusSum,
            (std::array<float, 8>{-78, -58, -76, -20, 0, 0, 0, 0}));
  EXPECT_EQ(PatternDifferenceResults()[0].OddsDivergence.FirstValue[22], "11.1");
  EXPECT_EQ(PatternDifferenceResults()[3].OddsDivergence.FirstValue[22], "0.0");
  for (int m = 0; m < 3; ++m) ExpectRanking(DifferenceWindows()[m].ranking(), kDifferences[m]);
  // The per-snapshot columns of the divergence: Thru differs from the captures.
  const DifferenceWindow& divergence = DifferenceWindows()[2];
  EXPECT_EQ(CaptionsOf(divergence.L_Par[0]), Texts({"1", "1", "3", "3", "5", "6", "7", ""}));
  EXPECT_EQ(CaptionsOf(divergence.L_Par[4]), Texts({"1", "2", "4", "2", "5", "6", "7", ""}));
  EXPECT_EQ(CaptionsOf(divergence.L_Mark[4]), Texts({"●", "○", "△", "○", "", "", "", ""}));
  EXPECT_EQ(CaptionsOf(divergence.L_Jun[4]), Texts({"", "", "", "", "", "", "×", ""}));

  // The dead heat 3-6 and 2-8 marks brackets 2, 3, 6 and 8 in all four windows, bracket 8
  // although it is out of play.
  const Texts hits{"0", "1", "1", "0", "0", "1", "0", "1"};
  EXPECT_EQ(TagsOf(matrix.L_TekicyuColor3), hits);
  for (int m = 0; m < 3; ++m) EXPECT_EQ(TagsOf(DifferenceWindows()[m].L_TekicyuColor3), hits);
  // In the matrices the rows of brackets 2, 3 and 6 show the hit; bracket 8's row is blank.
  const std::vector<bool> shown{false, true, true, false, false, true, false, false};
  ShowOddsMatrix(4);
  EXPECT_EQ(VisibleOf(matrix.L_TekicyuColor1), shown);
  EXPECT_EQ(VisibleOf(matrix.L_TekicyuColor2), shown);
  for (int m = 0; m < 3; ++m) DifferenceWindows()[m].L_TekicyuColor1[7].Visible = true;
  ShowPopularityDifference(4);
  ShowMoNoDifference(4);
  ShowOddsDivergence(4);
  for (int m = 0; m < 3; ++m) {
    EXPECT_EQ(VisibleOf(DifferenceWindows()[m].L_TekicyuColor1), shown) << m;
    EXPECT_EQ(VisibleOf(DifferenceWindows()[m].L_TekicyuColor2), shown) << m;
  }
}

TEST_F(FixtureRaceMatrixChain, DifferenceWindowsShowThePassSnapshots) {
  // Before the first race every result is empty: all rows blank, every cell empty.
  PatternDifferenceResults() = PatternDifferenceResultArray{};
  ShowMoNoDifference(4);
  {
    const DifferenceWindow& w = DifferenceWindows()[1];
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(w.L_OWakuNo[k].Caption, "");
      EXPECT_EQ(w.L_HFJ[k].Caption, "");
      EXPECT_EQ(w.L_WakuColorH[k].BackColor, colour::kWhite);
      EXPECT_EQ(w.L_HHSC[k].BackColor, colour::kWhite);
    }
    for (int c = 0; c < 36; ++c) EXPECT_EQ(w.L_OWaku[c].Caption + w.L_OOdds[c].Caption, "");
  }

  RunChain("3-6", "");
  // Headings of snapshots 0 and 3.
  for (const auto& [n, name] : {std::pair{0, "Thru"}, std::pair{3, "3rd"}}) {
    ShowPopularityDifference(n);
    EXPECT_EQ(DifferenceWindows()[0].Label6_1.Caption, QLatin1String(name));
    EXPECT_EQ(DifferenceWindows()[0].Label6_22.Caption, QLatin1String(name));
  }
  // The 3-6 result: the rows of brackets 3 and 6 (positions 2 and 5) show both hit markers
  // in light green, every other row hides them. Bracket 8 out of play: its row is blank,
  // white and without markers, its popularity empty.
  DifferenceWindows()[0].L_TekicyuColor2[7].Visible = true;
  ShowPopularityDifference(3);
  const DifferenceWindow& w0 = DifferenceWindows()[0];
  const std::vector<bool> shown{false, false, true, false, false, true, false, false};
  EXPECT_EQ(VisibleOf(w0.L_TekicyuColor1), shown);
  EXPECT_EQ(VisibleOf(w0.L_TekicyuColor2), shown);
  EXPECT_EQ(w0.L_TekicyuColor1[2].BackColor, colour::kLightGreen);
  EXPECT_EQ(w0.L_OWakuNo[2].Caption, "３枠");
  EXPECT_EQ(w0.L_WakuColorV[2].BackColor, colourValue(255, 128, 128));
  EXPECT_EQ(w0.L_OWakuNo[7].Caption, "");
  EXPECT_EQ(w0.L_HT[7].Caption, "");
  EXPECT_EQ(w0.L_WakuColorH[7].BackColor, colour::kWhite);
  EXPECT_EQ(w0.L_Kai1[7].Caption, "");
  EXPECT_EQ(w0.L_Kai1[6].Caption, "7");
  // The pass's indices: 125 and up red, below white.
  EXPECT_EQ(w0.L_HHS[4].Caption, "125");
  EXPECT_EQ(w0.L_HHSC[4].BackColor, colour::kRed);
  EXPECT_EQ(w0.L_HHS[3].Caption, "32");
  EXPECT_EQ(w0.L_HHSC[3].BackColor, colour::kWhite);
  // No product of ranks makes 99, so the boundary is set on the pass's result: an index
  // of exactly 100 is red, 99 white.
  PatternDifferenceResults()[3].PopularityDifference.FrequencyIndex[1] = 100;
  PatternDifferenceResults()[3].PopularityDifference.QuantityIndex[1] = 99;
  ShowPopularityDifference(3);
  EXPECT_EQ(w0.L_HHSC[1].BackColor, colour::kRed);
  EXPECT_EQ(w0.L_HSSC[1].BackColor, colour::kWhite);
  EXPECT_EQ(w0.L_HSS[1].Caption, "99");

  // Window 2 shows one decimal in the cells and its sums through "0"; windows 0 and 1
  // whole numbers.
  ShowMoNoDifference(3);
  ShowOddsDivergence(3);
  const struct {
    int window;
    const CellLabels DifferenceWindow::*cells;
    int cell;
    const char* value;
  } cellTexts[] = {{0, &DifferenceWindow::L_OOdds, 0, "-2"},
                   {0, &DifferenceWindow::L_JJuni, 0, "1"},
                   {1, &DifferenceWindow::L_OOdds, 0, "0"},
                   {1, &DifferenceWindow::L_JJuni, 16, "-6"},
                   {2, &DifferenceWindow::L_OOdds, 0, "-20.0"},
                   {2, &DifferenceWindow::L_JJuni, 9, "-37.5"},
                   {2, &DifferenceWindow::L_OOdds, 22, "0.0"}};
  for (const auto& c : cellTexts)
    EXPECT_EQ((DifferenceWindows()[c.window].*c.cells)[c.cell].Caption, c.value)
        << "window " << c.window << " cell " << c.cell;
  const struct {
    int window;
    const BracketLabels DifferenceWindow::*sums;
    int position;
    const char* value;
  } sumTexts[] = {{0, &DifferenceWindow::L_STM, 0, "-7"},  {0, &DifferenceWindow::L_STP, 3, "4"},
                  {1, &DifferenceWindow::L_STM, 0, "-9"},  {2, &DifferenceWindow::L_STM, 0, "-78"},
                  {2, &DifferenceWindow::L_STP, 3, "100"}};
  for (const auto& c : sumTexts)
    EXPECT_EQ((DifferenceWindows()[c.window].*c.sums)[c.position].Caption, c.value)
        << "window " << c.window << " position " << c.position;
  const DifferenceWindow& w2 = DifferenceWindows()[2];
  ShowOddsDivergence(0);
  EXPECT_EQ(w2.L_OOdds[22].Caption, "11.1");
  EXPECT_EQ(w2.L_STP[3].Caption, "111");
  EXPECT_EQ(w2.L_JJuni[27].Caption, "0.0");
  EXPECT_EQ(w2.L_JJuni[27].ForeColor, colourValue(128, 128, 128));
}

}  // namespace
}  // namespace bv
