#pragma once
// What the shell calls and reads of the race views: the race card table,
// the payout panel, the odds display's set-up and tables, the trio window's reset and its
// bet lists. The procedures below keep the views' state (ViewsState); what must reach a
// window goes through the views' window layer (ViewWindows), which the views' windows
// install when they are registered.
#include <QString>
#include <array>

#include "views/odds_display_tables.h"
#include "views/race_card.h"
#include "views/trio_axis_grid.h"
#include "views/race_keys.h"
#include "views/trio_bet_lists.h"

#include "racedata/trio_odds_tables.h"

namespace bv {

// The race chosen in the main window's lists (date, venue block, race).
struct ChosenRace {
  QString dateKey;    // yyyymmdd
  int venueCode = 0;  // 1 to 10
  QString venueText;  // the venue list's text: 東京(2回3日)
  int raceNumber = 0; // 1 to 12

  bool valid() const { return !dateKey.isEmpty() && raceNumber > 0; }
  QString shortRaceKey() const { return ShortRaceKeyOf(dateKey, venueCode, raceNumber); }
  QString racePrefix() const { return TrioRacePrefix(venueText, raceNumber); }
};

struct ViewsState {
  RaceCardTable raceCard;
  // The race card grid as the last FillRaceCard built it.
  RaceCardGrid raceCardGrid;
  OddsDisplayTables odds;
  TrioOddsTables trio;
  TrioPendingBets pending;
};

ViewsState& viewsState();
// Back to the state of a process that has not started (tests).
void resetViewsState();

// What the views' procedures ask of their windows.
class ViewWindows {
 public:
  virtual ~ViewWindows() = default;
  virtual ChosenRace selection() const = 0;
  // The race card grid is ready: show the race card under the main window (and paint its
  // horse colours into the odds display when that is loaded).
  virtual void showRaceCard() = 0;
  // The odds display tables are loaded: paint the race card's horse colours, refill the
  // time lists, caption, hide and dock; `build`: loads the window when it is not loaded.
  virtual void oddsDisplaySetUp(bool build) = 0;
  // Empties the trio window's axes and docks it; `build`: loads it when it is not loaded.
  virtual void resetTrioWindow(bool build) = 0;
  // Lists the race card's runners in both axis horse lists of the loaded trio window.
  virtual void listTrioAxisHorses() = 0;
};
void setViewWindows(ViewWindows* windows);
ViewWindows* viewWindows();
// The selection of the main window; empty without windows.
ChosenRace CurrentRaceSelection();

// Loads the odds display tables and sets up the odds display, which it loads when needed
// (the window about to be shown).
void SetupOddsDisplay();
// The same for an odds display already loaded; one not built yet is set up when it is
// opened (a race's analysis).
void SetupLoadedOddsDisplay();
void LoadOddsDisplayTables();
void ResetTrioWindow();
// The same for a trio window already loaded; one not built yet is reset when it is opened.
void ResetLoadedTrioWindow();
// Fills the race card row of an "SE" line.
void ParseRaceCardEntry(const QString& seLine);
// Writes the payouts of an "HR" line into the main window's results panel.
void ShowPayouts(const QString& hrLine);
// Rebuilds the race card grid, writes the weather line of the shell's race header while it
// is empty, and shows the race card window.
void FillRaceCard(const QString& unused);
// Loads TrioOddsTables for the selected race from the day's lines.
void LoadTrioOddsTables();
// After the trio/trifecta odds download: the runners listed in the trio window's axis
// horse lists as its set-up lists them.
void ListTrioAxisHorses();

// The announcement times (hhmmss) of the race's kept odds lines, from index 0 upward,
// empty after the last; filled by LoadOddsDisplayTables (OddsDisplayTables::OddsTimes).
std::array<QString, 501>& OddsTimes();
// The next free row of the trio window's pending-bet grid (2: no pending bet).
qint32& TrioPendingRow();
// Empties every text of the race card table (19 rows of 11 texts).
void ClearRaceCardTable();
// GetWeatherName and GetGoingName: views/race_card.h.
// The trio and trifecta odds of the trio window's race.
TrioOddsTables& trioOddsTables();
// Empties every pending trio/trifecta bet of the trio window (51 bets of 4 texts).
void ClearTrioPendingBets();

}  // namespace bv
