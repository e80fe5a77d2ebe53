/*
 * Checks that the default planner sources take their inputs from the running program: the main
 * window's result and pattern labels, and the odds display's tables and race card held in the
 * views state.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "planners/planner_inputs.h"
#include "planners/planner_model.h"
#include "views/view_services.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/gui/main_window.h"
#include "support/temp_home.h"

using namespace bv;

TEST(PlannerInputsWindow, ResultAndPatternLabelsOfTheMainWindowReachThePlanners) {
  test::TempHome home;
  // Restored at the end, so later tests see the sources as this test found them.
  const PlannerSources saved = plannerSources();
  {
    RP1010& main = MainWindow();
    main.L_Waku(1)->setText("3-5");
    main.L_WakuH(1)->setText("1,230");
    main.L_Tan(0)->setText("7番");
    main.L_PTN(5)->setText("出走パターン 12BC");
    const PlannerRaceResults r = ReadResults(plannerSources());
    EXPECT_EQ(r.Waku[1], "3-5");
    EXPECT_EQ(r.WakuH[1], "1,230");
    EXPECT_EQ(r.Tan[0], "7番");
    EXPECT_EQ(ReadPatternLabel(plannerSources()), "出走パターン 12BC");
  }
  forms::reset();
  EXPECT_TRUE(ReadResults(plannerSources()).Waku[1].isEmpty());  // the window is gone
  plannerSources() = saved;
}

// The win planner lists and buys from the odds display's tables of the race, and the
// ステディ courses find the horses of a bracket on the race card.
TEST(PlannerInputsWindow, TheOddsDisplayTablesAndTheRaceCardReachThePlanners) {
  // Cleared at the start and again at the end, so no other test's views state leaks in or out.
  resetViewsState();
  ViewsState& views = viewsState();
  views.odds.OddsTimes[0] = "093000";
  views.odds.OddsTimes[1] = "094000";
  views.odds.win(1, 3) = "5.2";
  views.odds.win(1, 4) = "取消";
  views.odds.win(1, 7) = "12.5";
  views.raceCard.rows[3].Bracket = "2";
  views.raceCard.rows[3].HorseNumber = "3";

  const WinOddsSeries series = ReadWinOddsSeries(plannerSources());
  EXPECT_EQ(series.OddsTimes[1], "094000");
  EXPECT_EQ(series.WinOddsByTime[1][3], "5.2");
  const RaceCardBrackets card = ReadRaceCard(plannerSources());
  EXPECT_EQ(card[3][0], "2");
  EXPECT_EQ(card[3][1], "3");

  PlannerModel win(WinPlannerConfig());
  win.WinOddsSnapshotIndex = 1;
  // Snapshot 1 is the 094000 announcement; horse 4's 取消 is not odds, so only horses 3 and 7
  // qualify.
  win.FilterCandidates(0);
  // CandidateCount holds the last filled index, so two candidates give 1.
  ASSERT_EQ(win.Candidates.CandidateCount, 1);
  EXPECT_EQ(win.Candidates.Entries[0].Combination, "03");
  EXPECT_EQ(win.Candidates.Entries[1].Combination, "07");
  resetViewsState();
}
