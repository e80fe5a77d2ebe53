// The main window's venue and race choices: a venue chosen lists its races (and reads the
// day or the venue's odds when the options ask for it); a race chosen collects its lines
// into the selected race, writes the race header, fills the race card and the payout
// panel, and runs the per-race analysis driver when the race line and both odds series
// are there.

#include "analysis/judgement/judgement_services.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/work_scope.h"
#include "racedata/day_file.h"
#include "planners/planner_services.h"
#include "racedata/race_lines.h"
#include "racedata/selected_race.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/betting_window_shown.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/gui/race_analysis_driver.h"
#include "run/busy_span.h"
#include "shell/download_starter.h"
#include "shell/main_caption.h"
#include "run/options_state.h"
#include "run/race_header.h"
#include "run/run_state.h"
#include "run/run_tables.h"
#include "views/gui/race_card_window.h"
#include "views/view_services.h"

namespace bv {

namespace {

void setListsEnabled(RP1010& main, bool date, bool venue, bool race) {
  main.List1->setEnabled(date);
  main.List2->setEnabled(venue);
  main.List3->setEnabled(race);
}

void setRaceRows(RP1010& main, const QStringList& rows) {
  const QSignalBlocker quiet(main.List3);
  main.List3->clear();
  main.List3->addItems(rows);
  main.List3->setCurrentRow(-1);
}

// Reading the odds of each selected race is chosen in the options.
bool readingPerRace() { return liveOptions().Option1 == 1; }

void download(int mode, const QString& dateKey, const QString& key) {
  StartDayDownload(mode, dateKey, key);
}

// The race header texts into the race card window's labels. A card not made yet is not
// made for them: the card takes the header when it is shown.
void showRaceHeaderOnCard(const RaceHeaderTexts& header) {
  if (auto* card = qobject_cast<RP1011*>(forms::loaded(QStringLiteral("RP1011")))) card->showHeader(header);
}

void showPayout(RP1010& main, SelectedRace& race, const QString& line) {
  race.RaceLineFlags[SelectedRace::HR] = -1;
  main.Image1(25)->hide();
  ClearResultPanel(main);
  ShowPayouts(line);
}

}  // namespace

void List2_Click(RP1010& main) {
  if (BettingWindowShown() || runState().busyFlag) return;
  ScheduleEntry* entry = runTables().schedule.entryAtRow(ListIndex(main.List1),
                                                          main.List1->count());
  const int venueRow = ListIndex(main.List2);
  if (!entry || venueRow < 0 || venueRow >= ScheduleEntry::kVenueBlocks) return;
  const BusySpan busy;
  setListsEnabled(main, false, false, false);
  setRaceRows(main, {});
  ForgetChosenRace(main);

  ScheduleVenue& venue = entry->venues[static_cast<size_t>(venueRow)];
  const QString dateKey = entry->dateKey;
  DayStore& store = runTables().dayStore;
  const OptionsState& options = liveOptions();
  auto listRaces = [&](bool distinctRows) {
    QList<int> listed;
    setRaceRows(main, VenueRaceRows(store.lines(), venue.venueCode, distinctRows, &listed));
    for (int race : listed) {
      if (race >= 1 && race <= 12) venue.raceFlags[static_cast<size_t>(race - 1)] = 1;
    }
  };
  if (store.lineCount() != 0) {
    listRaces(true);
    if (options.P2_Check1[2] && main.List3->count() == 0) {
      download(0, dateKey, QString());
      listRaces(false);
      if (store.lineCount() == 0) {
        if (!options.P2_Check1[0] && !runState().autoRunFlag) {
          messages::show(dateKey < ComputerDateKey()
                             ? QStringLiteral("インターネット上のＪＲＡデータが存在しません。"
                                              "ＪＲＡで無料配布されているデータＣＤを取り寄せて"
                                              "ください。")
                             : QStringLiteral("データが存在しません　破損している可能性があります。"));
        }
        setListsEnabled(main, true, false, false);
        return;
      }
    } else if (options.Option1 == 2 &&
               !VenueOddsHeld(store.lines(), VenueDayKey(dateKey, venue))) {
      download(29, dateKey, VenueDayKey(dateKey, venue));
    }
  }
  main.Image1(26)->show();
  setListsEnabled(main, true, true, true);
  forms::unload(QStringLiteral("RP4999"));
}

void List3_Click(RP1010& main) {
  // A race's choice with its analysis is a new step: none begins once the program's end has
  // been asked for (a menu action's choice again after its download).
  if (BettingWindowShown() || runState().busyFlag || !work::mayBegin()) return;
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  const int venueRow = ListIndex(main.List2);
  const QListWidgetItem* item = main.List3->currentItem();
  if (!entry || venueRow < 0 || venueRow >= ScheduleEntry::kVenueBlocks || !item) return;
  const BusySpan busy;
  setListsEnabled(main, false, false, false);
  // Nothing of the race chosen before stays in view: its buttons, windows and labels, and
  // its weather line, which this race's own race line writes (or the race card from the
  // venue's weather, where the race line gives none).
  ForgetChosenRace(main);
  forms::unload(QStringLiteral("RP3300"));
  TrioPendingRow() = 2;
  ResetPlannersForRace();
  // A selection starts from an empty race: a race without its race line never shows or
  // times by the post time of the race selected before.
  SelectedRace& race = selectedRace();
  race = SelectedRace{};

  const QString dateKey = entry->dateKey;
  const QString raceText = item->text().chopped(1);
  const RaceKeys keys =
      MakeRaceKeys(dateKey, entry->venues[static_cast<size_t>(venueRow)], raceText);
  const bool autoRun = runState().autoRunFlag;
  RunTables& shell = runTables();
  DayStore& store = shell.dayStore;
  if (readingPerRace()) download(2, dateKey, keys.raceKey);
  if (autoRun && !HoldsCourseKey(store.lines(), keys.courseKey)) download(2, dateKey, keys.raceKey);
  ClearRaceCardTable();

  RaceLineActions actions;
  actions.raceLine = [&](const QString& line) {
    WriteRaceHeader(race.SelectedRaceFields, line, dateKey, raceText, shell.raceHeader);
    ReloadWeatherTable(store.lines(), shell.weather);
    showRaceHeaderOnCard(shell.raceHeader);
  };
  actions.runnerLine = [](const QString& line) { ParseRaceCardEntry(line); };
  actions.payoutLine = [&](const QString& line) { showPayout(main, race, line); };
  actions.trioLine = [&](const QString& line) { LoadTrioPurchases(line, shell.trioPurchases); };
  CollectRaceLines(store.lines(), keys, race, actions);

  if (race.RaceLineFlags[SelectedRace::SE] == 0 && readingPerRace()) download(1, dateKey, keys.raceKey);
  const QString postTime = race.SelectedRaceFields[28];
  if (!postTime.isEmpty() && race.RaceLineFlags[SelectedRace::HR] == 0 && readingPerRace()) {
    const QString due = PostTimeStamp(dateKey, postTime);
    if (!due.isEmpty() && MinuteStamp(clock::now()) >= due) {
      main.Image1(25)->show();
      download(5, dateKey, keys.raceKey);
      ForEachPayoutLine(store.lines(), keys,
                        [&](const QString& line) { showPayout(main, race, line); });
    }
  }

  const auto& flags = race.RaceLineFlags;
  if (flags[SelectedRace::RA] == -1 && flags[SelectedRace::O1] == -1 &&
      flags[SelectedRace::O2] == -1) {
    RunRaceAnalysis(main);
    if (!autoRun) FillRaceCard(QStringLiteral("1"));
  } else {
    if (flags[SelectedRace::RA] == -1) {
      if (!autoRun) FillRaceCard(QStringLiteral("1"));
      main.Image1(17)->show();
    }
    if (!autoRun)
      messages::show(QStringLiteral("オッズデータが存在していません。\r\nオッズデータを読み込んで下さい。"));
  }

  ClearPlannerCandidates();
  BracketGraphDrawn() = 0;
  main.Image1(0)->show();
  main.Image1(26)->show();
  setListsEnabled(main, true, true, true);
}

}  // namespace bv
