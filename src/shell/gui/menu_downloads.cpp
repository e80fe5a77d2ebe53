/*
 * Runs the downloads behind three menu pictures and the refresh that follows each.
 * DownloadRaceCalendar fetches the calendar file and reloads the main window's schedule.
 * DownloadRaceResults and DownloadSelectedOdds read the selection from List1, List2 and List3
 * (date, venue, race), start a day download with a mode chosen from how much is selected, and then
 * re-run the list click handlers so the views pick up the new lines in the day store. Both share
 * runState().busyFlag with the rest of the shell: setBusy raises it and disables the lists, and it
 * is lowered again before they return.
 */
#include "shell/gui/menu_downloads.h"

#include <algorithm>

#include "shell/download_starter.h"
#include "platform/app_paths.h"
#include "platform/messages.h"
#include "racedata/day_file.h"
#include "racedata/race_lines.h"
#include "racedata/selected_race.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/main_window_procedures.h"
#include "run/progress_display.h"
#include "run/run_state.h"
#include "run/run_tables.h"
#include "views/view_services.h"

namespace bv {

namespace {

// Shown by DownloadRaceResults when no payout line for the race arrived, unless an automatic run
// is going.
const QString kNoResultYet = QStringLiteral(
    "このレースの払戻金データはまだ発表されていません。\r\n発表後にもう一度『結果読込』をクリックしてください。");

// Called once a download's outcome has been handled, so the progress display does not stay up
// afterwards.
void putProgressAway() { ShowProgress(0, QString(), QString(), -1, -1); }

// Raising the flag also disables all three lists, so the selection cannot change mid-download.
// Lowering it leaves them disabled; enableLists or the caller's own setEnabled calls turn them
// back on.
void setBusy(RP1010& main, bool busy) {
  runState().busyFlag = busy;
  if (busy) {
    main.List1->setEnabled(false);
    main.List2->setEnabled(false);
    main.List3->setEnabled(false);
  }
}

void enableLists(RP1010& main) {
  main.List1->setEnabled(true);
  main.List2->setEnabled(true);
  main.List3->setEnabled(true);
}

// The selected venue block, or nullptr.
const ScheduleVenue* selectedVenue(const RP1010& main) {
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  // The List2 row indexes the entry's venue blocks directly, so no row (-1) or a row at or past
  // kVenueBlocks yields null rather than a read past the array.
  const int v = ListIndex(main.List2);
  if (!entry || v < 0 || v >= ScheduleEntry::kVenueBlocks) return nullptr;
  return &entry->venues[static_cast<size_t>(v)];
}

QString selectedRaceText(const RP1010& main) {
  const QListWidgetItem* item = main.List3->currentItem();
  // Drops the row's last character; empty when List3 has no current row, and callers take empty to
  // mean no race is chosen.
  return item && ListIndex(main.List3) >= 0 ? item->text().chopped(1) : QString();
}

void download(int mode, const QString& dateKey, const QString& key) {
  StartDayDownload(mode, dateKey, key);
}

bool ask(const QString& text) {
  // Anything other than Yes counts as a refusal.
  return messages::show(text, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

// The trio window's race: its trio and trifecta odds downloaded and read into the tables,
// the window set up and shown again.
void refreshTrioWindow(RP1010& main, const QString& dateKey, const ScheduleVenue& venue,
                       const QString& raceText) {
  TrioOddsTables& tables = trioOddsTables();
  // Emptied before the download so that odds from a previous race do not survive if no new lines
  // come.
  tables.clear();
  // The key is the date key followed by the venue code and the race text, each passed through
  // TwoDigits; fillFromDayLines then picks the store's lines by this same key.
  const QString shortKey = dateKey + TwoDigits(venue.venueCode) + TwoDigits(raceText);
  download(8, dateKey, shortKey);
  tables.fillFromDayLines(runTables().dayStore.lines(), shortKey);
  ResetTrioWindow();
  // When forms::load gives null nothing is shown, but the cleanup below still runs.
  if (QWidget* trio = forms::load(QStringLiteral("RP3300"))) trio->show();
  EnableListsWithEntries(main);
  ClearTrioPendingBets();
  putProgressAway();
  runState().busyFlag = false;
}

void refreshDate(RP1010& main, const QString& dateKey) {
  // Taken before anything is downloaded or clicked, so it tells whether the venues were already
  // listed when the user was asked.
  const bool venuesListed = main.List2->count() > 0;
  // Only a date is selected. With venues already listed, only mode 19 runs. Otherwise mode 0 runs
  // first, List1_Click follows, and then mode 19. A refusal falls through to a second question
  // that runs only mode 0.
  if (ask(QStringLiteral("現在日付だけ選択されています。\r\n全開催場の全レースデータを全て読み込みますか？"
                         "\r\n\r\n注意！！読み込み中は投票することが出来ません。"))) {
    if (venuesListed) {
      download(19, dateKey, dateKey);
      List1_Click(main);
      setBusy(main, true);
    } else {
      download(0, dateKey, QString());
      List1_Click(main);
      setBusy(main, true);
      download(19, dateKey, dateKey);
    }
  } else if (ask(QStringLiteral("開催場所のデータを読み込みます。\r\n"
                                "よろしいですか（オッズデータは読み込まれません）？"))) {
    download(0, dateKey, QString());
    List1_Click(main);
    setBusy(main, true);
  }
  // Whatever was answered, List1 and List2 end enabled and List3 disabled, overriding the
  // disabling done by setBusy.
  main.List1->setEnabled(true);
  main.List2->setEnabled(true);
  main.List3->setEnabled(false);
}

}  // namespace

void DownloadRaceCalendar(RP1010& main) {
  // Mode 99 is given the Race.scH path under the application folder and a fixed date string; after
  // it, LoadMainSchedule reloads the main window's schedule.
  StartDownload(99, paths::appFolder() + QStringLiteral("/Race.scH"), QStringLiteral("20050105"),
                QString());
  LoadMainSchedule(main);
  putProgressAway();
}

void DownloadRaceResults(RP1010& main) {
  setBusy(main, true);
  ResetPressedButtons(main);
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  const ScheduleVenue* venue = selectedVenue(main);
  const QString raceText = selectedRaceText(main);
  if (entry && venue && !raceText.isEmpty()) {
    const QString dateKey = entry->dateKey;
    const RaceKeys keys = MakeRaceKeys(dateKey, *venue, raceText);
    DayStore& store = runTables().dayStore;
    const int before = store.lineCount();
    // Mode 6 when the selected date equals the computer's date, mode 5 otherwise.
    download(dateKey == ComputerDateKey() ? 6 : 5, dateKey, keys.raceKey);
    const QString head = QStringLiteral("HR,") + keys.raceKey;
    const QStringList lines = store.lines();
    const bool held = std::any_of(lines.begin(), lines.end(),
                                  [&head](const QString& line) { return LineHead(line) == head; });
    if (!held) {
      // Nothing of the race's payouts came: the result is not out yet.
      putProgressAway();
      if (!runState().autoRunFlag) messages::show(kNoResultYet);
    } else if (store.lineCount() != before) {
      for (const QString& line : lines) {
        if (LineHead(line) != head) continue;
        SelectedRace& race = selectedRace();
        main.Image1(25)->hide();
        // The payout line's flag is set to -1 before the others are tested.
        race.RaceLineFlags[SelectedRace::HR] = -1;
        const auto& f = race.RaceLineFlags;
        // Only when RA, O1 and O2 also hold -1 are the payouts shown and the race redrawn by
        // List3_Click; otherwise the race card is filled if RA holds -1, and the user is told the
        // odds are missing.
        if (f[SelectedRace::RA] == -1 && f[SelectedRace::O1] == -1 && f[SelectedRace::O2] == -1) {
          ClearResultPanel(main);
          ShowPayouts(line);
          // Lowered before List3_Click, so the click handler runs with the flag down.
          runState().busyFlag = false;
          List3_Click(main);
        } else {
          if (f[SelectedRace::RA] == -1) {
            FillRaceCard(QStringLiteral("1"));
            main.Image1(17)->show();
          }
          putProgressAway();
          if (!runState().autoRunFlag)
            messages::show(QStringLiteral("オッズデータが存在していません。\r\nオッズデータを読み込んで下さい。"));
        }
        break;
      }
    }
  }
  // Reached on every path, including an incomplete selection, so the lists disabled at the start
  // come back.
  enableLists(main);
  runState().busyFlag = false;
}

// When picture 57 is visible and a full race is selected, the trio window's odds are refreshed and
// false is returned. Otherwise the depth of the selection picks the download: a date alone goes to
// refreshDate; a date and venue ask before mode 29 runs with the venue's day key; a full race runs
// mode 2 with its race key. With no schedule entry nothing is downloaded, yet RP4999 is still
// unloaded and true is returned.
bool DownloadSelectedOdds(RP1010& main) {
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  const ScheduleVenue* venue = selectedVenue(main);
  const QString raceText = selectedRaceText(main);
  if (!main.Image1(57)->isHidden() && entry && venue && !raceText.isEmpty()) {
    refreshTrioWindow(main, entry->dateKey, *venue, raceText);
    return false;
  }
  if (entry) {
    const QString dateKey = entry->dateKey;
    if (!venue) {
      refreshDate(main, dateKey);
    } else if (raceText.isEmpty()) {
      if (ask(QStringLiteral("現在開催場所だけ選択されています。\r\n全レースのデータを読み込みますか？"))) {
        download(29, dateKey, VenueDayKey(dateKey, *venue));
        List2_Click(main);
        setBusy(main, true);
      }
    } else {
      download(2, dateKey, MakeRaceKeys(dateKey, *venue, raceText).raceKey);
      List3_Click(main);
    }
  }
  forms::unload(QStringLiteral("RP4999"));
  runState().busyFlag = false;
  return true;
}

}  // namespace bv
