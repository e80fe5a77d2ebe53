#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QWindow>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "autorun/analysis_child.h"
#include "autorun/end_of_day.h"
#include "autorun/gui/autorun_forms.h"
#include "autorun/gui/runner_window.h"
#include "autorun/gui/setup_window.h"
#include "autorun/race_pass_over.h"
#include "autorun/runner_log_texts.h"
#include "handover/purchase_journal.h"
#include "autorun_fixture.h"
#include "betting/gui/purchase_window.h"
#include "betting/purchase_window.h"
#include "intake/gui/download_window.h"
#include "platform/pauser.h"
#include "platform/settings_store.h"
#include "platform/work_scope.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_procedures.h"
#include "kit/gui/picture_button.h"
#include "kit/gui/twips.h"
#include "kit/gui/whole_text.h"
#include "kit/gui/window_frame.h"
#include "kit/gui/window_topmost.h"
#include "platform/gui/dialog_messages.h"
#include "run/progress_display.h"
#include "run/run_state.h"
#include "support/legible_windows.h"
#include "support/test_child.h"
#include "support/user_input.h"
#include "support/while_dialog_open.h"

namespace bv::test {
namespace {

class AutorunWindows : public AutorunTest {
 protected:
  void SetUp() override {
    AutorunTest::SetUp();
    forms::reset();
    resetRunState();
    RegisterAutorunForms();
    autorun::setDayDownload([](const QString&, const QString&) {});
    main = &MainWindow();
    main->move(0, 0);
    main->show();
    writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                             VenueDay(QStringLiteral("08"), 1, 12, QTime(9, 50)) +
                                             VenueDay(QStringLiteral("07"), 1, 11, QTime(10, 10)));
  }
  void TearDown() override {
    forms::reset();
    AutorunTest::TearDown();
  }
  RP7100* setupWindow() { return qobject_cast<RP7100*>(forms::loaded(QStringLiteral("RP7100"))); }
  RP7200* runnerWindow() { return qobject_cast<RP7200*>(forms::loaded(QStringLiteral("RP7200"))); }
  static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static void pressEnter(QWidget* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(box, &press);
  }
  // Opens the setup on today's date, ticks venues 0 and 1 and starts the run.
  RP7200* startOnToday() {
    OpenAutoPurchaseSetup();
    RP7100* w = setupWindow();
    w->List1->setCurrentRow(0);
    w->Check3(0)->click();
    w->Check3(1)->click();
    w->Command2->click();
    return runnerWindow();
  }
  RP1010* main = nullptr;
};

TEST_F(AutorunWindows, SetupShowsTheDateItsVenuesAndRaces) {
  // The calendar of the shell is what the menu's button fills the list from.
  OpenAutoPurchaseSetup();
  RP7100* w = setupWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("BrevantⅡ 自動設定"));
  EXPECT_EQ(w->List1->count(), 3);
  EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("2024年05月26日"));
  EXPECT_EQ(w->List1->currentRow(), -1);
  EXPECT_FALSE(main->Image1(13)->isVisible());
  EXPECT_EQ(w->frameGeometry().top(), main->frameGeometry().bottom() + 1);
  EXPECT_EQ(w->Text1->text(), QStringLiteral("100000"));
  EXPECT_FALSE(w->Combo1(0)->isEnabled());

  w->List1->setCurrentRow(0);
  EXPECT_TRUE(w->Frame3(2)->isVisibleTo(w));
  EXPECT_EQ(w->Frame3(1)->title(), QStringLiteral("京都(2回8日)"));
  EXPECT_EQ(w->Frame4(RaceSlot(1, 1))->title(), QStringLiteral("1R:9:50"));
  EXPECT_EQ(w->Label3(RaceSlot(1, 1))->text(), QStringLiteral("買い目09:35"));
  EXPECT_EQ(w->Label5(RaceSlot(1, 1))->text(), QStringLiteral("確定10:00"));
  EXPECT_FALSE(w->Frame4(RaceSlot(2, 12))->isVisibleTo(w));
  EXPECT_TRUE(w->Option1(1)->isEnabled());
  EXPECT_FALSE(w->Check4->isEnabled());

  w->Check3(1)->click();
  EXPECT_TRUE(w->Check2(RaceSlot(1, 12))->isChecked());
  EXPECT_FALSE(w->Check2(RaceSlot(0, 1))->isChecked());
  w->Combo3(0)->setCurrentIndex(0);
  emit w->Combo3(0)->activated(0);
  EXPECT_EQ(w->Combo2(RaceSlot(0, 7))->currentText(), QStringLiteral("単勝：ｽﾃﾃﾞｨ"));
  w->Check1(3)->click();
  EXPECT_TRUE(w->Combo1(3)->isEnabled());
  w->Option1(1)->click();
  EXPECT_TRUE(w->Check4->isEnabled());
  w->Combo1(3)->setEditText(QStringLiteral("60％"));
  EXPECT_EQ(setup().Combo1[3], QStringLiteral("60％"));
  EXPECT_EQ(settings::store().get(QStringLiteral("BV2_AUTO"), QStringLiteral("RP7100.Combo1"), QStringLiteral("03")),
            QStringLiteral("60％"));
}

