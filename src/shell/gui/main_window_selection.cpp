// The main window's lists and the day store: the race calendar in the date list, a date
// chosen, the clearing of results, and the automatic run's selection steps.
#include "shell/download_starter.h"
#include "platform/app_paths.h"
#include "platform/racing_link.h"
#include "racedata/day_loader.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/betting_window_shown.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/main_window_procedures.h"
#include "run/options_state.h"
#include "run/progress_display.h"
#include "racedata/race_schedule_loader.h"
#include "run/run_state.h"
#include "run/run_tables.h"

namespace bv {

namespace {

// The signal blocker keeps clearing and refilling the list from firing its selection handler, and
// the list is always left with no row selected (-1).
void fillList(QListWidget* list, const QStringList& rows) {
  const QSignalBlocker quiet(list);
  list->clear();
  list->addItems(rows);
  list->setCurrentRow(-1);
}

// What the day store's loaders ask of the main window.
class MainWindowHooks : public DayLoadHooks {
 public:
  // Every hook forwards a loader's request to the main window, the shared run state or the live
  // options. An instance lives on the stack of one loader call and holds the window by reference.
  explicit MainWindowHooks(RP1010& main) : main_(main) {}

  bool busy() const override { return runState().busyFlag; }
  // The busy flag lives in the shared run state, so the venue and race handlers, which return
  // early while it is set, see it during a load.
  void setBusy(bool busy) override { runState().busyFlag = busy; }
  bool autoRun() const override { return runState().autoRunFlag; }
  void setDateRows(const QStringList& rows) override { fillList(main_.List1, rows); }
  void setVenueRows(const QStringList& rows) override { fillList(main_.List2, rows); }
  void clearRaceRows() override { fillList(main_.List3, {}); }
  void setListsEnabled(bool date, bool venue, bool race) override {
    main_.List1->setEnabled(date);
    main_.List2->setEnabled(venue);
    main_.List3->setEnabled(race);
  }
  bool purchaseWindowVisible() const override { return BettingWindowShown(); }
  void clearAnalysisState() override { ForgetChosenRace(main_); }
  void clearWeatherCaption() override { ClearWeatherLine(); }
  void showProgress(int step, const QString& first, const QString& second) override {
    ShowProgress(step, first, second, -1, -1);
  }
  // This is the same Option1 that selects per-race reading (1) and per-venue odds (2) in the race
  // handlers.
  bool wholeDayReadingChosen() const override { return liveOptions().Option1 == 3; }
  void download(int mode, const QString& dateKey, const QString& key) override {
    StartDayDownload(mode, dateKey, key);
  }
  // The link is opened, its cache deleted and the data closed again, in that order, so nothing
  // stays open afterwards.
  void deleteLinkCache() override {
    RacingLink& l = link::current();
    l.InitialiseLink(QStringLiteral("UNKNOWN"));
    l.DeleteLinkCache(0);
    l.CloseData();
  }
  // Runs picture 26's click handler as if the user had pressed the odds-loading button.
  void runOddsLoadingAction() override { Image1_Click(main_, 26); }
  void showOddsLoadingButton() override { main_.Image1(26)->show(); }
  void unloadDayWindows() override {
    forms::unload(QStringLiteral("RP4999"));
    forms::unload(QStringLiteral("RP4500"));
  }

 private:
  RP1010& main_;
};

}  // namespace

void LoadMainSchedule(RP1010& main) {
  // The lists are filled anew without a selection: no race of them stays in view.
  if (!runState().busyFlag) ForgetChosenRace(main);
  MainWindowHooks hooks(main);
  LoadRaceSchedule(runTables().schedule, hooks);
}

void List1_Click(RP1010& main) {
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  if (!entry) return;
  RunTables& s = runTables();
  // The save delay is set from the run state before loading, so every load uses the current value.
  s.dayStore.setLineSaveDelay(runState().lineSaveDelay);
  MainWindowHooks hooks(main);
  LoadDayFile(*entry, s.dayStore, s.weather, s.trioPurchases, hooks);
}

void ClearSelectedDateResults(RP1010& main) {
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  if (!entry) return;
  RunTables& s = runTables();
  MainWindowHooks hooks(main);
  ClearDayResults(*entry, s.dayStore, s.weather, s.trioPurchases, hooks);
}

bool AutoMode(RP1010& main, const QString& /*argument0*/, int dateIndex, int venueIndex,
              const QString& raceNumber) {
  if (dateIndex < 0 || dateIndex >= main.List1->count()) return false;
  main.List1->setCurrentRow(dateIndex);
  if (venueIndex < 0 || venueIndex >= main.List2->count()) return false;
  main.List2->setCurrentRow(venueIndex);
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  if (!entry) return false;
  // The race number text goes through toInt, so "5" becomes race 5 and the key ends in "05";
  // non-numeric text gives race 0.
  const QString raceKey = SelectedRaceKey(main, raceNumber.toInt());
  StartDayDownload(2, entry->dateKey, raceKey);
  // The day's lines again, now with the new odds lines, and the venue's races.
  {
    // With signals blocked, the reload runs only once, through the explicit List1_Click call
    // below.
    const QSignalBlocker quiet(main.List1);
    main.List1->setCurrentRow(dateIndex);
  }
  List1_Click(main);
  // List1_Click refills the venue list, so the venue index is checked again against the new count.
  if (venueIndex >= main.List2->count()) return false;
  {
    const QSignalBlocker quiet(main.List2);
    main.List2->setCurrentRow(venueIndex);
  }
  List2_Click(main);
  // For example, "11" matches the row "11R". If no row matches, no race is selected, but true is
  // still returned.
  const QString text = raceNumber + QLatin1Char('R');
  for (int i = 0; i < main.List3->count(); ++i) {
    if (main.List3->item(i)->text() == text) {
      main.List3->setCurrentRow(i);
      break;
    }
  }
  return true;
}

// The integer is ignored; this only forwards to the race list's handler.
void List3Click(RP1010& main, int /*unused*/) { List3_Click(main); }

}  // namespace bv
