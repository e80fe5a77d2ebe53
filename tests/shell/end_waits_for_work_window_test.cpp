// The program's end waits for the work in flight: the main window closed by the user during
// a purchase (against the stand-in betting service), a deposit or the automatic run's
// analysis child ends the program only once that work is done, its messages shown and its
// records written as without the close; an end carried out so is not carried out again
// at a later race choice; a window closed by the user after the end was asked is closed
// before it; and EXIT's cursor says what EXIT does while the deposit dialog is shown,
// minimized or not.
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "../betting/standin_fixture.h"
#include "one_trio_bet.h"
#include "shell_window_fixture.h"
#include "autorun/analysis_child.h"
#include "autorun/autorun_session.h"
#include "betting/betting_exchange.h"
#include "betting/deposit.h"
#include "handover/purchase_journal.h"
#include "kit/gui/twips.h"
#include "platform/app_paths.h"
#include "platform/step_after_work.h"
#include "platform/work_scope.h"
#include "run/busy_span.h"
#include "support/program_end.h"
#include "support/user_input.h"

using namespace bv;

namespace {

const QString kToday = QStringLiteral("20240526");

class EndWaitsForWork : public test::ShellWindows {
 protected:
  void SetUp() override {
    test::ShellWindows::SetUp();
    clock::setFixed(QDateTime(QDate(2024, 5, 26), QTime(10, 0)));
    ASSERT_TRUE(standin.listen());
    test::UseStandin(standin, home);
    CUlsURL().clear();
    runTables().schedule = ScheduleTable::fromLines(
        {QStringLiteral("20240525,05,3,11,"), QStringLiteral("20240526,05,3,12,")});
    test::writeCp932Lines(paths::dayFilePath(kToday), {QStringLiteral("RA,05,11,")});
    ASSERT_EQ(runTables().dayStore.load(kToday), DayStore::LoadStatus::Loaded);
    // As the program runs: its end is its own, not the last window's close.
    QApplication::setQuitOnLastWindowClosed(false);
    main = &MainWindow();
    main->show();
  }
  void TearDown() override {
    autorun::setWindows(nullptr);
    autorun::setChildExecutable(QString());
    CUlsURL().clear();
    test::LeaveStandin();
    test::ShellWindows::TearDown();
    QApplication::setQuitOnLastWindowClosed(true);
  }

  // The user closes the main window as the service takes a vote or a deposit.
  void closeAsTheServiceTakesIt() {
    test::CloseWhenTheServiceTakesIt(standin, main);
  }

  QStringList shownTexts() const {
    QStringList t;
    for (const MessageRequest& r : messages.shown()) t << r.text;
    return t;
  }

  standin::BettingStandin standin{test::loopbackTls().serverConfiguration};
  RP1010* main = nullptr;
};

}  // namespace

TEST_F(EndWaitsForWork, APurchaseConfirmedAsTheMainWindowClosesIsBoughtSaidAndThenTheProgramEnds) {
  test::OneTrioBet bet(kToday);
  standin.setNextReceipt(12);
  closeAsTheServiceTakesIt();

  EXPECT_TRUE(bet.buy());
  EXPECT_FALSE(runState().programEnding);  // not in the middle of the purchase
  EXPECT_EQ(shownTexts(), QStringList{"投票番号：12　にて無事に投票が完了しました。"});
  ASSERT_EQ(standin.votes().size(), 1);
  EXPECT_EQ(standin.votes()[0].receiptNumber, 12);
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].outcome, JournalOutcome::Bought);
  EXPECT_EQ(records[0].receipt, 12);
  EXPECT_FALSE(records[0].untold);
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
}

TEST_F(EndWaitsForWork, ADepositAsTheMainWindowClosesIsRecordedAsTheServiceDidIt) {
  closeAsTheServiceTakesIt();
  IPAT_NyuKin(QStringLiteral("5000"));
  EXPECT_FALSE(runState().programEnding);
  EXPECT_EQ(standin.deposits(), QList<long long>{5000});
  const QStringList lines = test::readCp932Lines(paths::dayFilePath(kToday));
  EXPECT_TRUE(lines.contains(QStringLiteral("NK,5000"))) << lines.join(QLatin1Char('|')).toStdString();
  for (const QString& line : lines) EXPECT_FALSE(line.startsWith(QStringLiteral("NG"))) << line.toStdString();
  ASSERT_FALSE(messages.shown().isEmpty());
  EXPECT_TRUE(messages.shown().last().text.startsWith(QStringLiteral("5000円の入金を受け付けました")));
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
}

// Once the end is asked (the main window closed during other work) no purchase or deposit
// begins: nothing is sent, recorded or told, and the trio window's bet stays pending.
TEST_F(EndWaitsForWork, NoPurchaseOrDepositBeginsOnceTheEndIsAsked) {
  test::OneTrioBet bet(kToday);
  {
    const WorkScope download;
    test::UserClosesWindow(main);
    EXPECT_FALSE(bet.buy());
    IPAT_NyuKin(QStringLiteral("5000"));
  }
  EXPECT_TRUE(standin.votes().isEmpty());
  EXPECT_TRUE(standin.deposits().isEmpty());
  EXPECT_TRUE(journal::readAll().isEmpty());
  EXPECT_TRUE(shownTexts().isEmpty());
  EXPECT_EQ(bet.pending.count(), 1);
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
}