TEST_F(AutorunWindows, StartShowsTheRunnerWithItsTables) {
  RP7200* r = startOnToday();
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(setupWindow()->isVisible());
  EXPECT_TRUE(r->isVisible());
  EXPECT_EQ(r->windowTitle(), QStringLiteral("BrevantⅡ 自動プログラム　シミュレーションモード作動中"));
  // 7140 twips inside the frame: the three venue frames whole under a window manager's title.
  EXPECT_EQ(r->geometry().height(), 476);
  EXPECT_EQ(r->Frame2->title(), QStringLiteral("2024年05月26日の自動機能メニュー"));
  QTableWidget* grid = r->MSHFG(1);
  EXPECT_TRUE(grid->isRowHidden(0));
  EXPECT_TRUE(grid->isColumnHidden(1));
  EXPECT_FALSE(grid->isRowHidden(2));
  EXPECT_EQ(grid->item(3, 3)->text(), QStringLiteral("9:50"));
  EXPECT_EQ(grid->item(27, 3)->text(), QStringLiteral("13"));
  EXPECT_EQ(grid->item(2, 2)->background().color(), QColor(0, 100, 0));
  EXPECT_EQ(grid->item(26, 14)->text(), QString());
  EXPECT_EQ(r->MSHFG(2)->item(26, 14)->text(), QStringLiteral("*****"));
  EXPECT_EQ(r->C_D(2)->text(), QStringLiteral("この会場は選択されていません。"));
  EXPECT_EQ(r->Text2(0)->text(), QStringLiteral("100"));

  r->Command1(0)->click();
  EXPECT_TRUE(r->Timer(1)->isActive());
  EXPECT_TRUE(r->Timer(2)->isActive());
  EXPECT_FALSE(r->Timer(0)->isActive());
  EXPECT_FALSE(r->Command1(0)->isEnabled());
  EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("自動実行中"));
  EXPECT_EQ(grid->item(2, 2)->background().color(), QColor(0, 200, 0));
  r->Command1(1)->click();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(r->Timer(i)->isActive());
  EXPECT_TRUE(r->Command1(0)->isEnabled());
}

