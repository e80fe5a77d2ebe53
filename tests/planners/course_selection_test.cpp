/*
 * Checks how each planner picks the bets of one course. A fixture fills a PlannerRace with bracket
 * or quinella odds, bracket candidate marks, starred pairs, a card and win announcements, then
 * runs Setup and SelectCourseBets on a planner model. It reads back the combinations left in the
 * model's first account. The cases trace the stop, skip and rotating-sum rules of the bracket and
 * quinella courses, the 18-row cap, and the steady pairs that planners share under one race key.
 * They also trace how the win planner chooses an announcement and applies each course's odds rule.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "planners/planner_fixture.h"

using namespace bv;
using namespace bv::test;

namespace {

class CourseSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedPlannerState();
  }
  // Reads only the first RowCount rows of account 0, so rows beyond the count left by an earlier
  // run are ignored.
  QStringList taken(const PlannerModel& m) {
    QStringList out;
    for (int i = 0; i < m.Accounts[0].RowCount; ++i) out << m.Accounts[0].Rows[static_cast<size_t>(i)].Combination;
    return out;
  }
  // With the default course of -1, the pair gets odds but is marked as a candidate of no course.
  void bracketOdds(int a, int b, float odds, int course = -1) {
    const auto k = static_cast<size_t>(BracketIndex(a, b));
    race.Odds.Bracket[k] = odds;
    if (course >= 0) race.BracketMarks[k][static_cast<size_t>(course)] = 1;
  }
  void quinellaOdds(int i, int j, float odds) {
    race.Odds.Quinella[static_cast<size_t>(HorseIndex(i, j))] = odds;
  }
  // Each call runs Setup before selecting, which lets one model be run repeatedly within a test.
  QStringList run(PlannerModel& m, int course) {
    m.Setup();
    m.SelectCourseBets(course);
    return taken(m);
  }
  TempHome home;
  PlannerRace race;
};

}  // namespace

TEST_F(CourseSelection, BracketStopRuleEndsAtTheFirstFailingCandidate) {
  bracketOdds(1, 1, 2.0f, 0);
  bracketOdds(1, 2, 9.0f, 0);
  bracketOdds(1, 3, 12.0f);  // no mark for the course
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  EXPECT_TRUE(run(bracket, 0).isEmpty());  // 2.0 x 0.825 = 1.65 < 1.85 ends the walk

  // Clearing mark 0 drops 1-1 from course 0, so the walk starts at 1-2 (9.0 x 0.825 = 7.425); 1-3,
  // being unmarked, is never a candidate.
  race.BracketMarks[0][0] = 0;
  EXPECT_EQ(run(bracket, 0), QStringList({"1-2"}));

  // A composite equal to its threshold passes; the next lower odds do not.
  const float exact = 2.242424249649048f;
  // All marks are cleared, so 2-2 is the only candidate of course 0.
  race.BracketMarks = {};
  bracketOdds(2, 2, exact, 0);
  EXPECT_EQ(run(bracket, 0), QStringList({"2-2"}));
  bracketOdds(2, 2, std::nextafter(exact, 0.0f), 0);
  EXPECT_TRUE(run(bracket, 0).isEmpty());
}

TEST_F(CourseSelection, ManagementTakesInTurnAndPassesOverWhatFailsBothSums) {
  bracketOdds(1, 1, 4.0f, 2);
  bracketOdds(1, 2, 4.0f, 2);
  bracketOdds(1, 3, 3.0f, 2);   // fails both sums, passed over
  bracketOdds(1, 4, 20.0f, 2);  // passes the first sum again
  bracketOdds(1, 5, 5.0f, 2);
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  // The exchange sort puts 1-2 before 1-1 (both 4.0) while moving 1-3 forward.
  EXPECT_EQ(run(bracket, 2), QStringList({"1-2", "1-1", "1-4"}));
  // The bracket 三色財神 and every self-select course pick nothing by rule.
  bracketOdds(1, 1, 4.0f, 3);
  EXPECT_TRUE(run(bracket, 3).isEmpty());
  // Course 1 is selected without a fresh Setup and also takes nothing, since every mark sits on
  // courses 2 and 3.
  bracket.SelectCourseBets(1);
  EXPECT_TRUE(taken(bracket).isEmpty());
  // Course 5 keeps a row added by hand through AddRow, and running it sets Picture2Visible.
  AddRow(bracket, "1-1", 1, 1, 4.0f);
  bracket.RunPlannerCourse(5);
  EXPECT_EQ(taken(bracket), QStringList({"1-1"}));
  EXPECT_TRUE(bracket.Display.Picture2Visible);
}

TEST_F(CourseSelection, BracketSteadyTakesTheFirstFiveStarredPairsAndRemembersThem) {
  for (int a = 1; a <= 8; ++a)
    for (int b = a; b <= 8; ++b) bracketOdds(a, b, 50.0f);
  // Course 6 takes the first five starred pairs, 8-8 through 7-8; the account lists 1-2 first and
  // 8-8 last, while the remembered pairs keep star order and the race key.
  race.StarRows({"8-8", "1-2", "3-4", "5-6", "7-8", "1-1", "2-2"});
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  EXPECT_EQ(run(bracket, 6), QStringList({"1-2", "3-4", "5-6", "7-8", "8-8"}));
  EXPECT_EQ(SteadyBracketPairs().Pairs, QStringList({"8-8", "1-2", "3-4", "5-6", "7-8"}));
  EXPECT_EQ(SteadyBracketPairs().RaceKey, race.RaceKey);
  EXPECT_EQ(run(bracket, 7).size(), 7);  // ジャックポット walks every starred pair

  // Without stars, course 6 takes nothing and also clears the remembered pairs.
  race.StarRows({});
  EXPECT_TRUE(run(bracket, 6).isEmpty());
  EXPECT_TRUE(SteadyBracketPairs().Pairs.isEmpty());
}

TEST_F(CourseSelection, StarredPairsWithoutOddsAreNeverTaken) {
  // 1-1 makes the sum 0.606; a pair without odds (-3) adds -0.404 and would pass 1.5.
  bracketOdds(1, 1, 2.0f);
  race.StarRows({"1-1", "2-2", "3-3"});
  bracketOdds(3, 3, 0.0f);
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  EXPECT_EQ(run(bracket, 6), QStringList({"1-1"}));
  EXPECT_EQ(SteadyBracketPairs().Pairs, QStringList({"1-1"}));
}

TEST_F(CourseSelection, QuinellaFloorsAndSentinels) {
  quinellaOdds(1, 2, 7.0f);
  quinellaOdds(1, 3, 7.1f);
  quinellaOdds(2, 3, 15.7f);
  quinellaOdds(2, 4, 15.8f);
  quinellaOdds(3, 4, -1.0f);  // scratched
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  EXPECT_EQ(run(quinella, 0), QStringList({"01-03", "02-03", "02-04"}));  // 7.0 is not above 7
  EXPECT_EQ(run(quinella, 4), QStringList({"02-04"}));  // 15.8 x 0.825 = 13.035
  // Whatever courses 1, 2, 3 and 7 take, the scratched pair at -1 is never among them.
  for (int c : {1, 2, 3, 7})
    for (const QString& combination : run(quinella, c)) EXPECT_NE(combination, "03-04");
}

TEST_F(CourseSelection, QuinellaThreeSumRotatesItsPointer) {
  quinellaOdds(1, 2, 5.0f);
  quinellaOdds(1, 3, 5.0f);
  quinellaOdds(1, 4, 5.0f);
  quinellaOdds(1, 5, 5.0f);   // fails all three sums
  quinellaOdds(1, 6, 40.0f);  // passes the first sum again
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  // The walk does not end at 1-5: it passes 1-5 over and starts again at the first sum for 1-6.
  EXPECT_EQ(run(quinella, 3), QStringList({"01-02", "01-03", "01-04", "01-06"}));
}

TEST_F(CourseSelection, AtMostEighteenRowsAreCountedAndCopied) {
  // This offers 33 pairs, 902 to 918 for horse 1 and 953 to 968 for horse 2; the account keeps the
  // 17 pairs of horse 1, then 02-03 at 953, the lowest of horse 2.
  for (int j = 2; j <= 18; ++j) quinellaOdds(1, j, 900.0f + j);
  for (int j = 3; j <= 18; ++j) quinellaOdds(2, j, 950.0f + j);
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  const QStringList rows = run(quinella, 1);
  EXPECT_EQ(rows.size(), 18);
  EXPECT_EQ(rows.first(), "01-02");
  EXPECT_EQ(rows.last(), "02-03");
}

TEST_F(CourseSelection, SteadyPairsLeadTheQuinellaAndWinCoursesOfTheSameRaceOnly) {
  race.SetCard(12);  // horses 1-4 in brackets 1-4, 5 and 6 in bracket 5
  race.Registered = "12";
  bracketOdds(1, 5, 20.0f);
  race.StarRows({"1-5"});
  quinellaOdds(1, 5, 8.0f);
  quinellaOdds(1, 6, 30.0f);
  quinellaOdds(2, 5, 3.0f);  // not of the steady pairs
  race.AddAnnouncement("093000", {"4.0", "9.0", "9.0", "9.0", "6.0", "12.0"});
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  // The bracket course runs first because it records 1-5 as a steady pair. The quinella and win
  // courses then read it as horses 1, 5 and 6 of brackets 1 and 5, so they take 01-05 and 01-06
  // but not 02-05 at 3.0.
  EXPECT_EQ(run(bracket, 6), QStringList({"1-5"}));
  EXPECT_EQ(run(quinella, 6), QStringList({"01-05", "01-06"}));
  EXPECT_EQ(run(win, 6), QStringList({"1", "5", "6"}));

  // The next race (7 starters: the win planner alone) does not inherit them.
  race.RaceKey = "2026121205012";
  EXPECT_TRUE(run(quinella, 6).isEmpty());
  EXPECT_TRUE(run(win, 6).isEmpty());
}

TEST_F(CourseSelection, WinCoursesReadTheAnnouncementTenMinutesBeforePost) {
  const QStringList odds = {"2.0", "5.0"};
  race.Registered = "2";
  // Each case gives the announcement times, the post time and the snapshot index the win planner
  // should settle on; a missing or unreadable post time gives 3, the last of the four
  // announcements.
  const struct {
    QStringList times;
    QString post;
    int index;
  } cases[] = {
      {{"090500", "093000", "152000", "152800"}, "15:35:00", 2},
      {{"093000", "152000", "152800"}, "15:35:00", 2},
      {{"090500", "093000", "152000", "152800"}, "", 3},
      {{"090500", "093000", "152000", "152800"}, "not a time", 3},
  };
  for (const auto& c : cases) {
    race.Series = WinOddsSeries();
    for (const QString& t : c.times) race.AddAnnouncement(t, odds);
    race.PostTime = c.post;
    PlannerModel win(WinPlannerConfig(), &race.Sources);
    win.Setup();
    win.SelectCourseBets(1);
    EXPECT_EQ(win.WinOddsSnapshotIndex, c.index) << c.post.toStdString();
  }
  // With no announcements at all, a preset index of 4 is brought back to 0 and course 1 takes
  // nothing.
  race.Series = WinOddsSeries();
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  win.WinOddsSnapshotIndex = 4;
  EXPECT_TRUE(run(win, 1).isEmpty());
  EXPECT_EQ(win.WinOddsSnapshotIndex, 0);
}

TEST_F(CourseSelection, WinRulesByCourse) {
  // Without a post time the planner reads the last announcement, which here is the only one.
  race.PostTime.clear();
  const struct {
    int course;
    QStringList odds;
    QStringList taken;
  } cases[] = {
      {2, {"1.1", "3.0", "5.0"}, {"1"}},               // the favourite always passes
      {0, {"2.0", "3.5", "3.6", "8.0"}, {"3", "4"}},  // above 3.5 only
      {4, {"2.0", "7.3", "7.4"}, {"3"}},
      {7, {"30.0", "25.0", "20.0", "10.0", "5.0"}, {"3", "2", "1"}},
      {1, {"abc", "取消", "   ", "3.0"}, {"4"}},
  };
  // Course 7 lists horses 3, 2 and 1 in rising odds (20, 25, 30) and leaves out 10.0 and 5.0;
  // course 1 skips the three unreadable entries and takes horse 4 at 3.0.
  for (const auto& c : cases) {
    race.Series = WinOddsSeries();
    race.AddAnnouncement("093000", c.odds);
    // The registered count follows the number of announced odds, so every horse of the case is
    // counted.
    race.Registered = QString::number(c.odds.size());
    PlannerModel win(WinPlannerConfig(), &race.Sources);
    EXPECT_EQ(run(win, c.course), c.taken) << c.course;
  }
  // The registered count is kept to 0..18.
  race.Series = WinOddsSeries();
  race.AddAnnouncement("093000", {"3.0"});
  // 25 is cut to 18, so horse 1 still counts; -4 is raised to 0, so no horse does and row 0 stays
  // of kind 0.
  race.Registered = "25";
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  EXPECT_EQ(run(win, 1), QStringList({"1"}));
  race.Registered = "-4";
  EXPECT_TRUE(run(win, 1).isEmpty());
  EXPECT_EQ(win.Accounts[0].Rows[0].Kind, 0);
}
