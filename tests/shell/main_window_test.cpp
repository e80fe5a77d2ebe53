// The main window frame: the 2-second timer, the window state that the docked windows
// follow, the menu bar's items and the print selection.
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include "planners/planner_services.h"
#include "platform/app_paths.h"
#include "platform/link_store.h"
#include "shell/gui/main_window_handlers.h"
#include "kit/gui/twips.h"
#include "kit/gui/window_topmost.h"
#include "shell_window_fixture.h"

using namespace bv;

namespace {

// Tests run on the shared shell windows of test::ShellWindows, with helpers that select a race and
// fix the clock.
class MainWindowTest : public test::ShellWindows {
 protected:
  // The race 11 of venue 05 on 2024-05-26 selected, its post time 15:35, no payout line.
  RP1010& withSelectedRace() {
    RP1010& main = MainWindow();
    LoadMainSchedule(main);
    // The blockers keep the row changes below from reaching the lists' currentRowChanged handlers,
    // so the selection is set without any data being loaded.
    const QSignalBlocker q1(main.List1), q2(main.List2), q3(main.List3);
    main.List1->setCurrentRow(0);
    main.List2->addItems({QStringLiteral("東京(3回12日)")});
    main.List2->setCurrentRow(0);
    main.List3->addItems({QStringLiteral("10R"), QStringLiteral("11R")});
    main.List3->setCurrentRow(1);
    // The timer tick reads the post time from field 28.
    selectedRace().SelectedRaceFields[28] = QStringLiteral("15:35:00");
    return main;
  }
  // The fixed date is the selected race's own date, so only the time of day decides whether the
  // button is due.
  static void at(int hour, int minute, int second) {
    clock::setFixed(QDateTime(QDate(2024, 5, 26), QTime(hour, minute, second)));
  }
};

// A window of another part that follows the main window, counting how often it is made.
struct Follower {
  // Counts how many times the form's factory has run, that is, how often the window was built.
  int loads = 0;
  void registerAs(const QString& name) {
    // The factory captures this, so the Follower must outlive its registration. The " caption"
    // title it gives is what the print dialog's first check box is expected to show.
    forms::registerForm(name, [this, name] {
      ++loads;
      auto* w = new QWidget;
      w->setWindowTitle(name + QStringLiteral(" caption"));
      return w;
    });
  }
};

}  // namespace

// The post time is 15:35:00, so the button is due at 15:40:00. The first tick comes one second
// short of that.
TEST_F(MainWindowTest, TimerShowsTheResultsButtonFiveMinutesAfterThePostTime) {
  RP1010& main = withSelectedRace();
  main.Image1(25)->hide();
  DragDropCount() = 3;
  at(15, 39, 59);
  // Even when the button is not due, the tick resets the drag-and-drop count and writes the clock
  // into the caption.
  MainTimerTick(main);
  EXPECT_TRUE(main.Image1(25)->isHidden());
  EXPECT_EQ(DragDropCount(), 0);
  EXPECT_TRUE(main.windowTitle().contains(QStringLiteral("15:39:59")));
  at(15, 40, 0);
  MainTimerTick(main);
  EXPECT_FALSE(main.Image1(25)->isHidden());
}

// Each case breaks exactly one condition of the timer check, at 16:00, well past the due time.
TEST_F(MainWindowTest, TimerLeavesTheResultsButtonAloneWhenBusyPaidOrUnselected) {
  RP1010& main = withSelectedRace();
  at(16, 0, 0);
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"busy", [] { runState().busyFlag = true; }},
      {"payout line seen", [] { selectedRace().RaceLineFlags[SelectedRace::HR] = -1; }},
      {"no post time", [] { selectedRace().SelectedRaceFields[28].clear(); }},
      {"no race selected", [&main] { main.List3->setCurrentRow(-1); }},
  };
  // The race is selected again for every case because the last case clears List3's row.
  for (const Case& c : cases) {
    RP1010& m = withSelectedRace();
    // The busy and payout flags are reset here because the previous case's arrange step left one
    // of them set.
    runState().busyFlag = false;
    selectedRace().RaceLineFlags[SelectedRace::HR] = 0;
    m.Image1(25)->hide();
    DragDropCount() = 1;
    c.arrange();
    MainTimerTick(m);
    EXPECT_TRUE(m.Image1(25)->isHidden()) << c.what;
    EXPECT_EQ(DragDropCount(), 0) << c.what;
    // The caption's clock is updated whatever stops the button.
    EXPECT_TRUE(m.windowTitle().contains(QStringLiteral("16:00:00"))) << c.what;
  }
}