TEST_F(AutorunWindows, TheRunnersTimersDriveTheRun) {
  QList<AnalysisChildRequest> children;
  autorun::setAnalysisChild([&](const AnalysisChildRequest& r) {
    children << r;
    return ChildOutcome::Ended;  // writes nothing: the race is given up
  });
  RP7200* r = startOnToday();
  ASSERT_NE(r, nullptr);
  r->Command1(0)->click();
  // Timeouts delivered by hand: today's run acts on the tenth tick of a timer.
  for (int i = 0; i < 9; ++i) QMetaObject::invokeMethod(r->Timer(1), "timeout");
  EXPECT_TRUE(children.isEmpty());
  QMetaObject::invokeMethod(r->Timer(1), "timeout");
  ASSERT_EQ(children.size(), 1);
  EXPECT_EQ(children[0].venue, 0);
  EXPECT_EQ(children[0].race, 1);
  EXPECT_EQ(r->MSHFG(0)->item(26, 3)->text(), QStringLiteral("*****"));
  r->Command1(1)->click();
  QMetaObject::invokeMethod(r->Timer(1), "timeout");
  autorun::setAnalysisChild(nullptr);
}

// The runner's timer ticks on while other work lets events through (a download pumps them
// between its steps): the venue's step, its analysis child, does not start inside that work
// but once it has ended, and the ticks that came meanwhile start it once.
TEST_F(AutorunWindows, ATickDuringADownloadStartsItsStepOnceTheDownloadHasEnded) {
  QList<AnalysisChildRequest> children;
  int childrenWithinTheDownload = 0;
  bool downloading = false;
  autorun::setAnalysisChild([&](const AnalysisChildRequest& r) {
    children << r;
    if (downloading) ++childrenWithinTheDownload;
    return ChildOutcome::Ended;  // writes nothing: the race is given up
  });
  RP7200* r = startOnToday();
  ASSERT_NE(r, nullptr);
  r->Command1(0)->click();
  for (int i = 0; i < 9; ++i) QMetaObject::invokeMethod(r->Timer(1), "timeout");
  qsizetype childrenDuringTheDownload = -1;
  {
    const WorkScope download;  // the download, from its first step to its last
    downloading = true;
    // Eleven ticks come while it lets events through: the tick gate opens twice.
    QTimer::singleShot(0, r->Timer(1), [r] {
      for (int i = 0; i < 11; ++i) QMetaObject::invokeMethod(r->Timer(1), "timeout");
    });
    pauser::pause(1000);
    childrenDuringTheDownload = children.size();
    downloading = false;
  }
  EXPECT_EQ(childrenDuringTheDownload, 0);
  QCoreApplication::processEvents();  // the event loop turns after the download
  ASSERT_EQ(children.size(), 1);
  EXPECT_EQ(childrenWithinTheDownload, 0);
  EXPECT_EQ(children[0].race, 1);
  EXPECT_EQ(r->MSHFG(0)->item(26, 3)->text(), QStringLiteral("*****"));
  EXPECT_EQ(r->MSHFG(0)->item(26, 4)->text(), QString());
  autorun::setAnalysisChild(nullptr);
}

// The stop and end buttons pressed while the runner waits for its analysis child (the wait
// lets events through) are taken, and carried out once the race's step has ended: the step
// runs to its end first.
TEST_F(AutorunWindows, StopAndEndPressedWhileTheRunnerWaitsAreCarriedOutWhenItsStepEnds) {
  for (const bool end : {false, true}) {
    RP7200* r = startOnToday();
    ASSERT_NE(r, nullptr) << end;
    r->Command1(0)->click();
    bool runningAfterThePress = false;
    autorun::setAnalysisChild([&](const AnalysisChildRequest&) {
      const WorkScope waiting;  // the runner waits for its child
      UserClicks(end ? r->Command2 : r->Command1(1));
      runningAfterThePress = runner().loaded && runner().timerOn[1];
      return ChildOutcome::Ended;
    });
    for (int i = 0; i < 10; ++i) QMetaObject::invokeMethod(r->Timer(1), "timeout");
    EXPECT_TRUE(runningAfterThePress) << end;
    EXPECT_EQ(r->MSHFG(0)->item(26, 3)->text(), QStringLiteral("*****")) << end;  // the step's end
    QCoreApplication::processEvents();  // the event loop turns after the step
    flushDeletes();
    if (end) {
      EXPECT_EQ(runnerWindow(), nullptr);
      EXPECT_TRUE(main->Image1(13)->isVisibleTo(main));
    } else {
      EXPECT_FALSE(runner().anyTimerOn());
      EXPECT_FALSE(r->Timer(1)->isActive());
      EXPECT_TRUE(r->Command1(0)->isEnabled());
      EndAutoPurchase();
      flushDeletes();
    }
    autorun::setAnalysisChild(nullptr);
  }
}

