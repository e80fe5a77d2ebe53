// The main window's work in flight as the user meets it: EXIT does what its cursor says
// whatever work runs, a timer's step waits for a menu action as a whole, and no wait
// cursor stays once a race's choice has ended, however it ended.
#include <QApplication>
#include <QTimer>

#include "../betting/standin_fixture.h"
#include "analysis/snapshots/work_tables.h"
#include "autorun/analysis_child.h"
#include "autorun/autorun_session.h"
#include "kit/gui/twips.h"
#include "platform/step_after_work.h"
#include "platform/work_scope.h"
#include "one_trio_bet.h"
#include "race_day_fixture.h"
#include "support/program_end.h"
#include "support/user_input.h"

using namespace bv;
using namespace bv::test;

namespace {

// The automatic run's windows: `onWait` runs as the analysis child's wait begins.
class WaitingRunnerWindows : public AutoRunWindows {
 public:
  std::function<void()> onWait;
  void refresh() override {}
  void unload(const QString&) override {}
  void setMenuButtonVisible(bool) override {}
  void enableMainLists() override {}
  void disableMainLists() override {
    if (onWait) onWait();
  }
  void showMainWindow() override {}
  void showRaceDetail(const QString&) override {}
};

class WorkInFlight : public RaceSelection {
 protected:
  WorkInFlight() { EXPECT_TRUE(standin.listen()); }
  void SetUp() override {
    RaceSelection::SetUp();
    UseStandin(standin, home);
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override {
    autorun::setWindows(nullptr);
    autorun::setChildExecutable(QString());
    LeaveStandin();
    RaceSelection::TearDown();
    QApplication::setQuitOnLastWindowClosed(true);
  }

  // The main window at its designed size, as the start shows it, with the venue chosen.
  RP1010& shownVenue() {
    RP1010& main = openVenue(dayLines());
    placeWindowTwips(&main, 0, 0, main.outerWidthTwips(), RP1010::kOuterHeightTwips);
    main.show();
    return main;
  }

  // The trio window's purchase of one bet on race 11 of today.
  static void buyOneTrioBet() { test::OneTrioBet(kDate).buy(); }

  standin::BettingStandin standin{loopbackTls().serverConfiguration};
  WaitingRunnerWindows runnerWindows;
};

}  // namespace

// EXIT pressed during a race's choice, the analysis child's wait and a purchase: its cursor
// is the normal one, and the program ends once the work is done; had its cursor been the
// wait cursor, nothing would have changed.
TEST_F(WorkInFlight, ExitDoesWhatItsCursorSaysWhateverWorkRuns) {
  struct Case {
    const char* work;
    std::function<void(RP1010&, const std::function<void()>& press)> run;
  };
  const Case cases[] = {
      {"a race's choice",
       [this](RP1010& main, const std::function<void()>& press) {
         steps.duringSetUp = press;
         chooseRace(main, QStringLiteral("11R"));
       }},
      {"the analysis child's wait",
       [this](RP1010&, const std::function<void()>& press) {
         autorun::setChildExecutable(QStringLiteral("/bin/true"));
         runnerWindows.onWait = press;
         autorun::setWindows(&runnerWindows);
         RunAnalysisChild({3, 1, 11, QStringLiteral("20240525")});
       }},
      {"a purchase",
       [this](RP1010&, const std::function<void()>& press) {
         standin.setKeeper([press](const standin::Ledger&) {
           press();
           return true;
         });
         buyOneTrioBet();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.work);
    RP1010& main = shownVenue();
    Qt::CursorShape shape = Qt::BlankCursor;
    bool pressed = false;
    c.run(main, [&] {
      ASSERT_TRUE(work::running());
      shape = main.Image1(15)->cursor().shape();
      UserClicksOnWindow(main.Image1(15));
      pressed = true;
    });
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(runState().programEnding);  // never in the middle of the work
    if (shape == Qt::WaitCursor) {
      EXPECT_FALSE(ProgramEndsInEventLoop());
    } else {
      EXPECT_EQ(shape, Qt::ArrowCursor);
      EXPECT_TRUE(ProgramEndsInEventLoop());
    }
    TearDown();
    SetUp();
  }
}

namespace {

// The program's message boxes as the user meets them: each lets events through while it is
// open (its own event loop), then takes the scripted answer.
class BoxesWithTheirLoop : public ScriptedMessages {
 public:
  bool open = false;
  MsgAnswer show(const MessageRequest& request) override {
    open = true;
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    open = false;
    return ScriptedMessages::show(request);
  }
};

}  // namespace

// A timer's step asked for during the download of 結果読込 waits for the menu action as a
// whole: it runs neither inside the action's message that the results are not out yet nor
// while the busy flag is held, and once the action has ended it runs.
TEST_F(WorkInFlight, AStepAskedDuringAMenuActionsDownloadRunsAfterTheAction) {
  RP1010& main = shownVenue();
  chooseRace(main, QStringLiteral("11R"));
  BoxesWithTheirLoop boxes;
  StepAfterWork tick;
  bool ran = false;
  bool ranInsideTheBox = false;
  bool ranWhileBusy = false;
  bool actionEnded = false;
  onDownload = [&](int, const QString&) {  // brings no payout line
    const WorkScope download;
    tick.run([&] {
      ran = true;
      ranInsideTheBox = boxes.open;
      ranWhileBusy = runState().busyFlag;
      EXPECT_TRUE(actionEnded);
    });
  };
  main.Image1(25)->show();
  Image1_Click(main, 25);
  actionEnded = true;
  ASSERT_EQ(boxes.texts().size(), 1);
  EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("このレースの払戻金データはまだ発表されていません。")));
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(ranInsideTheBox);
  EXPECT_FALSE(ranWhileBusy);
}

