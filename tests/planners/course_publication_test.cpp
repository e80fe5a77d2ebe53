/*
 * Checks how the planners write their chosen bets into the shared course tables. Each test resets
 * the shared planner state and fills a PlannerRace with odds, candidate marks or win
 * announcements. It then runs Setup and PublishCourses on a planner model and reads back one bet
 * block's combination and odds cells and the course availability flags. The last test drives the
 * same publication through the free functions that reset the planners, enable the win buttons, set
 * up the win planner and publish, on a seven-starter race.
 */
#include <gtest/gtest.h>

#include "planners/planner_fixture.h"
#include "planners/planner_services.h"

using namespace bv;
using namespace bv::test;

namespace {

class CoursePublication : public ::testing::Test {
 protected:
  // The post time is cleared so the race carries none unless a test sets one.
  void SetUp() override {
    ResetSharedPlannerState();
    race.PostTime.clear();
  }
  // Pairs each of the 18 rows as "combination/odds" and skips rows where both cells are empty, so
  // an empty list means the course published nothing.
  static QStringList cells(int bet, int course) {
    QStringList out;
    for (int r = 0; r < 18; ++r) {
      const QString& c = CourseResultTable()[static_cast<size_t>(CourseCell(bet, course, r))];
      const QString& o = CourseResultTable()[static_cast<size_t>(CourseOddsCell(bet, course, r))];
      if (!c.isEmpty() || !o.isEmpty()) out << c + "/" + o;
    }
    return out;
  }
  // Availability is stored course-major with three bets per course, so bet 2 of course 1 is entry
  // 5; the tests expect -1 for courses left open and 0 for empty courses that the next Setup
  // disables.
  static qint16 available(int bet, int course) {
    return CourseAvailability()[static_cast<size_t>(course * 3 + bet)];
  }
  TempHome home;
  PlannerRace race;
};

}  // namespace

TEST_F(CoursePublication, QuinellaPublishesItsCoursesInDisplayOrderAndMarksEmptyOnes) {
  // ベーシック and マネージメント find 01-02 (4.0) and 03-04 (12.0); the floors of the
  // other courses exclude both.
  race.Odds.Quinella[static_cast<size_t>(HorseIndex(3, 4))] = 12.0f;
  // The published 3.3 and 9.9 below are 4.0 and 12.0 times 0.825, the factor the selection tests
  // use for composites.
  race.Odds.Quinella[static_cast<size_t>(HorseIndex(1, 2))] = 4.0f;
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  quinella.Setup();
  quinella.PublishCourses();
  EXPECT_EQ(cells(2, 1), QStringList({"01-02/3.3", "03-04/9.9"}));
  EXPECT_EQ(available(2, 1), -1);
  EXPECT_EQ(cells(2, 0), QStringList({"03-04/9.9"}));
  for (int c : {4, 6, 7}) {
    EXPECT_TRUE(cells(2, c).isEmpty()) << c;
    EXPECT_EQ(available(2, c), 0) << c;
  }
  // Courses 3 and 5 publish nothing yet keep -1, unlike 4, 6 and 7, so an empty course is not
  // always marked closed.
  for (int c : {3, 5}) {
    EXPECT_TRUE(cells(2, c).isEmpty());
    EXPECT_EQ(available(2, c), -1);
  }
  EXPECT_EQ(quinella.Display.T_Tousi, "10000");
  EXPECT_TRUE(cells(1, 1).isEmpty());  // other blocks untouched

  // The next set-up disables exactly the courses without bets.
  quinella.Setup();
  // The enabled flags follow the 0 marks of the previous publication, so only courses 4, 6 and 7
  // go false.
  EXPECT_EQ(quinella.Display.Option1.enabled,
            (std::array<bool, 8>{true, true, true, true, false, true, false, false}));
}

TEST_F(CoursePublication, BracketPublicationFollowsTheAccountsOddsOrder) {
  race.Odds.Bracket[static_cast<size_t>(BracketIndex(4, 4))] = 9.0f;
  race.Odds.Bracket[static_cast<size_t>(BracketIndex(1, 2))] = 12.0f;
  // The candidate list marks 1-2 first and 4-4 second for ベーシック.
  race.BracketMarks[static_cast<size_t>(BracketIndex(1, 2))][1] = 1;
  race.BracketMarks[static_cast<size_t>(BracketIndex(4, 4))][1] = 2;
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  bracket.Setup();
  bracket.PublishCourses();
  // 9.0 publishes as 7.4 (9.0 x 0.825 = 7.425) and comes before 1-2 at 9.9, although the marks
  // rank 1-2 first.
  EXPECT_EQ(cells(1, 1), QStringList({"4-4/7.4", "1-2/9.9"}));
  EXPECT_EQ(available(1, 1), -1);
  // Course 0 got no bet here, so it is marked 0.
  EXPECT_EQ(available(1, 0), 0);
  EXPECT_EQ(bracket.Display.T_Tousi, "10000");
}