TEST_F(AutorunWindows, RunnerBoxesTakeEnter) {
  RP7200* r = startOnToday();
  r->Ruison(0)->setText(QStringLiteral("100001"));
  emit r->Ruison(0)->textEdited(r->Ruison(0)->text());
  pressEnter(r->Ruison(0));
  EXPECT_EQ(r->Ruison(0)->text(), QStringLiteral("0"));
  EXPECT_EQ(messages.texts().value(0), QStringLiteral("金額が大きすぎます。"));
  r->Text1->setText(QStringLiteral("1000"));
  pressEnter(r->Text1);
  EXPECT_EQ(r->Ruison(0)->text(), QStringLiteral("500"));
  EXPECT_EQ(r->Ruison(1)->text(), QStringLiteral("500"));
  r->Text2(1)->setText(QStringLiteral("700"));
  emit r->Text2(1)->textEdited(r->Text2(1)->text());
  pressEnter(r->Text2(1));
  EXPECT_EQ(setup().venues[1].Text2, QStringLiteral("700"));
  EXPECT_EQ(r->Ruison(1)->text(), QStringLiteral("0"));
}

TEST_F(AutorunWindows, EndAndClosingEitherWindowGiveTheMainWindowBack) {
  for (int way = 0; way < 3; ++way) {
    RP7200* r = startOnToday();
    ASSERT_NE(r, nullptr) << way;
    main->List1->setEnabled(false);
    r->Command1(0)->click();
    if (way == 0) r->Command2->click();
    if (way == 1) r->close();
    if (way == 2) setupWindow()->close();
    flushDeletes();
    EXPECT_EQ(setupWindow(), nullptr) << way;
    EXPECT_EQ(runnerWindow(), nullptr) << way;
    EXPECT_TRUE(main->Image1(13)->isVisibleTo(main)) << way;
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->List1->isEnabled(), main->List1->count() > 0) << way;
  }
}

TEST_F(AutorunWindows, CancelClosesBothWindows) {
  OpenAutoPurchaseSetup();
  setupWindow()->List1->setCurrentRow(1);
  setupWindow()->Command3->click();
  flushDeletes();
  EXPECT_EQ(setupWindow(), nullptr);
  EXPECT_EQ(runnerWindow(), nullptr);
  EXPECT_TRUE(main->Image1(13)->isVisibleTo(main));
}

// The simulation's end-of-day question, asked by the runner's timer, opens in front of the
// runner: owned by it (a window manager keeps it above) also when no window of the program
// is active, and in the band of windows kept on top when the runner is kept on top.
TEST_F(AutorunWindows, TheEndOfDayQuestionOpensInFrontOfTheRunner) {
  DialogMessages dialogs;  // as the program, from before its windows are shown
  messages::setHandler(&dialogs);
  RP7200* r = startOnToday();
  ASSERT_TRUE(r && r->isVisible());
  setup().ListIndex = 1;  // a simulation of a past date: the question of the next day
  for (const bool keptOnTop : {false, true}) {
    SCOPED_TRACE(keptOnTop ? "kept on top" : "ordinary");
    if (keptOnTop) SetWindowTopmost(r);
    QApplication::setActiveWindow(nullptr);
    runner().timerOn = {};
    QString text;
    const bool opened = WhileModalOpen<QMessageBox>(
        [&](QMessageBox& box) {
          text = box.text();
          EXPECT_EQ(box.parentWidget(), r);
          EXPECT_EQ(box.windowHandle()->transientParent(), r->windowHandle());
          EXPECT_EQ(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint), keptOnTop);
          box.button(QMessageBox::No)->click();
        },
        [] { EndOfDayCheck(); });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(text.endsWith(QStringLiteral("同一条件で翌日もシミュレーションを行いますか？")));
  }
  messages::setHandler(&messages);
}

