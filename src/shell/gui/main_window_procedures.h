#pragma once
// The procedures of the main window RP1010: showing it at start, its caption and 2-second
// timer, the window state that the docked windows follow, the menu bar's items, the print
// selection, the keep-on-top switch, and the selection steps of the automatic run.
#include <QString>

class QWidget;

namespace bv {

class RP1010;
struct ScheduleEntry;

// The main window (loaded on first use; stays loaded for the run).
RP1010& MainWindow();

// Prepares, places (top left of the screen, its designed size RP1010::outerWidthTwips x 3570
// twips, the window manager's frame around it) and shows the main window;
// loads the race calendar into the date list.
void ShowMainWindow(RP1010& main);
void UpdateMainCaption(RP1010& main);
// One tick of the 2-second timer: resets the drag-and-drop counter, rewrites the caption
// and, unless busy, shows the results button once five minutes have passed since the
// selected race's post time and no payout line was seen. That look at the race waits for
// the end of work in flight (a race being loaded is read only once loaded).
void MainTimerTick(RP1010& main);
// Gives every loaded window that follows the main window its state (normal, minimised,
// maximised); the ones not loaded yet take it when they are loaded.
void PropagateWindowState(RP1010& main);
// A window just loaded takes the main window's minimised, maximised or full-screen state
// when it is one of the windows that follow it.
void FollowMainWindowState(RP1010& main, const QString& name, QWidget* window);
// Empties the payout labels of the results panel.
void ClearResultPanel(RP1010& main);
// The status line back to its caption without a race, when another date or venue is chosen.
void ClearStatusLine(RP1010& main);
// The adjusted pattern label emptied and hidden, the capture times emptied: nothing of a
// race shown before reads as the race chosen now.
void ClearRaceLabels(RP1010& main);
// The race card's weather line emptied: it belongs to one race and is written anew for each.
void ClearWeatherLine();
// Another date, venue, calendar or race: the analysis windows and buttons put away, the
// pressed pictures released, the results panel, the status line, the race's labels and its
// weather line emptied, and no race counts as analysed.
void ForgetChosenRace(RP1010& main);
// Shows the texts of the core result panel (racedata/result_panel.h) in the labels.
void ShowResultPanel(RP1010& main);
// Sets up the screen print dialog (caption, place, the captions of the printable windows,
// which of them it offers for the race chosen and why it leaves the others out) and shows
// it modal. Each window it prints is first set up as its own menu button sets it up,
// unless it is in view already.
void ShowPrintSelection(RP1010& main);
// The keep-on-top switch (pictures 76 off, 77 on): on makes the main window topmost.
void SetKeepOnTop(RP1010& main, bool on);
bool KeepOnTopOn(const RP1010& main);

// The menu bar.
void M_DataK_Click(RP1010& main);
void M_MenuMae_Click(RP1010& main);
void K_Click();
void Y_Keka_Click(RP1010& main);
void Pre_Clear_Click(RP1010& main);
void M_Ins_Click(RP1010& main);
void M_Settei_Click(RP1010& main);
// Ends the program (no window is asked). While work runs (platform/work_scope.h: a date
// loaded, a race chosen, a menu action, a download, a purchase or deposit with its messages,
// the automatic run's step and its analysis child) the end is asked for (work::endAsked, said
// in the main window's caption) and carried out once the outermost work has ended, in its
// turn among the tasks waiting for it (work::afterWork), after the last of them: the closes
// of windows asked for before it or after it during the work are carried out first, while no
// timer's step or request that would start work runs any more (platform/step_after_work.h);
// nothing waiting runs after it.
void EndProgram();
// Enables each of the three lists that holds at least one entry.
void EnableListsWithEntries(RP1010& main);
// Makes the named analysis window and sets it up for the race chosen as its menu button
// does, without showing it; nullptr when it has no button or its set-up failed (said).
QWidget* SetUpWindowAsItsButton(const QString& window);

// Hides the analysis, planner and view windows and unloads the trio window, the data
// management window and the bet list.
void HideAnalysisWindows();
// Hides the analysis buttons Image1(17) .. Image1(28).
void HideAnalysisButtons(RP1010& main);
// Hides the pressed pictures Image1(29) .. Image1(51) and Image1(57).
void ResetPressedButtons(RP1010& main);

// Reads the race calendar into the date list (busy meanwhile).
void LoadMainSchedule(RP1010& main);
// The menu item that removes the selected date's payout lines and loads the date again.
void ClearSelectedDateResults(RP1010& main);

// The calendar entry of the selected date, or nullptr when no date is selected.
const ScheduleEntry* SelectedScheduleEntry(const RP1010& main);
// The RaceKey of the selected date and venue block and a race number.
QString SelectedRaceKey(const RP1010& main, int raceNumber);
// The RaceKey of the race selected in the three lists; empty without one.
QString ChosenRaceKey(const RP1010& main);

// The selection step of the automatic run: selects the date and venue rows, downloads
// the race's odds, selects date and venue again (reloading the day's lines) and then the
// race whose list text is the race number followed by "R". False, with nothing selected
// after it, when the date or venue row is not in its list.
bool AutoMode(RP1010& main, const QString& argument0, int dateIndex, int venueIndex,
              const QString& raceNumber);
// Runs the race list's selection handler again for the selected race.
void List3Click(RP1010& main, int unused);

}  // namespace bv