// RP1100 is built before the state changes and RP4999 after, so the test covers both a built
// window and one built late.
TEST_F(MainWindowTest, DockedWindowsFollowTheWindowStateAndAreBuiltOnlyWhenFirstUsed) {
  Follower analysis, betList;
  analysis.registerAs(QStringLiteral("RP1100"));
  betList.registerAs(QStringLiteral("RP4999"));
  RP1010& main = MainWindow();
  forms::load(QStringLiteral("RP1100"));
  main.show();
  // Minimising the main window must pass the state on to RP1100 without building RP4999.
  main.setWindowState(Qt::WindowMinimized);
  // The loaded window follows; the one not used yet is not built by the state change.
  EXPECT_TRUE(forms::loaded(QStringLiteral("RP1100"))->windowState().testFlag(Qt::WindowMinimized));
  EXPECT_EQ(betList.loads, 0);
  EXPECT_FALSE(forms::loaded(QStringLiteral("RP4999")));
  // Built later, it takes the main window's state, hidden.
  QWidget* late = forms::load(QStringLiteral("RP4999"));
  ASSERT_TRUE(late);
  EXPECT_TRUE(late->windowState().testFlag(Qt::WindowMinimized));
  EXPECT_FALSE(late->isVisible());
  main.setWindowState(Qt::WindowNoState);
  for (const char* name : {"RP1100", "RP4999"})
    EXPECT_FALSE(forms::loaded(QString::fromLatin1(name))->windowState().testFlag(Qt::WindowMinimized))
        << name;
  // Neither factory ran a second time, so a state change never rebuilds a window that is already
  // loaded.
  EXPECT_EQ(analysis.loads, 1);
  EXPECT_EQ(betList.loads, 1);
}

// The menu bar is made when the window is first polished (a window never shown makes none),
// with its menus and items in their order; the items exist from the start.
TEST_F(MainWindowTest, MenuBarIsMadeWhenTheWindowIsPolished) {
  // The menu items exist before polishing, even though the menu bar does not.
  RP1010& main = MainWindow();
  ASSERT_NE(main.M_Settei, nullptr);
  main.ensurePolished();
  ASSERT_NE(main.menuWidget(), nullptr);
  QStringList titles;
  for (const QAction* a : main.menuWidget()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{QStringLiteral("操作"), QStringLiteral("表示"),
                                 QStringLiteral("データ分析"), QStringLiteral("印刷"),
                                 QStringLiteral("設定")}));
  const QMenu* sousa = main.menuWidget()->findChild<QMenu*>(QStringLiteral("M_Sousa"));
  ASSERT_NE(sousa, nullptr);
  // The menu holds exactly three actions. The middle one is compared with itself, so only its
  // being a separator, checked next, is tested.
  EXPECT_EQ(sousa->actions(), (QList<QAction*>{main.M_DataK, sousa->actions().at(1), main.M_End}));
  EXPECT_TRUE(sousa->actions().at(1)->isSeparator());
}

TEST_F(MainWindowTest, PrintWithoutARaceSaysSoAndLeavesTheTopmostState) {
  RP1010& main = MainWindow();
  main.show();
  // Sets topmost first, so the test can show that a print with no race turns it off.
  SetKeepOnTop(main, true);
  ASSERT_TRUE(IsWindowTopmost(&main));
  M_Ins_Click(main);
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("印刷するデータがありません。")});
  EXPECT_FALSE(IsWindowTopmost(&main));
  EXPECT_FALSE(main.Image1(77)->isHidden());  // the switch keeps its picture
}