// Pictures of both windows on a demo date for the eye (not a check): set
// BV_AUTORUN_SHOTS to a folder and BV_AUTORUN_DEMO_HOME to a prepared demo program folder.
// The runner shows the log's newest line whole, in a smaller font down to the legible size as
// it needs; a line wider still shows its head, cut outside every number (its time and race
// stay whole), and "…". The tooltip holds every line, the newest whole as the last.
TEST_F(AutorunWindows, TheNewestLogLineShowsWholeOrEndsInAnEllipsis) {
  RP7200* r = startOnToday();
  ASSERT_NE(r, nullptr);
  QLabel* label = r->LogLabel;
  const struct {
    QString text;
    bool whole, smaller;  // shown whole; in a font smaller than the label's
  } cases[] = {
      {QStringLiteral("購入しました。"), true, false},
      {PassOverLogText(PassOverReason::PastPostTime), true, true},
      {QStringLiteral("他の購入または入金を実行中のため、購入できませんでした。次の機会に購入します。"), false, true},
      {QStringLiteral("確定しました。"), true, false},
  };
  const int ownPixels = QFontInfo(label->font()).pixelSize();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    AddRunnerLogLine(1, 11, c.text);
    r->showState();
    const QString line = autoRun().runner.log.last();
    const QString shown = label->text();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
    EXPECT_GE(QFontInfo(label->font()).pixelSize(), kLegiblePixelSize);
    EXPECT_EQ(QFontInfo(label->font()).pixelSize() < ownPixels, c.smaller);
    if (c.whole) {
      EXPECT_EQ(shown, line);
    } else {
      ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
      const QString head = shown.chopped(1);
      EXPECT_TRUE(line.startsWith(head)) << shown.toStdString();
      // The time and the race "hh:mm:ss 会場11R:" whole, and some of what was said.
      EXPECT_GT(head.size(), line.indexOf(QStringLiteral(": ")) + 2) << shown.toStdString();
    }
    EXPECT_EQ(label->toolTip(), autoRun().runner.log.join(QLatin1Char('\n')));
    EXPECT_TRUE(label->toolTip().endsWith(line));
  }
}

