// The planners of the run read the candidate selections, the check memo and the bracket
// database window's rows of the judgement; the selection on the run's analysis database.
#include <gtest/gtest.h>

#include "analysis/judgement/check_memo.h"
#include "analysis/patterns/bracket_database.h"
#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/work_tables.h"
#include "planners/planner_inputs.h"
#include "planners/planner_services.h"
#include "platform/app_paths.h"
#include "shell/main_database.h"
#include "support/temp_home.h"

namespace bv {
namespace {

TEST(CandidateWiring, ThePlannersReadTheMemoAndTheDatabaseRows) {
  const QString saved = CheckMemo();
  CheckMemo() = QStringLiteral("01") + QString(34, QLatin1Char('0'));
  EXPECT_EQ(ReadCheckMemo(plannerSources()), CheckMemo());
  CheckMemo() = saved;

  BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  const QString pair = db.L_PWakuren[0].Caption;
  const QString star = db.L_BHSisu2[0].Caption;
  db.L_PWakuren[0].Caption = QStringLiteral("3-5");
  db.L_BHSisu2[0].Caption = QStringLiteral("*");
  const DatabaseRows rows = ReadDatabaseRows(plannerSources());
  EXPECT_EQ(rows[0].Pair, QStringLiteral("3-5"));
  EXPECT_EQ(rows[0].BStar, QStringLiteral("*"));
  db.L_PWakuren[0].Caption = pair;
  db.L_BHSisu2[0].Caption = star;
}

class CandidateOnTheRunsDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateAnalysisDatabase(paths::databasePath()));
    ASSERT_EQ(OpenMainDatabase(), 0);
    BracketSnapshots()[0].AdjPatternCode = QStringLiteral("10HiML");
  }
  void TearDown() override {
    CloseMainDatabase();
    BracketSnapshots()[0].AdjPatternCode.clear();
  }
  test::TempHome home;
};

TEST_F(CandidateOnTheRunsDatabase, TheBracketPlannersSetUpMarksFromTheView) {
  QSqlDatabase db = mainDatabase();
  ExecuteWork(db, QStringLiteral("Insert Into WK_KaimeBunseki1 (Kaisu, WakuRen, Odds, Kind) "
                                 "Values (0, '23', 12.0, 'B')"));
  ExecuteWork(db, QStringLiteral("Insert Into WK_KaimeBunseki3 Values ('2', 1, 1, '●', 0)"));
  ExecuteWork(db, QStringLiteral("Insert Into WK_KaimeBunseki3 Values ('3', 2, 2, '○', 1)"));
  PlannerModel& planner = BracketPlanner();
  planner.Table[1][9].CourseMarks[5] = 6;
  SetupBracketPlanner();
  // Bracket pair 2-3 (row 9): Kesi 1, odds 12: only the long-odds list takes it.
  EXPECT_EQ(planner.Table[1][9].CourseMarks, (std::array<quint8, 8>{0, 0, 0, 0, 1, 6, 0, 0}));
}

// A statement that cannot be opened reaches the caller (the driver's database-error path).
TEST_F(CandidateOnTheRunsDatabase, AMissingViewRaisesToTheSetUp) {
  QSqlDatabase db = mainDatabase();
  ExecuteWork(db, QStringLiteral("Drop View WKQ_KaimeBunseki3"));
  EXPECT_THROW(SetupBracketPlanner(), AnalysisDatabaseError);
}

}  // namespace
}  // namespace bv
