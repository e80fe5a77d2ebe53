// The planners of the run read the candidate selections, the check memo and the bracket
// database window's rows of the judgement; the selection on the run's analysis database.
#include <gtest/gtest.h>

#include "analysis/judgement/check_memo.h"
#include "analysis/patterns/bracket_database.h"
#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/odds_snapshots.h"
#include "analysis/snapshots/snapshot_services.h"
#include "analysis/snapshots/work_tables.h"
#include "planners/planner_inputs.h"
#include "planners/planner_services.h"
#include "platform/app_paths.h"
#include "run/main_database.h"
#include "support/temp_home.h"

namespace bv {
namespace {

// Uses the same place formula as the candidate list tests: the pairs before first horse i, plus k
// - i - 1. So 1-10 is 8 and 11-12 is 125.
int horseIndex(int i, int k) { return (37 * i - i * i - 36) / 2 + (k - i) - 1; }

TEST(CandidateWiring, ThePlannersReadTheMemoAndTheDatabaseRows) {
  const QString saved = CheckMemo();
  // A 36-character memo. The global is saved and written back afterwards, and only EXPECT is used,
  // so the restore always runs.
  CheckMemo() = QStringLiteral("01") + QString(34, QLatin1Char('0'));
  EXPECT_EQ(ReadCheckMemo(plannerSources()), CheckMemo());
  CheckMemo() = saved;

  // The window's first captions are set, read through plannerSources, then put back in the same
  // way as the memo.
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

// The TempHome member is constructed with the fixture, so it exists before SetUp creates the
// analysis database. SetUp also requires OpenMainDatabase to return 0.
class CandidateOnTheRunsDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateAnalysisDatabase(paths::databasePath()));
    ASSERT_EQ(OpenMainDatabase(), 0);
    // The Thru snapshot's code starts with 10, giving the selection ten starters. TearDown clears
    // it so no later test inherits it.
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
  // Course 5 is preset to 6 to show that the set-up keeps it. Cell 9 is pair 2-3, after the eight
  // pairs of bracket 1 and "22".
  planner.Table[1][9].CourseMarks[5] = 6;
  SetupBracketPlanner();
  // Bracket pair 2-3 (row 9): Kesi 1, odds 12: only the long-odds list takes it.
  EXPECT_EQ(planner.Table[1][9].CourseMarks, (std::array<quint8, 8>{0, 0, 0, 0, 1, 6, 0, 0}));
}

// The quinella planner's set-up rebuilds the quinella rows of the Thru snapshot and marks
// horse pairs above 8 on their own odds.
TEST_F(CandidateOnTheRunsDatabase, TheQuinellaPlannersSetUpMarksHorsePairs) {
  QSqlDatabase db = mainDatabase();
  for (int b = 1; b <= 8; ++b)
    ExecuteWork(db, QStringLiteral("Insert Into WK_KaimeBunseki3 Values ('%1', 1, 1, '', 0)").arg(b));
  // Twelve registered horses and a code starting with 12 let quinella pairs above 8 be listed.
  BracketSnapshots()[0].AdjPatternCode = QStringLiteral("12HiML");
  const AnalysedRace savedRace = CurrentRace();
  const QuinellaOddsSnapshot savedOdds = QuinellaOddsSnapshots()[0];
  CurrentRace().RegisteredCount = 12;
  QuinellaOddsSnapshots()[0].QuinellaOdds.fill(0.0f);
  // Only 1-10 at 12.0 and 11-12 at 6.0 have odds. So 11-12 leads the odds list on course 0 and
  // 1-10 follows, while only 1-10 reaches the long-odds list on course 4.
  QuinellaOddsSnapshots()[0].QuinellaOdds[static_cast<size_t>(horseIndex(1, 10))] = 12.0f;
  QuinellaOddsSnapshots()[0].QuinellaOdds[static_cast<size_t>(horseIndex(11, 12))] = 6.0f;
  SetupQuinellaPlanner();
  const auto& table = QuinellaPlanner().Table[1];
  EXPECT_EQ(table[static_cast<size_t>(horseIndex(1, 10))].CourseMarks[0], 2);
  EXPECT_EQ(table[static_cast<size_t>(horseIndex(1, 10))].CourseMarks[4], 1);
  EXPECT_EQ(table[static_cast<size_t>(horseIndex(11, 12))].CourseMarks[0], 1);
  EXPECT_EQ(table[static_cast<size_t>(horseIndex(11, 12))].CourseMarks[2], 1);
  EXPECT_EQ(table[static_cast<size_t>(horseIndex(11, 12))].CourseMarks[4], 0);
  // Pair 1-2 has no odds in the snapshot, so no list marks it.
  EXPECT_EQ(table[static_cast<size_t>(horseIndex(1, 2))].CourseMarks[0], 0);
  // The globals are restored by plain assignment after EXPECTs only, so a failing check still
  // restores them.
  CurrentRace() = savedRace;
  QuinellaOddsSnapshots()[0] = savedOdds;
}

// A statement that cannot be opened reaches the caller (the driver's database-error path).
TEST_F(CandidateOnTheRunsDatabase, AMissingViewRaisesToTheSetUp) {
  QSqlDatabase db = mainDatabase();
  // Dropping the view makes the set-up's first query fail, and the exception reaches the caller.
  ExecuteWork(db, QStringLiteral("Drop View WKQ_KaimeBunseki3"));
  EXPECT_THROW(SetupBracketPlanner(), AnalysisDatabaseError);
}

}  // namespace
}  // namespace bv