// The RP1020 factory gives eight check boxes named Check1_0 to Check1_7. The print click fills in
// their texts: box 0 from RP1100's window title and box 7 with a fixed text.
TEST_F(MainWindowTest, PrintSelectionSetsUpTheDialog) {
  Follower analysis;
  analysis.registerAs(QStringLiteral("RP1100"));
  forms::registerForm(QStringLiteral("RP1020"), [] {
    auto* dialog = new QWidget;
    dialog->resize(300, 200);
    for (int i = 0; i < 8; ++i)
      (new QCheckBox(dialog))->setObjectName(QStringLiteral("Check1_%1").arg(i));
    return dialog;
  });
  RP1010& main = withSelectedRace();
  // Puts the main window at the screen's top-left corner, so the dialog's position can be derived
  // from the main window's frame alone.
  placeWindowTwips(&main, 0, 0, 15360, 3570);
  main.show();
  M_Ins_Click(main);
  QWidget* dialog = forms::loaded(QStringLiteral("RP1020"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("印刷指示画面"));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->findChild<QCheckBox*>(QStringLiteral("Check1_0"))->text(),
            QStringLiteral("RP1100 caption"));
  EXPECT_EQ(dialog->findChild<QCheckBox*>(QStringLiteral("Check1_7"))->text(),
            QStringLiteral("単勝買い目"));
  const QRect outer = main.frameGeometry();
  // The dialog sits 20 pixels below the main window's outer bottom edge. It is centred across the
  // main window's width, which is measured from x 0.
  EXPECT_EQ(dialog->pos().y(), outer.bottom() + 1 + 20);
  EXPECT_EQ(dialog->pos().x(), (outer.width() - OuterRect(dialog).width()) / 2);
  EXPECT_TRUE(messages.shown().isEmpty());
}

// The first click turns the switch on (picture 77 shown, 76 hidden, window topmost). A click while
// busy changes nothing, and the third click turns the switch off.
TEST_F(MainWindowTest, KeepOnTopMenuTogglesTheSwitchUnlessBusy) {
  RP1010& main = MainWindow();
  main.show();
  M_MenuMae_Click(main);
  EXPECT_TRUE(main.Image1(76)->isHidden());
  EXPECT_FALSE(main.Image1(77)->isHidden());
  EXPECT_TRUE(IsWindowTopmost(&main));
  EXPECT_TRUE(main.isVisible());
  runState().busyFlag = true;
  M_MenuMae_Click(main);
  EXPECT_TRUE(IsWindowTopmost(&main));
  runState().busyFlag = false;
  M_MenuMae_Click(main);
  EXPECT_FALSE(main.Image1(76)->isHidden());
  EXPECT_TRUE(main.Image1(77)->isHidden());
  EXPECT_FALSE(IsWindowTopmost(&main));
}

// With no date selected, the menu unloads the RP4500 window that is already loaded. Once a date is
// selected, the menu loads RP4500 and shows it.
TEST_F(MainWindowTest, DailyResultsShownWithADateAndUnloadedWithout) {
  Follower results;
  results.registerAs(QStringLiteral("RP4500"));
  RP1010& main = MainWindow();
  LoadMainSchedule(main);
  forms::load(QStringLiteral("RP4500"));
  Y_Keka_Click(main);
  EXPECT_FALSE(forms::loaded(QStringLiteral("RP4500")));
  {
    const QSignalBlocker quiet(main.List1);
    main.List1->setCurrentRow(0);
  }
  Y_Keka_Click(main);
  ASSERT_TRUE(forms::loaded(QStringLiteral("RP4500")));
  EXPECT_TRUE(forms::loaded(QStringLiteral("RP4500"))->isVisible());
}

TEST_F(MainWindowTest, ResultPanelIsEmptiedWhenCleared) {
  RP1010& main = MainWindow();
  main.L_Fuku(3)->setText(QStringLiteral("12"));
  main.L_3RenTH(1)->setText(QStringLiteral("123,450"));
  ClearResultPanel(main);
  EXPECT_TRUE(main.L_Fuku(3)->text().isEmpty());
  EXPECT_TRUE(main.L_3RenTH(1)->text().isEmpty());
  // Clearing empties the labels' texts but keeps all four L_Wide members.
  EXPECT_EQ(main.L_Wide.indices(), (QList<int>{0, 1, 2, 3}));
}

// The link store records its calls. A day file whose only line is "RA,05,1," leads the date click
// to offer a rebuild.
TEST_F(MainWindowTest, RebuildingADamagedDayFileInitialisesClearsAndClosesTheLink) {
  auto owned = std::make_unique<LinkStore>(home.file(QStringLiteral("link")));
  LinkStore& link = *owned;
  link.recordCalls(true);
  link::setCurrent(std::move(owned));
  test::writeCp932Lines(paths::dayFilePath(QStringLiteral("20240526")),
                        {QStringLiteral("RA,05,1,")});
  RP1010& main = MainWindow();
  LoadMainSchedule(main);
  {
    const QSignalBlocker quiet(main.List1);
    main.List1->setCurrentRow(0);
  }
  // Answers are used in the order the messages appear: Yes to rebuild, then No to both questions
  // that follow.
  messages.answer(MsgAnswer::Yes);
  // The odds button's action follows: neither the whole day nor its race data read again.
  messages.answer(MsgAnswer::No);
  messages.answer(MsgAnswer::No);
  List1_Click(main);
  // Rebuilding initialises the link, clears its cache and closes the data, in that order. The same
  // three questions are the only messages shown.
  EXPECT_EQ(link.calls(),
            (QStringList{"InitialiseLink(UNKNOWN)", "DeleteLinkCache(0)", "CloseData"}));
  EXPECT_EQ(messages.texts().size(), 3);
  link::setCurrent(nullptr);
}

