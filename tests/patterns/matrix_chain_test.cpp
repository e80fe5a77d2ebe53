// A race through the chain of the odds matrix and the three difference analyses over the
// analysis database: per snapshot the analyses read the pattern rows of the query, then the
// set-ups consolidate the five snapshots, and the rankings read back are those worked out
// by hand below.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "analysis/patterns/difference_window.h"
#include "analysis/patterns/pattern_differences.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/odds_matrix.h"
#include "analysis/snapshots/odds_matrix_window.h"
#include "analysis/snapshots/snapshot_services.h"
#include "run/bracket_colours.h"
#include "run/main_database.h"
#include "support/pattern_rows_fixture.h"

namespace bv {
namespace {

// Brackets 1 to 8 in popularity order in every snapshot, all in play, minimum popularity
// the bracket number. Only the pairs 1-2 and 1-3 have rows (odds 10.0 both, pattern rows
// with mo = no = wninki = 0, standard odds 8.0).
//
// Odds matrix: cells 1-2 and 1-3 are one inversion: position totals doubled 4, 2, 2, 0..;
// percentages 100, 50, 50, 0 ..; marks ● ○ ○ and × at positions 5 to 7. Over five
// snapshots: scores 500, 250, 250, 0 ..; dense ranks 1 to 8; consolidated (2 mp + D) / 3 =
// the bracket number; brackets 6 to 8 crossed five times: "XX".
//
// Differences (all three members): the four values of the two cells are of one sign and
// fall to positions 0 (4 values), 1 and 2 (2 each): every rank of position k is k + 1, so
// v = bracket, V = bracket^4 (1, 16, 81 ..): "●", "○", then no mark; frequency index k^3 is
// 280 or more at positions 6 and 7: brackets 7 and 8 crossed in every snapshot, V >= 180
// and mp >= 5: "XX".
class MatrixChain : public ::testing::Test {
 protected:
  void SetUp() override {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kMainDatabaseConnection));
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TABLE WKQ_PtnBunseki1 (WakuRen TEXT, Wakuninki INTEGER, WakuRenNinki INTEGER, "
        "Odds REAL, \"p-dbase.ptn\" TEXT, \"p-dbase.mo\" INTEGER, \"p-dbase.no\" INTEGER, "
        "\"p-dbase.wninki\" TEXT, \"p-dbase.SRITU\" REAL, \"p-dbase.sritukei\" REAL, "
        "\"p-dbase.KODDS\" REAL, \"b-dbase.ptn\" TEXT, \"b-dbase.mo\" INTEGER, "
        "\"b-dbase.no\" INTEGER, \"b-dbase.wninki\" TEXT, \"b-dbase.SRITU\" REAL, "
        "\"b-dbase.sritukei\" REAL, \"b-dbase.KODDS\" REAL)")));
    for (const char* pair : {"12", "13"})
      ASSERT_TRUE(q.exec(QStringLiteral(
          "INSERT INTO WKQ_PtnBunseki1 VALUES ('%1', 1, 1, 10.0, '12HiHi', 0, 0, '0', NULL, "
          "50.0, 8.0, '12HiHi', 0, 0, '0', NULL, 50.0, 8.0)").arg(QLatin1String(pair))));
    for (int n = 0; n < 5; ++n) {
      BracketSnapshots()[n] = test::SnapshotInOrder();
      BracketSnapshots()[n].RacePatternCode = QStringLiteral("12HiHi");
    }
    BracketSnapshots()[0].AdjPatternCode = QStringLiteral("12HiME");
    BracketPresent() = test::AllInPlay();
    for (int b = 0; b < 8; ++b) bracketAnalysis().L_PTYMin[b].Caption = QString::number(b + 1);
    InitBracketColours();
    setResultPairSource([] { return ResultPairCaptions{QStringLiteral("1-2"), QStringLiteral("2-8")}; });
  }
  void TearDown() override {
    setResultPairSource(nullptr);
    CloseMainDatabase();
  }

  static void expectRanking(const ConsolidatedRanking& r, const char* name,
                            const std::array<const char*, 8>& mark,
                            const std::array<const char*, 8>& elimination) {
    for (int b = 0; b < 8; ++b) {
      EXPECT_EQ(r.L_C_HJun[b].Caption, QString::number(b + 1)) << name << " bracket " << b + 1;
      EXPECT_EQ(r.L_C_HJun[b].Tag, QString::number(b + 1)) << name << " bracket " << b + 1;
      EXPECT_EQ(r.L_C_Mark[b].Caption, QString::fromUtf8(mark[b])) << name << " bracket " << b + 1;
      EXPECT_EQ(r.L_C_Jun[b].Caption, QString::fromLatin1(elimination[b]))
          << name << " bracket " << b + 1;
    }
  }
};

TEST_F(MatrixChain, ConsolidatedRankingsOfTheFourWindows) {
  InitPairSecondBracket();
  for (int n = 0; n < 5; ++n) {
    AnalyseOddsMatrix(n);
    AnalysePatternDifferences(n);
  }
  SetupOddsMatrixWindow();
  SetupPopularityDifferenceWindow();
  SetupMoNoDifferenceWindow();
  SetupOddsDivergenceWindow();
  ShowOddsMatrix(4);
  ShowPopularityDifference(4);
  ShowMoNoDifference(4);
  ShowOddsDivergence(4);

  const OddsMatrixResult& thru = OddsMatrixResults()[0];
  EXPECT_EQ(thru.Percentage, (std::array<float, 8>{100, 50, 50, 0, 0, 0, 0, 0}));
  expectRanking(oddsMatrixWindow().ranking(), "odds matrix",
                {"●", "○", "△", "△", "", "", "", ""}, {"", "", "", "", "", "XX", "XX", "XX"});
  EXPECT_EQ(PatternDifferenceResults()[0].OddsDivergence.FirstValue[1], "25.0");
  for (int m = 0; m < 3; ++m)
    expectRanking(DifferenceWindows()[m].ranking(), "difference",
                  {"●", "○", "", "", "", "", "", ""}, {"", "", "", "", "", "", "XX", "XX"});

  // The dead heat 1-2 and 2-8 marks brackets 1, 2 and 8 in every window.
  for (int b = 0; b < 8; ++b) {
    const QString hit = b == 0 || b == 1 || b == 7 ? QStringLiteral("1") : QStringLiteral("0");
    EXPECT_EQ(oddsMatrixWindow().L_TekicyuColor3[b].Tag, hit) << b;
    for (int m = 0; m < 3; ++m) EXPECT_EQ(DifferenceWindows()[m].L_TekicyuColor3[b].Tag, hit);
    EXPECT_EQ(oddsMatrixWindow().L_TekicyuColor1[b].Visible, hit == "1");
    EXPECT_EQ(DifferenceWindows()[2].L_TekicyuColor2[b].Visible, hit == "1");
  }
  EXPECT_EQ(oddsMatrixWindow().Label6_1.Caption, "4th");
  EXPECT_EQ(DifferenceWindows()[1].L_HHS[7].Caption, "512");
}

}  // namespace
}  // namespace bv
