#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>

#include "autorun/end_of_day.h"
#include "autorun/gui/autorun_forms.h"
#include "autorun/gui/race_detail_window.h"
#include "autorun/gui/runner_window.h"
#include "runner_fixture.h"
#include "kit/gui/form_registry.h"
#include "platform/gui/dialog_messages.h"
#include "support/box_over_going_window.h"
#include "support/user_input.h"
#include "support/while_dialog_open.h"

namespace bv::test {
namespace {

class RaceDetailWindow : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    forms::reset();
    RegisterAutorunForms();
    startPast();
  }
  void TearDown() override {
    messages::setHandler(&messages);
    forms::reset();
    RunnerTest::TearDown();
  }
  RP7300* detail() { return qobject_cast<RP7300*>(forms::loaded(QStringLiteral("RP7300"))); }
  // With real boxes, the detail window of a race without tickets shown (not activated) on the
  // day's last race, whose next day cannot be had; `active` is then activated, and tickets
  // are chosen while the window is open.
  QPointer<RP7300> detailAtTheDaysEnd(QWidget* active = nullptr) {
    messages::setHandler(&dialogs);
    QFile::remove(paths::dayFilePath(QStringLiteral("20240526")));
    RunnerTableClick(0, 3, 4);
    const QPointer<RP7300> w = detail();
    if (w) WindowSystemActivates(active ? active : w.data());
    table(0).setText(kFirstTicketRow, 4, QStringLiteral("1-2:5.0:100"));
    runner().timerOn = {};  // the day's last race settled
    return w;
  }
  static QColor back(QTableWidget* grid, int row, int column) {
    return grid->item(row, column)->background().color();
  }
  DialogMessages dialogs;
};

TEST_F(RaceDetailWindow, ASettledRaceShowsItsHits) {
  table(0).setText(8, 3, QStringLiteral("05:3.3:1000"));
  table(0).setText(9, 3, QStringLiteral("07:8.1:200"));
  table(0).setText(28, 3, QStringLiteral("05:3.4"));
  RunnerTableClick(0, 8, 3);
  RP7300* w = detail();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("東京(3回11日) 1レースの明細"));
  EXPECT_EQ(w->Label2(0)->text(), QStringLiteral("レース出走時間　：10:00"));
  EXPECT_EQ(w->Label2(1)->text(), QStringLiteral("買目選出時間　　：09:45"));
  EXPECT_EQ(w->Frame1->title(), QStringLiteral("選択されているコース：枠連　ビクトリー"));
  QTableWidget* grid = w->MSFx;
  EXPECT_EQ(grid->rowCount(), 21);
  EXPECT_TRUE(grid->isRowHidden(1));
  EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("馬券"));
  EXPECT_EQ(back(grid, 2, 5), QColor(157, 123, 29));
  EXPECT_EQ(grid->item(3, 2)->text(), QStringLiteral("05"));
  EXPECT_EQ(grid->item(3, 3)->text(), QStringLiteral("1000"));
  EXPECT_EQ(grid->item(3, 4)->text(), QStringLiteral("3.3"));
  EXPECT_EQ(grid->item(3, 5)->text(), QStringLiteral("3400"));
  EXPECT_EQ(back(grid, 3, 2), QColor(128, 255, 128));
  EXPECT_TRUE(grid->item(4, 5)->text().isEmpty());
  EXPECT_FALSE(w->Combo3(1)->isEnabled());
  EXPECT_FALSE(w->Command1(0)->isEnabled());
  EXPECT_TRUE(w->detail().Text1.contains(QStringLiteral(" 6>05:3.3:1000")));
}

TEST_F(RaceDetailWindow, ARaceWithoutTicketsTakesANewCourse) {
  RunnerTableClick(1, 3, 7);
  RP7300* w = detail();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Combo3(1)->isEnabled());
  EXPECT_TRUE(w->Command1(0)->isEnabled());
  for (int row = 3; row <= 20; ++row) EXPECT_TRUE(w->MSFx->item(row, 2)->text().isEmpty());
  w->Combo3(1)->setEditText(QStringLiteral("馬連：ｼﾞｬｯｸﾎﾟｯﾄｺｰｽ"));
  w->Command1(0)->click();
  EXPECT_EQ(table(1).text(kCourseCodeRow, 7), QStringLiteral("25"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(detail(), nullptr);
}

TEST_F(RaceDetailWindow, ApplyIsRefusedOnceTicketsAreChosen) {
  RunnerTableClick(0, 3, 4);
  RP7300* w = detail();
  ASSERT_NE(w, nullptr);
  table(0).setText(8, 4, QStringLiteral("1-2:5.0:100"));  // chosen while the window is open
  w->Command1(0)->click();
  EXPECT_EQ(messages.texts().value(0), QStringLiteral("すでに買目が選出されています"));
  EXPECT_EQ(table(0).text(kCourseCodeRow, 4), QStringLiteral("13"));
  // Without touching the box the design text's code is written.
  RunnerTableClick(0, 3, 5);
  table(0).setText(kCourseCodeRow, 5, QStringLiteral("02"));
  detail()->Command1(0)->click();
  EXPECT_EQ(table(0).text(kCourseCodeRow, 5), QStringLiteral("13"));
}

TEST_F(RaceDetailWindow, ARaceShownAgainBeforeTheClosedWindowHasGoneStaysShown) {
  RunnerTableClick(1, 3, 7);
  const QPointer<RP7300> closed = detail();
  ASSERT_FALSE(closed.isNull());
  closed->Command1(1)->click();  // closes without applying: the window goes once the click is done
  RunnerTableClick(1, 3, 8);
  const QPointer<RP7300> shown = detail();
  ASSERT_FALSE(shown.isNull());
  EXPECT_NE(shown, closed);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(detail(), shown);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->windowTitle(), QStringLiteral("京都(2回7日) 6レースの明細"));
}