// The user closes the main window during a download, and a timer's step comes later in the
// same download: the program ends once the download is done, and the step never runs.
TEST_F(EndWaitsForWork, AStepAskedAfterTheMainWindowsCloseNeverRuns) {
  bool stepRan = false;
  StepAfterWork tick;
  {
    const WorkScope download;
    test::UserClosesWindow(main);
    tick.run([&] { stepRan = true; });
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
  QCoreApplication::processEvents();
  EXPECT_FALSE(stepRan);
}

// With the service silent a purchase waits for its answer a long time (three tries); the
// main window closed meanwhile says at once, in its caption, that the program ends after the
// work, and says it for as long as the purchase waits.
TEST_F(EndWaitsForWork, AnEndAskedDuringASilentPurchaseIsSaidWhileThePurchaseWaits) {
  BettingExchange::setDefaultTimeoutMs(200);
  standin.setLateMs(5000);
  standin.failAt(standin::Step::Top, standin::Fault::Late);
  test::OneTrioBet bet(kToday);
  const QString ending = QStringLiteral("作業の終了後にプログラムを終了します");
  bool closed = false;
  bool saidAtOnce = false;
  bool saidLater = false;
  QTimer::singleShot(50, main, [&] {
    test::UserClosesWindow(main);
    closed = true;
    saidAtOnce = main->windowTitle().contains(ending) && work::running();
  });
  QTimer::singleShot(350, main, [&] { saidLater = main->windowTitle().contains(ending) && work::running(); });
  bet.buy();
  ASSERT_TRUE(closed);
  EXPECT_TRUE(saidAtOnce) << main->windowTitle().toStdString();
  EXPECT_TRUE(saidLater) << main->windowTitle().toStdString();
  EXPECT_TRUE(standin.votes().isEmpty());
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
}

// EXIT clicked while work lets events through (a download's pumping) asks for the end: the
// work goes on to its end, and the program ends then.
TEST_F(EndWaitsForWork, ExitClickedDuringWorkEndsTheProgramWhenTheWorkEnds) {
  {
    WorkScope download;
    test::UserClicks(main->Image1(15));
    QCoreApplication::processEvents();
    EXPECT_FALSE(runState().programEnding);
  }
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
}

// EXIT while the deposit dialog is shown and no work runs does nothing, as every picture of
// the menu then, and its cursor says so; during the deposit it takes its click as in any
// work, and the program ends once the deposit is done.
TEST_F(EndWaitsForWork, ExitTakesNoClickWhileTheDepositDialogIsShownOutsideWork) {
  placeWindowTwips(main, 0, 0, main->outerWidthTwips(), RP1010::kOuterHeightTwips);  // EXIT in view
  QWidget* exit = main->Image1(15);
  EXPECT_EQ(exit->cursor().shape(), Qt::ArrowCursor);
  test::UserClicks(main->Image1(6));
  QCoreApplication::processEvents();  // the menu action's work ends
  const QPointer<QWidget> dialog = forms::loaded(QStringLiteral("IPAT_D"));
  ASSERT_TRUE(dialog && dialog->isVisible());
  EXPECT_EQ(exit->cursor().shape(), Qt::ForbiddenCursor);
  test::UserClicksOnWindow(exit);
  EXPECT_FALSE(test::ProgramEndsInEventLoop());
  EXPECT_FALSE(work::endAsked());
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_TRUE(dialog->isVisible());

  Qt::CursorShape duringDeposit = Qt::BlankCursor;
  standin.setKeeper([&](const standin::Ledger&) {
    duringDeposit = exit->cursor().shape();
    test::UserClicksOnWindow(exit);
    return true;
  });
  IPAT_NyuKin(QStringLiteral("5000"));
  EXPECT_EQ(duringDeposit, Qt::ArrowCursor);
  EXPECT_TRUE(work::endAsked());
  EXPECT_EQ(standin.deposits(), QList<long long>{5000});
  EXPECT_TRUE(dialog.isNull());  // unloaded at the deposit's end
  EXPECT_EQ(exit->cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
}

// IPAT_D minimized outside work is shown all the same: EXIT takes no click, and its cursor
// says so while the dialog is minimized as when it is restored.
TEST_F(EndWaitsForWork, ExitsCursorSaysItTakesNoClickWhileTheDepositDialogIsMinimized) {
  placeWindowTwips(main, 0, 0, main->outerWidthTwips(), RP1010::kOuterHeightTwips);  // EXIT in view
  QWidget* exit = main->Image1(15);
  test::UserClicks(main->Image1(6));
  QCoreApplication::processEvents();  // the menu action's work ends
  const QPointer<QWidget> dialog = forms::loaded(QStringLiteral("IPAT_D"));
  ASSERT_TRUE(dialog && dialog->isVisible());
  dialog->showMinimized();
  QCoreApplication::processEvents();
  ASSERT_TRUE(dialog->isMinimized());
  EXPECT_EQ(exit->cursor().shape(), Qt::ForbiddenCursor);
  test::UserClicksOnWindow(exit);
  EXPECT_FALSE(test::ProgramEndsInEventLoop());
  EXPECT_FALSE(work::endAsked());
  dialog->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(exit->cursor().shape(), Qt::ForbiddenCursor);
}

namespace {

// A window that notes whether the program had ended when its close was carried out.
class NotingClose : public QWidget {
 public:
  bool closed = false;
  bool afterTheEnd = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    closed = true;
    afterTheEnd = runState().programEnding;
    QWidget::closeEvent(event);
  }
};

}  // namespace

// EXIT clicked during work, then another window closed by the user in the same work: the
// window's close waits for the work as any close then, and is carried out before the end.
TEST_F(EndWaitsForWork, AWindowClosedAfterExitDuringWorkIsClosedBeforeTheEnd) {
  NotingClose other;
  other.setWindowTitle(QStringLiteral("別の窓"));
  other.show();
  {
    const WorkScope download;
    test::UserClicks(main->Image1(15));
    test::UserClosesWindow(&other);
    QCoreApplication::processEvents();
    EXPECT_TRUE(work::endAsked());
    EXPECT_TRUE(other.isVisible());
  }
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
  EXPECT_TRUE(other.closed);
  EXPECT_FALSE(other.afterTheEnd);
  EXPECT_FALSE(other.isVisible());
  EXPECT_EQ(other.windowTitle(), QStringLiteral("別の窓"));
}

namespace {

// The automatic run's windows: the user closes the main window as the analysis child's wait
// begins (the main window's lists disabled).
class ClosingRunnerWindows : public AutoRunWindows {
 public:
  explicit ClosingRunnerWindows(RP1010* main) : main_(main) {}
  void refresh() override {}
  void unload(const QString&) override {}
  void setMenuButtonVisible(bool) override {}
  void enableMainLists() override {}
  void disableMainLists() override { test::UserClosesWindow(main_); }
  void showMainWindow() override {}
  void showRaceDetail(const QString&) override {}

 private:
  RP1010* main_;
};

}  // namespace

TEST_F(EndWaitsForWork, AnEndAskedDuringTheAnalysisChildIsCarriedOutWhenItEndsNotAtTheNextRaceChoice) {
  QTemporaryDir bin;
  const QString program = bin.filePath(QStringLiteral("program"));
  QFile f(program);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\nexit 0\n");
  f.close();
  f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  autorun::setChildExecutable(program);
  ClosingRunnerWindows windows(main);
  autorun::setWindows(&windows);

  EXPECT_EQ(RunAnalysisChild({3, 1, 11, QStringLiteral("20240525")}), ChildOutcome::Ended);
  EXPECT_FALSE(runState().busyFlag);
  EXPECT_TRUE(test::ProgramEndsInEventLoop());

  // The user goes on (the end's loop is left); a race choice later ends nothing.
  runState().programEnding = false;
  { const BusySpan raceChoice; }
  QCoreApplication::processEvents();
  EXPECT_FALSE(work::endAsked());
  EXPECT_FALSE(runState().programEnding);
}

// EXIT clicked as the analysis child is prepared (its program copied, the events let through
// before its start): no child starts, its copy is gone, and the program ends at once once
// the runner's action is done.
TEST_F(EndWaitsForWork, AnEndAskedAsTheChildIsPreparedStartsNoChild) {
  QTemporaryDir bin;
  const QString program = bin.filePath(QStringLiteral("program"));
  const QString ran = bin.filePath(QStringLiteral("ran"));
  QFile f(program);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QStringLiteral("#!/bin/sh\ntouch '%1'\nexit 0\n").arg(ran).toUtf8());
  f.close();
  f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  autorun::setChildExecutable(program);
  QTimer::singleShot(0, main, [this] { test::UserClicks(main->Image1(15)); });
  {
    const WorkScope action;  // the runner's timer action
    EXPECT_EQ(RunAnalysisChild({3, 1, 11, QStringLiteral("20240525")}), ChildOutcome::NotBegun);
    EXPECT_TRUE(work::endAsked());
  }
  EXPECT_FALSE(QFile::exists(ran));
  EXPECT_FALSE(QFile::exists(paths::appFolder() + QLatin1Char('/') + kChildExecutableName));
  EXPECT_FALSE(runState().busyFlag);
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
}

// A child run inside a race's choice keeps the choice busy after it, and an end asked for
// meanwhile waits for the choice.
TEST_F(EndWaitsForWork, TheBusyFlagNestsAndTheEndWaitsForTheOuterSpan) {
  autorun::setChildExecutable(QStringLiteral("/bin/true"));
  {
    const BusySpan raceChoice;
    EXPECT_EQ(RunAnalysisChild({3, 1, 11, QStringLiteral("20240525")}), ChildOutcome::Ended);
    EXPECT_TRUE(runState().busyFlag);
    EndProgram();
    EXPECT_TRUE(work::endAsked());
    EXPECT_FALSE(runState().programEnding);
  }
  EXPECT_FALSE(runState().busyFlag);
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
}