namespace {

// The analyses, whose snapshot fails on the analysis database.
class FailingSnapshot : public RecordedSteps {
 public:
  void showSnapshot(int) override { throw AnalysisDatabaseError(QStringLiteral("disk I/O error")); }
};

}  // namespace

// The analysis database fails as a race's snapshot is read: the race is not analysed, and
// once the choice has ended no wait cursor is left anywhere.
TEST_F(WorkInFlight, NoWaitCursorStaysAfterTheAnalysisDatabaseFailedDuringARacesChoice) {
  FailingSnapshot failing;
  setAnalysisSteps(&failing);
  RP1010& main = shownVenue();
  chooseRace(main, QStringLiteral("11R"));
  EXPECT_EQ(messages.texts().last(), QStringLiteral("分析データベースの処理に失敗しました。このレースは分析されていません。"));
  QCoreApplication::processEvents();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(main.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(main.List3->cursor().shape(), Qt::ArrowCursor);
  setAnalysisSteps(&steps);
}

// The main window's busy flag is held only inside work: at every download and analysis step
// of the date's, venue's and race's choices and of the menu's downloads, a busy flag set
// means work runs, and none is left set after them.
TEST_F(WorkInFlight, TheBusyFlagIsSetOnlyInsideWork) {
  int busyOutsideWork = 0;
  const auto look = [&] {
    if (runState().busyFlag && !work::running()) ++busyOutsideWork;
  };
  onDownload = [&](int, const QString&) { look(); };
  steps.duringSetUp = look;
  RP1010& main = shownVenue();
  chooseRace(main, QStringLiteral("11R"));
  main.Image1(25)->show();
  Image1_Click(main, 25);  // 結果読込
  Image1_Click(main, 26);  // オッズ読込 of the race
  main.List3->setCurrentRow(-1);
  messages.answer(MsgAnswer::Yes);
  Image1_Click(main, 26);  // of the venue
  main.List2->setCurrentRow(-1);
  messages.answer(MsgAnswer::Yes);
  Image1_Click(main, 26);  // of the date
  Image1_Click(main, 14);  // 年間データ
  EXPECT_GE(downloads.size(), 5);
  EXPECT_EQ(busyOutsideWork, 0);
  EXPECT_FALSE(runState().busyFlag);
  EXPECT_FALSE(work::running());
}