// The window closed by its close box goes as its buttons make it go: a race without tickets
// shown next gets a window of its own, not the last race's with its course box and apply
// disabled.
TEST_F(RaceDetailWindow, ClosedByItsCloseBoxItGoesAndTheNextRaceGetsAWindowOfItsOwn) {
  table(0).setText(8, 3, QStringLiteral("05:3.3:1000"));
  RunnerTableClick(0, 8, 3);  // a race with its tickets: no course change
  const QPointer<RP7300> closed = detail();
  ASSERT_FALSE(closed.isNull());
  ASSERT_FALSE(closed->Combo3(1)->isEnabled());
  UserClosesWindow(closed);
  RunnerTableClick(1, 3, 7);  // a race without tickets
  RP7300* shown = detail();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown, closed.data());
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->windowTitle(), QStringLiteral("京都(2回7日) 5レースの明細"));
  EXPECT_TRUE(shown->Combo3(1)->isEnabled());
  EXPECT_TRUE(shown->Command1(0)->isEnabled());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
  EXPECT_EQ(detail(), shown);
}

// The box "すでに買目が選出されています" waits over the window when the simulated day ends (the
// runner's step runs while a box waits: a box is no work), the user answers はい to the next
// day, whose file cannot be had, and the run ends, unloading its windows: the box stays in
// front and its own button answers it; the window goes once it has been answered.
TEST_F(RaceDetailWindow, TheRunEndedUnderItsBoxLeavesTheBoxToItsButtons) {
  const QPointer<RP7300> w = detailAtTheDaysEnd();
  ASSERT_FALSE(w.isNull());
  QString said, asked;
  const bool opened = WhileModalOpen<QMessageBox>(
      [&](QMessageBox& box) {
        said = box.text();
        EXPECT_EQ(box.parentWidget(), w.data());
        WhileModalOpen<QMessageBox>(
            [&](QMessageBox& question) {
              asked = question.text();
              UserClicksOnWindow(question.button(QMessageBox::Yes));
            },
            [] { EndOfDayCheck(); });
        EXPECT_FALSE(autoRun().runner.loaded);  // the run has ended
        EXPECT_EQ(detail(), nullptr);
        AnswerTheBoxOverAGoingWindow(box, w, QMessageBox::Ok);
      },
      [&] { UserClicksOnWindow(w->Command1(0)); });
  messages::setHandler(&messages);
  EXPECT_TRUE(opened);
  EXPECT_EQ(said, QStringLiteral("すでに買目が選出されています"));
  EXPECT_TRUE(asked.endsWith(QStringLiteral("同一条件で翌日もシミュレーションを行いますか？")));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

// The window is shown without being activated, and the click on its apply button does not
// activate it (an X server without a window manager): the box "すでに買目が選出されています" belongs
// to the runner's window, active at the click. The simulated day ends under the box, the
// user answers はい to the next day, whose file cannot be had, and the run ends, unloading the
// detail window and the runner's: neither is freed under the box, which waits in the detail
// window's handler; the box's own button answers it, and both go after.
TEST_F(RaceDetailWindow, ItsBoxInTheRunnersWindowOutlivesTheRunsEnd) {
  const QPointer<QWidget> runnerWindow = forms::loaded(QStringLiteral("RP7200"));
  ASSERT_FALSE(runnerWindow.isNull());
  runnerWindow->show();
  const QPointer<RP7300> w = detailAtTheDaysEnd(runnerWindow);
  ASSERT_FALSE(w.isNull());
  QString said;
  const bool opened = WhileModalOpen<QMessageBox>(
      [&](QMessageBox& box) {
        said = box.text();
        EXPECT_EQ(box.parentWidget(), runnerWindow.data());
        WhileModalOpen<QMessageBox>(
            [&](QMessageBox& question) { UserClicksOnWindow(question.button(QMessageBox::Yes)); },
            [] { EndOfDayCheck(); });
        EXPECT_FALSE(autoRun().runner.loaded);  // the run has ended
        EXPECT_EQ(detail(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(runnerWindow.isNull());
        AnswerTheBoxOverAGoingWindow(box, w, QMessageBox::Ok);
      },
      [&] { UserClicksOnWindow(w->Command1(0)); });
  messages::setHandler(&messages);
  EXPECT_TRUE(opened);
  EXPECT_EQ(said, QStringLiteral("すでに買目が選出されています"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(runnerWindow.isNull());
}

TEST(RaceDetail, PayoutIsTheSinglePrecisionProduct) {
  EXPECT_EQ(DetailPayoutText(QStringLiteral("3.4"), QStringLiteral("1000")), QStringLiteral("3400"));
  EXPECT_EQ(DetailPayoutText(QStringLiteral("12.4"), QStringLiteral("300")), QStringLiteral("3720"));
  EXPECT_EQ(DetailPayoutText(QStringLiteral("3.5"), QString()), QStringLiteral("0"));
  RaceDetail d;
  FillRaceDetail(d, QStringLiteral("T;1;2;3;"));
  FillRaceDetail(d, QStringLiteral("U;"));
  EXPECT_EQ(d.Text1, QStringLiteral("Text1 0>T 1>1 2>2 3>3 0>U"));
  EXPECT_TRUE(d.courseEnabled);
}

}  // namespace
}  // namespace bv::test