// Each of the runner's lines says what happened first: where the newest line is too wide
// for the log label, the head it shows still holds the outcome.
TEST_F(AutorunWindows, TheShownHeadOfEveryLogLineSaysItsOutcome) {
  RP7200* r = startOnToday();
  ASSERT_NE(r, nullptr);
  QLabel* label = r->LogLabel;
  const struct {
    QString subject;  // empty: a race's line (京都12R)
    QString text;
    QString outcome;
  } cases[] = {
      {{}, PassOverLogText(PassOverReason::PastPostTime), QStringLiteral("このレースは購入しません")},
      {{}, PassOverLogText(PassOverReason::NoCourseLines), QStringLiteral("このレースは購入しません")},
      {{}, PassOverLogText(PassOverReason::NoCourse), QStringLiteral("このレースは購入しません")},
      {{}, PassOverLogText(PassOverReason::NoTickets), QStringLiteral("このレースは購入しません")},
      {{},
       TicketsBeyondRowsLogText(QStringList(12, QStringLiteral("01-09:12.4:100"))),
       QStringLiteral("12点は表示されません")},
      {{}, TicketBeyondRowsHitLogText(QStringLiteral("01-09"), 100, 1240), QStringLiteral("的中しました")},
      {kJournalLogSubject, UnreadableJournalLogText(), QStringLiteral("以前の購入は計上しません")},
      {{},
       PurchaseLogText(PurchaseOutcome::Uncertain,
                       QStringLiteral("IPAT投票のページから返事が来ませんでした\r\n") + kMayHaveBoughtText),
       QStringLiteral("投票が受け付けられている可能性があります")},
      {{}, PurchaseLogText(PurchaseOutcome::Uncertain, QString()), QStringLiteral("投票が受け付けられている可能性があります")},
      {{},
       PurchaseLogText(PurchaseOutcome::Unrecorded,
                       QStringLiteral("購入は受付番号12345678で完了しましたが、購入記録（purchase-journal.txt）を完了できま"
                                      "せんでした。")),
       QStringLiteral("購入しましたが、記録できませんでした")},
      {{},
       PurchaseLogText(PurchaseOutcome::Busy, QStringLiteral("他の購入または入金を実行中のため、購入できませんでした。")),
       QStringLiteral("次の機会に購入します")},
      {{}, ChildKilledLogText(15, QStringLiteral("制限時間超過")), QStringLiteral("分析プロセスがシグナル15で終了しました")},
      {QStringLiteral("入金"), DepositUnrecordedLogText(), QStringLiteral("結果を記録できませんでした")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    if (c.subject.isEmpty()) AddRunnerLogLine(1, 12, c.text);
    else AddRunnerLogLineOf(c.subject, c.text);
    r->showState();
    const QString shown = label->text();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
    EXPECT_TRUE(shown.contains(c.outcome)) << shown.toStdString();
    const QString line = autoRun().runner.log.last();
    EXPECT_TRUE(shown.startsWith(line.left(line.indexOf(QStringLiteral(": ")) + 1))) << shown.toStdString();
  }
}

// The run's windows on the screen this test program was started with (BV_RUN_SCREEN_PROGRESS:
// where the progress window is to stand, "under" the runner or "raised" over its foot), in
// openbox's frames: the setup, the runner with three venues under the main window at its own
// size, the progress window of a race's analysis and a purchase's window each stand whole on
// the screen.
TEST_F(AutorunWindows, TheRunsWindowsOnTheScreenItWasStartedWith) {
  const QString progressPlace = qEnvironmentVariable("BV_RUN_SCREEN_PROGRESS");
  if (progressPlace.isEmpty()) GTEST_SKIP() << "started by TheRunsWindowsStandWholeOnScreensOfEverySize";
  const DesktopFrame frame(kOpenboxFrame);
  progress::setView(&DownloadWindowView());
  placeWindowTwips(main, 0, 0, main->outerWidthTwips(), RP1010::kOuterHeightTwips);
  const QRect screen = main->screen()->availableGeometry();
  // Whole on the screen; a window wider than the screen (the setup and the runner, laid out
  // for a screen 1600 pixels wide) from its left edge.
  const auto whole = [&screen](const QWidget* w) {
    QRect outer = OuterRect(w);
    if (outer.width() > screen.width() && outer.left() == screen.left()) outer.setWidth(screen.width());
    if (screen.contains(outer)) return std::string();
    return QStringLiteral("%1 stands at %2,%3 to %4,%5").arg(w->objectName()).arg(outer.left()).arg(outer.top())
        .arg(outer.right()).arg(outer.bottom()).toStdString();
  };
  OpenAutoPurchaseSetup();
  RP7100* setup = setupWindow();
  setup->List1->setCurrentRow(0);
  for (int venue = 0; venue < 3; ++venue) setup->Check3(venue)->click();
  EXPECT_EQ(whole(setup), "");
  setup->Command2->click();
  RP7200* runner = runnerWindow();
  ASSERT_NE(runner, nullptr);
  runner->Command1(0)->click();
  // A race's analysis shows its progress as the runner's analysis child does.
  const QString first = QStringLiteral("BrevantⅡコース・オッズデータ分析中");
  ShowProgress(100, first, QString(), -1, -1);
  ShowProgress(1, first, QString(), -1, -1);
  const QWidget* progressWindow = forms::loaded(QStringLiteral("RP9000"));
  ASSERT_NE(progressWindow, nullptr);
  EXPECT_TRUE(progressWindow->isVisible());
  EXPECT_EQ(runner->height(), 476);
  EXPECT_EQ(whole(runner), "");
  EXPECT_EQ(whole(progressWindow), "");
  const QRect progress = OuterRect(progressWindow);
  if (progressPlace == QLatin1String("under")) {
    EXPECT_EQ(progress.topLeft(), QPoint(0, OuterRect(runner).bottom() + 1));
  } else {
    EXPECT_EQ(progress.bottom(), screen.bottom());
    EXPECT_GT(progress.top(), OuterRect(runner).top());
  }
  RegisterBettingForms();
  purchase_window::load()->showWindow();
  const QWidget* purchase = forms::loaded(QStringLiteral("IPAT_D"));
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ(whole(purchase), "");
  std::printf("screen %dx%d: runner at %d to %d, progress at %d to %d\n", screen.width(), screen.height(),
              OuterRect(runner).top(), OuterRect(runner).bottom(), progress.top(), progress.bottom());
  progress::setView(nullptr);
}

// The run's windows on a screen 1000, 800 and 768 pixels high: the progress window under the
// runner where the screen has room for it, else raised over the runner's foot; each window
// whole on the screen.
TEST_F(AutorunWindows, TheRunsWindowsStandWholeOnScreensOfEverySize) {
  const struct {
    int width, height;
    const char* progress;
  } screens[] = {{1600, 1000, "under"}, {1280, 800, "raised"}, {1024, 768, "raised"}};
  const QTemporaryDir configs;
  for (const auto& s : screens) {
    SCOPED_TRACE(s.height);
    const QString config = configs.filePath(QStringLiteral("screen-%1.json").arg(s.height));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                   .arg(s.width).arg(s.height).toUtf8());
    file.close();
    const auto child = StartTestChild(QStringLiteral("AutorunWindows.TheRunsWindowsOnTheScreenItWasStartedWith"),
                                      {{"QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=") + config},
                                       {"BV_RUN_SCREEN_PROGRESS", QString::fromLatin1(s.progress)}});
    ServeUntilEnded({child.get()});
    const QString said = QString::fromUtf8(child->readAllStandardOutput());
    EXPECT_EQ(child->exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("screen %1x%2:").arg(s.width).arg(s.height))) << said.toStdString();
  }
}

