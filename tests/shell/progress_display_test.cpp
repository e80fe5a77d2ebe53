// The progress display's steps, texts and placement, seen through a recording view.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>

#include "run/progress_display.h"
#include "run/run_state.h"

using namespace bv;

namespace {

// Records the order of move, present, clearTopmost and hide calls as text so tests compare
// sequences; showState is not recorded, so the texts and the bar are read from progress::state().
class RecordingView : public ProgressView {
 public:
  bool shown = false;
  bool topmost = true;
  QStringList calls;
  void moveToTwips(int top, int left) override { calls << QStringLiteral("move %1 %2").arg(top).arg(left); }
  void showState(const ProgressState&) override {}
  void present() override {
    shown = true;
    calls << QStringLiteral("present");
  }
  void clearTopmost() override {
    topmost = false;
    calls << QStringLiteral("clearTopmost");
  }
  void hide() override {
    shown = false;
    calls << QStringLiteral("hide");
  }
};

// Each test starts from a reset run state and progress state with this view attached; TearDown
// detaches it so the display keeps no pointer to the view once the fixture is gone.
struct Progress : ::testing::Test {
  RecordingView view;
  void SetUp() override {
    resetRunState();
    progress::reset();
    progress::setView(&view);
  }
  void TearDown() override { progress::setView(nullptr); }
  const ProgressState& state() const { return progress::state(); }
};

}  // namespace

TEST_F(Progress, LargeStepSizesTheBarOnly) {
  ShowProgress(150, QStringLiteral("a"), QStringLiteral("b"), -1, -1);
  EXPECT_EQ(state().barMax, 150);
  EXPECT_EQ(state().barValue, 0);
  EXPECT_FALSE(view.shown);
  EXPECT_EQ(state().label1, QStringLiteral("a"));
  EXPECT_EQ(state().label2, QStringLiteral("b"));
}

TEST_F(Progress, SmallStepAdvancesButNeverPastTheMaximum) {
  ShowProgress(80, QString(), QString(), -1, -1);
  EXPECT_EQ(state().barValue, 80);
  // From 80 of 100, a step of 30 would reach 110, so the value stays 80; the step of 20 below
  // reaches exactly 100 and is taken.
  ShowProgress(30, QStringLiteral("5/12"), QStringLiteral("通信中"), -1, -1);
  EXPECT_EQ(state().barValue, 80);
  EXPECT_TRUE(view.shown);
  EXPECT_EQ(state().label1, QStringLiteral("5/12"));
  ShowProgress(20, QString(), QStringLiteral("x"), -1, -1);
  EXPECT_EQ(state().barValue, 100);
}

TEST_F(Progress, EmptyFirstTextHidesLabel1AndStillWritesLabel2) {
  ShowProgress(1, QString(), QStringLiteral("データ読み込み中"), -1, -1);
  EXPECT_FALSE(state().label1Visible);
  EXPECT_EQ(state().label2, QStringLiteral("データ読み込み中"));
  ShowProgress(1, QStringLiteral("x"), QString(), -1, -1);
  EXPECT_TRUE(state().label1Visible);
}

TEST_F(Progress, ZeroOrNegativeStepPutsTheWindowAway) {
  // Both iterations share one fixture: after the first, 150 and 50 resize and advance the bar
  // again from the reset 100 and 0.
  for (int step : {0, -1}) {
    // Started so the test sees putting away stop it; the calls are cleared just before the step so
    // that only the put-away's own calls, in order, remain.
    progress::pollTimer().start();
    ShowProgress(150, QString(), QString(), -1, -1);
    ShowProgress(50, QString(), QString(), -1, -1);
    view.calls.clear();
    ShowProgress(step, QString(), QString(), -1, -1);
    EXPECT_EQ(state().barMax, 100) << step;
    EXPECT_EQ(state().barValue, 0) << step;
    EXPECT_FALSE(view.shown) << step;
    EXPECT_FALSE(progress::pollTimer().isActive()) << step;
    EXPECT_EQ(view.calls, (QStringList{QStringLiteral("clearTopmost"), QStringLiteral("hide")}));
  }
}

TEST_F(Progress, MovesOnlyWhenBothPositionsAreGiven) {
  ShowProgress(1, QString(), QString(), 3000, 1200);
  // A -1 in either position leaves the window where it is.
  ShowProgress(1, QString(), QString(), -1, 1200);
  ShowProgress(1, QString(), QString(), 3000, -1);
  EXPECT_EQ(view.calls.filter(QStringLiteral("move")), QStringList{QStringLiteral("move 3000 1200")});
}

TEST_F(Progress, AutomaticRunChangesNothing) {
  runState().autoRunFlag = true;
  // Positions 0, 0 are not -1, yet with the automatic run flag set even the move is skipped.
  ShowProgress(30, QStringLiteral("a"), QStringLiteral("b"), 0, 0);
  ShowProgress(0, QString(), QString(), -1, -1);
  EXPECT_TRUE(view.calls.isEmpty());
  EXPECT_EQ(state().label2, QString());
  EXPECT_EQ(state().barValue, 0);
}