TEST_F(CoursePublication, WinPublishesByTheFirstRowsExpectedOdds) {
  race.Registered = "2";
  race.AddAnnouncement("093000", {"1.88", "8.0"});  // expected odds 1.6 and 6.8
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  win.Setup();
  win.PublishCourses();
  // Courses 1, 2 and 6 end disabled, and courses 1 and 2 are checked empty below.
  EXPECT_EQ(win.Display.Option1.enabled,
            (std::array<bool, 8>{true, false, false, true, true, true, false, true}));
  EXPECT_EQ(cells(0, 0), QStringList({"02/6.8"}));
  EXPECT_TRUE(cells(0, 1).isEmpty());  // 1.6 is not above 1.6
  EXPECT_TRUE(cells(0, 2).isEmpty());
  EXPECT_EQ(cells(0, 4), QStringList({"02/6.8"}));
  EXPECT_EQ(cells(0, 5), QStringList({"02/6.8"}));  // the account of course 4, judged again
  EXPECT_EQ(cells(0, 7), QStringList({"02/6.8"}));
  // Unlike the quinella block, every win course keeps -1 here, the three disabled ones included.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(available(0, c), -1);

  // A horse below expected odds 1.0 first in a course closes courses 0-4 and 6 at once.
  BlankCourseTables();
  race.Series = WinOddsSeries();
  race.AddAnnouncement("093000", {"1.0", "8.0"});
  // Every course is re-enabled so that the second publication alone decides which ones close.
  win.Display.Option1.enabled.fill(true);
  win.PublishCourses();
  EXPECT_EQ(win.Display.Option1.enabled,
            (std::array<bool, 8>{false, false, false, false, false, false, false, true}));
  EXPECT_TRUE(cells(0, 0).isEmpty());  // published earlier in the pass, then emptied
  EXPECT_EQ(cells(0, 7), QStringList({"02/6.8"}));
}

TEST_F(CoursePublication, WinSteadyIsPublishedAboveItsOwnThreshold) {
  race.Registered = "2";
  race.SetCard(2);
  SteadyBracketPairs() = SteadyPairs{{"1-2"}, race.RaceKey};
  // The steady course publishes one horse when the first horse shows 1.88 and none at 1.8, so its
  // threshold lies between those two announced odds.
  for (const auto& [odds, published] : {std::pair{"1.88", true}, std::pair{"1.8", false}}) {
    BlankCourseTables();
    race.Series = WinOddsSeries();
    race.AddAnnouncement("093000", {odds, "8.0"});
    PlannerModel win(WinPlannerConfig(), &race.Sources);
    win.Setup();
    win.PublishCourses();
    EXPECT_EQ(win.Display.Option1.enabled[6], published) << odds;
    EXPECT_EQ(cells(0, 6).size(), published ? 1 : 0);
  }
}

TEST_F(CoursePublication, ASevenStarterRaceOfTheDriverPublishesOnlyTheWinBlock) {
  // The driver functions read the global planner sources, so the test swaps in its race's sources
  // and restores them straight after the calls.
  PlannerSources saved = plannerSources();
  plannerSources() = race.Sources;
  race.Starters = 7;
  race.Registered = "7";
  race.SetCard(7);
  race.AddAnnouncement("093000", {"3.0", "4.0", "6.0", "9.0", "12.0", "30.0", "45.0"});
  race.Odds.Bracket.fill(5.0f);
  CourseResultTable()[5] = "old";
  WinPlanner().Display.Option1.enabled.fill(false);

  ResetPlannersForRace();
  EnableWinCourseButtons();
  SetupWinPlanner();
  KekkaT();
  plannerSources() = saved;

  // The table holds 432 cells in three blocks of 144, one per bet with the win block first, so i /
  // 144 picks the block; after a seven-starter run only the win block may hold text.
  int filled[3] = {0, 0, 0};
  for (int i = 0; i < 432; ++i)
    if (!CourseResultTable()[static_cast<size_t>(i)].isEmpty()) ++filled[i / 144];
  EXPECT_GT(filled[0], 0);
  EXPECT_EQ(filled[1], 0);
  EXPECT_EQ(filled[2], 0);
  EXPECT_EQ(CourseResultTable()[static_cast<size_t>(CourseCell(0, 1, 0))], "01");
  EXPECT_EQ(BracketPlanner().Table[1][0].Kind, 9);  // blanked by the race choice
}
