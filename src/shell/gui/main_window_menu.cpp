// The picture menu of the main window: one handler for every picture of Image1. EXIT during
// work asks for the program's end; any click is refused while busy or while the betting
// service window is open (EXIT included, outside work); otherwise, as work for the whole
// action, the day
// file is checked for lines written behind the program's back (then date, venue and race
// are selected again), the lists are disabled, the analysis windows hidden unless several
// may be open, the picture's action runs, and the lists holding entries are enabled again.
#include <QDesktopServices>
#include <QListWidget>
#include <QUrl>
#include <functional>
#include <optional>
#include <span>

#include "analysis/judgement/judgement_services.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/work_tables.h"
#include "autorun/gui/autorun_forms.h"
#include "betting/betting_services.h"
#include "planners/planner_services.h"
#include "platform/app_paths.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/work_scope.h"
#include "racedata/day_file.h"
#include "shell/gui/about_window.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/betting_window_shown.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/gui/menu_downloads.h"
#include "kit/gui/twips.h"
#include "kit/gui/window_topmost.h"
#include "run/run_state.h"
#include "run/run_tables.h"
#include "views/view_services.h"

namespace bv {

namespace {

// The buttons whose click does not look for a changed day file.
bool skipsChangeCheck(int index) {
  switch (index) {
    case 6: case 7: case 11: case 12: case 13: case 14: case 15: case 25: case 26: case 72:
    case 73: case 76:
      return true;
    default:
      return false;
  }
}

bool allListsSelected(const RP1010& main) {
  return ListIndex(main.List1) >= 0 && ListIndex(main.List2) >= 0 &&
         ListIndex(main.List3) >= 0;
}

QString selectedDayStamp(const RP1010& main) {
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  return entry ? FileStamp(paths::dayFilePath(entry->dateKey)) : QString();
}

void setRow(QListWidget* list, int row) {
  if (row < list->count()) list->setCurrentRow(row);
}

// Lines written to the selected date's file since the program last saw it: date, venue
// and race are selected again, so the lines in memory and the analyses match the file.
void reselectWhenDayFileChanged(RP1010& main) {
  if (!allListsSelected(main)) return;
  DayStore& store = runTables().dayStore;
  const QString stamp = selectedDayStamp(main);
  if (stamp == store.fileStamp()) return;
  store.setFileStamp(stamp);
  const int date = ListIndex(main.List1);
  const int venue = ListIndex(main.List2);
  const int race = ListIndex(main.List3);
  {
    const QSignalBlocker quiet(main.List1);
    main.List1->setCurrentRow(date);
  }
  List1_Click(main);
  setRow(main.List2, venue);
  setRow(main.List3, race);
}

// A window button: the pressed pictures released, the window set up and shown, then the
// pictures of its bet type and sub-button set.
struct WindowButton {
  std::initializer_list<int> buttons;
  std::function<void()> setUp;
  const char* window;
  std::initializer_list<int> shown;
  std::initializer_list<int> hidden;
};

std::span<const WindowButton> windowButtons() {
  static const WindowButton table[] = {
      {{17}, [] { FillRaceCard(QStringLiteral("1")); }, "RP1011", {}, {31, 39, 45, 50}},
      {{28, 29, 31, 33}, SetupWinPlanner, "RP4300", {31, 29, 30, 33}, {39, 45, 50, 32}},
      {{30, 32}, SetupOddsDisplay, "RP3100", {31, 29, 30, 32}, {39, 45, 50, 33}},
      {{27, 37, 39, 43}, SetupBracketPlanner, "RP4100", {39, 34, 35, 36, 37, 38, 43},
       {31, 45, 50, 40, 41, 42, 44}},
      {{34, 40}, SetupBetJudgementWindow, "RP1600", {39, 34, 35, 36, 37, 38, 40},
       {31, 45, 50, 41, 42, 43, 44}},
      {{35, 41}, SetupBracketQuinellaDatabaseWindow, "RP1200", {39, 34, 35, 36, 37, 38, 41},
       {31, 45, 50, 40, 42, 43, 44}},
      {{36, 42}, SetupComprehensiveAnalysis, "RP1700", {39, 34, 35, 36, 37, 38, 42},
       {31, 45, 50, 40, 41, 43, 44}},
      {{38, 44}, SetupOddsDisplay, "RP3100", {39, 34, 35, 36, 37, 38, 44},
       {31, 45, 50, 40, 41, 42, 43}},
      {{19, 45, 46, 48}, SetupQuinellaPlanner, "RP4200", {45, 46, 47, 48}, {31, 39, 50, 49}},
      {{47, 49}, SetupOddsDisplay, "RP3100", {45, 46, 47, 49}, {31, 39, 50, 48}},
      {{18, 50, 51, 57}, ResetTrioWindow, "RP3300", {50, 51, 57}, {31, 39, 45}},
  };
  return table;
}

const WindowButton* windowButton(int index) {
  for (const WindowButton& w : windowButtons()) {
    if (std::find(w.buttons.begin(), w.buttons.end(), index) != w.buttons.end()) return &w;
  }
  return nullptr;
}

// The window made and set up for the race chosen; nullptr when its set-up failed (said).
QWidget* setUpWindow(const WindowButton& w) {
  // The window is made before its set-up, which it follows (docking, caption): a race's
  // choice does not build the windows it does not show.
  QWidget* window = forms::load(QString::fromLatin1(w.window));
  try {
    w.setUp();
  } catch (const AnalysisDatabaseError& error) {
    // A set-up that writes the analysis database failed: its window is not shown.
    qWarning("analysis database: %s", error.what());
    if (!runState().autoRunFlag) messages::show(QStringLiteral("分析データベースの処理に失敗しました。"));
    return nullptr;
  }
  return window;
}

void openWindow(RP1010& main, const WindowButton& w) {
  ResetPressedButtons(main);
  QWidget* window = setUpWindow(w);
  if (!window) return;
  window->show();
  for (int i : w.shown) main.Image1(i)->show();
  for (int i : w.hidden) main.Image1(i)->hide();
}

// The automatic-purchase setup: its date list by the main window's rule, placed under the
// main window; the AUTO picture hidden while it is open.
// The maker's home page (the setting "HomePage" of section "Config"), in the desktop's
// browser; only a web address is opened.
void openHomePage() {
  const QUrl url(settings::store().get(QStringLiteral("BV2"), QStringLiteral("Config"),
                                       QStringLiteral("HomePage")));
  if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
    QDesktopServices::openUrl(url);
}

void enableListsWithEntries(RP1010& main) {
  for (QListWidget* list : {main.List1, main.List2, main.List3}) {
    if (list->count() > 0) list->setEnabled(true);
  }
}

// The menu's own re-entry: an action that the running action's code starts (the rebuild of a
// damaged day file asks for the odds button while a date is reselected) is refused. The
// user's clicks never get here during an action: it is work, and their input is dropped.
bool g_actionRunning = false;

}  // namespace

void EnableListsWithEntries(RP1010& main) { enableListsWithEntries(main); }

QWidget* SetUpWindowAsItsButton(const QString& window) {
  for (const WindowButton& w : windowButtons()) {
    if (QLatin1String(w.window) == window) return setUpWindow(w);
  }
  return nullptr;
}

void Image1_Click(RP1010& main, int index) {
  // EXIT asks for the program's end, as the main window's close box does (during work it is
  // carried out once the work in flight has ended); outside work it is refused, as every
  // picture, while the betting service window is shown.
  if (index == 15) {
    if (work::running() || !BettingWindowShown()) EndProgram();
    return;
  }
  if (BettingWindowShown() || runState().busyFlag || g_actionRunning) return;
  // The action is work as a whole, its downloads and messages included: steps, closes and
  // the program's end asked for meanwhile wait for its end.
  std::optional<WorkScope> work(std::in_place);
  g_actionRunning = true;
  struct Leave {
    ~Leave() { g_actionRunning = false; }
  } leave;
  if (!main.Timer->isActive()) main.Timer->start();
  if (!skipsChangeCheck(index)) reselectWhenDayFileChanged(main);
  main.List1->setEnabled(false);
  main.List2->setEnabled(false);
  main.List3->setEnabled(false);
  // The results button leaves the analysis windows in view: it only adds the payouts.
  if (index != 72 && index != 25) {
    if (main.Image1(73)->isHidden()) HideAnalysisWindows();
    if (index == 73) HideAnalysisWindows();
  }

  if (const WindowButton* w = windowButton(index)) {
    openWindow(main, *w);
  } else {
    switch (index) {
      case 6:
        IPAT_HP();
        break;
      case 7:
        M_Settei_Click(main);
        break;
      case 11:
        ClearWindowTopmost(&main);
        // The about window is no work: the automatic run's steps go on while it is open.
        work.reset();
        ShowAboutWindow(true);
        break;
      case 12:
        openHomePage();
        break;
      case 13:
        OpenAutoPurchaseSetup();
        break;
      case 14:
        DownloadRaceCalendar(main);
        break;
      case 25:
        DownloadRaceResults(main);
        break;
      case 26:
        if (!DownloadSelectedOdds(main)) return;
        break;
      case 72:
      case 73:
        main.Image1(72)->setVisible(index == 73);
        main.Image1(73)->setVisible(index == 72);
        break;
      case 76:
      case 77:
        SetKeepOnTop(main, index == 76);
        break;
      default:
        break;
    }
  }

  enableListsWithEntries(main);
  if (allListsSelected(main)) {
    const QString stamp = selectedDayStamp(main);
    if (stamp != runTables().dayStore.fileStamp()) runTables().dayStore.setFileStamp(stamp);
  }
}

}  // namespace bv