TEST_F(AutorunWindows, Screenshots) {
  const QString out = qEnvironmentVariable("BV_AUTORUN_SHOTS");
  const QString demo = qEnvironmentVariable("BV_AUTORUN_DEMO_HOME");
  if (out.isEmpty() || demo.isEmpty()) GTEST_SKIP() << "no folder for pictures";
  paths::setAppFolder(demo);
  clock::setFixed(clock::now());
  LoadMainSchedule(*main);
  OpenAutoPurchaseSetup();
  RP7100* w = setupWindow();
  w->List1->setCurrentRow(1);
  w->Check3(0)->click();
  w->Check3(1)->click();
  QApplication::processEvents();
  w->grab().save(QDir(out).filePath(QStringLiteral("RP7100.png")));
  w->Command2->click();
  RP7200* r = runnerWindow();
  r->Command1(0)->click();
  QApplication::processEvents();
  r->grab().save(QDir(out).filePath(QStringLiteral("RP7200.png")));
  AutoRaceTable& t = autoRun().runner.venues[0].table;
  t.setText(8, 5, QStringLiteral("3-5:4.2:1200"));
  t.setText(9, 5, QStringLiteral("3-6:9.8:500"));
  t.setText(30, 5, QStringLiteral("3-5:4.5"));
  RunnerTableClick(0, 8, 5);
  if (QWidget* detail = forms::loaded(QStringLiteral("RP7300"))) {
    QApplication::processEvents();
    detail->grab().save(QDir(out).filePath(QStringLiteral("RP7300.png")));
  }
}

}  // namespace
}  // namespace bv::test
