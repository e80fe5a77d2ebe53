#pragma once
// The procedures of the automatic-purchase setup window RP7100 on the session's states:
// opening the setup, choosing a date (with the download of a missing day file and the
// runner's race tables), the venue boxes and the chaining of races by time, the mode and
// accounting options, the base course, the stop-condition and deposit boxes, the restart
// on the next date, the start of a run, cancelling and closing.
//
// Each procedure performs the effects of the control changes it makes, as the user's
// change of that control would.
#include <QString>

#include "autorun/auto_setup_state.h"

namespace bv {

class ScheduleTable;

// Button 13 of the main window: empties the multi-day totals, loads the setup (restoring
// its stored settings) when it is not loaded, fills its date list with the dates of the
// calendar up to today (newest first), shows it under the main window and hides the
// button.
void OpenAutoSetup(const ScheduleTable& schedule, const QString& todayKey);

// Load of the setup window: clears VenueTickOrder and restores the stored settings.
void LoadAutoSetup(AutoSetupState& state);

// What the choice of a date does with a day file that is missing: downloads it (the user's
// choice), or reads it as it is (the next simulated day, whose download came just before).
enum class MissingDayFile { Download, AlreadyDownloaded };
// List1 Click: the date at the list index is chosen (its day file downloaded when missing,
// and anew after the damaged-day question's はい). Once the program's end has been asked
// for (during either download, or before), the date stays as it was read: no damaged-day
// question is asked and nothing more is downloaded.
void ChooseAutoDate(int listIndex, MissingDayFile missing = MissingDayFile::Download);
// The day file of the date at the list index downloaded when it is missing (no download
// starts once the program's end has been asked for).
void DownloadMissingAutoDay(int listIndex);
// Check3 Click: the venue box has become `ticked`.
void ClickVenueBox(int venue, bool ticked);
// The chain of races by time over the ticked venue boxes (per-date mode).
void ChainRacesByTime(AutoSetupState& state);
// Option1 Click: 0 simulation, 1 purchase.
void ChooseAutoMode(int option);
// Option2 Click: 0 per venue, 1 per date.
void ChooseAccounting(int option);
// Combo3 Click: base course of the venue at the list position.
void ChooseBaseCourse(int venue, int listPosition);
// Check1 Click: stop condition i has become `ticked`.
void ClickStopCondition(int index, bool ticked);
// Check4 Click: the deposit box has become `ticked`.
void ClickDeposit(bool ticked);
// The change handlers of Check5, Combo1, Combo2, Text1 and Text2: the window has written
// the edit into the state; the settings are stored.
void SetupEdited();

// AutoReloadRace: the next newer date is chosen, its venues ticked and the run started;
// nothing after the choice once the program's end has been asked for during it.
void AutoReloadRace(MissingDayFile missing = MissingDayFile::Download);

// Command2 Click "自動購入開始": completes the runner's tables and shows the runner.
void StartAutoPurchase();
// Command3 Click "自動購入中止".
void CancelAutoPurchase();
// Form Unload of the setup window (closing it by any means).
void CloseAutoSetup();

// The runner table of a venue at the date choice from the setup's race slots.
void BuildRunnerTable(int venue);

}  // namespace bv