TEST_F(MainWindowTest, ListsTakingTheFocusSelectNoRow) {
  RP1010& main = MainWindow();
  LoadMainSchedule(main);
  main.show();
  main.List2->addItem(QStringLiteral("東京(3回12日)"));
  main.List3->addItem(QStringLiteral("1R"));
  int handled = 0;
  for (QListWidget* list : {main.List1, main.List2, main.List3})
    QObject::connect(list, &QListWidget::currentRowChanged, list, [&handled] { ++handled; });
  // Every focus reason is tried on each list. No row may become current and no currentRowChanged
  // may fire, so no date is loaded just by focus.
  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::TabFocusReason,
                                 Qt::OtherFocusReason}) {
    for (QListWidget* list : {main.List1, main.List2, main.List3}) {
      QFocusEvent in(QEvent::FocusIn, reason);
      QApplication::sendEvent(list, &in);
      EXPECT_EQ(list->currentRow(), -1) << list->objectName().toStdString() << " " << reason;
    }
  }
  EXPECT_EQ(handled, 0);
  EXPECT_TRUE(runTables().dayStore.dateKey().isEmpty());  // no date was loaded
  // The user's arrow key still picks the first date.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(main.List1, &down);
  EXPECT_EQ(main.List1->currentRow(), 0);
  EXPECT_EQ(runTables().dayStore.dateKey(), QStringLiteral("20240526"));
}

// Each list's widest row is read whole beside the list's scroll bar, each snapshot option's
// caption ends before its heading, and the headings, patterns and times fit their labels.
TEST_F(MainWindowTest, CalendarRowsAndSnapshotRowsAreReadWhole) {
  RP1010& main = MainWindow();
  main.List1->clear();
  for (int d = 1; d <= 12; ++d) main.List1->addItem(QStringLiteral("2026年12月%1日").arg(d, 2, 10, QChar('0')));
  main.List2->clear();
  main.List2->addItems({QStringLiteral("中山(5回12日)"), QStringLiteral("阪神(5回12日)")});
  main.List3->clear();
  for (int r = 1; r <= 12; ++r) main.List3->addItem(QStringLiteral("%1R").arg(r));
  main.show();
  QApplication::processEvents();
  for (QListWidget* list : {main.List1, main.List2, main.List3}) {
    SCOPED_TRACE(list->objectName().toStdString());
    // The margin is the style's focus-frame margin plus one pixel on each side of the text.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    int widest = 0;
    for (int r = 0; r < list->count(); ++r)
      widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(r)->text()));
    // The width is measured from the viewport, so any room the vertical scroll bar takes is
    // already left out.
    EXPECT_LE(widest + 2 * margin, list->viewport()->width());
  }
  // List3's twelve rows overflow the list, so its widths above were checked with the scroll bar
  // showing.
  EXPECT_TRUE(main.List3->verticalScrollBar()->isVisible());
  const auto fits = [](const QLabel* l, const QString& text) {
    return l->fontMetrics().horizontalAdvance(text) <= l->contentsRect().width();
  };
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(fits(main.Label5(i), main.Label5(i)->text()));
    // Row 5's pattern label holds the longer "ADJ-PTN : " text.
    EXPECT_TRUE(fits(main.L_PTN(i), i == 5 ? QStringLiteral("ADJ-PTN : 99HiHi") : QStringLiteral("99HiHi")));
    // Only rows 0 to 4 have a radio button, and each button's right edge must come before its
    // heading's left edge.
    if (i < 5) {
      QRadioButton* opt = main.Opt_Kai(i);
      EXPECT_LE(opt->x() + opt->sizeHint().width(), main.Label5(i)->x());
    }
    EXPECT_LE(main.Label5(i)->x() + main.Label5(i)->fontMetrics().horizontalAdvance(main.Label5(i)->text()),
              main.L_PTN(i)->x());
    // Rows 1 to 4 have time labels, which are L_Time 0 to 3.
    if (i >= 1 && i <= 4) {
      EXPECT_TRUE(fits(main.L_Time(i - 1), QStringLiteral("(99:99)")));
    }
  }
}
