#include <gtest/gtest.h>

#include <QLabel>

#include "planners/planner_inputs.h"
#include "shell/gui/form_registry.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/gui/main_window.h"
#include "support/temp_home.h"

using namespace bv;

TEST(PlannerInputsWindow, ResultAndPatternLabelsOfTheMainWindowReachThePlanners) {
  test::TempHome home;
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
