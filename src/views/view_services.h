#pragma once
// What the shell calls and reads of the race views: the race card table and its captions,
// the payout panel, the odds display's set-up and tables, the trio window's reset and its
// bet lists. The procedures below keep the views' state (ViewsState); what must reach a
// window goes through the views' window layer (ViewWindows), which the views' windows
// install when they are registered.
#include <QString>
#include <array>

#include "views/odds_display_tables.h"
#include "views/race_card.h"
#include "views/trio_axis_grid.h"
#include "views/trio_bet_lists.h"
#include "views/trio_odds_tables.h"

namespace bv {

// The race chosen in the main window's lists (date, venue block, race).
struct RaceSelection {
  QString dateKey;    // yyyymmdd
  int venueCode = 0;  // 1 to 10
  QString venueText;  // the venue list's text: 東京(2回3日)
  int raceNumber = 0; // 1 to 12

  bool valid() const { return !dateKey.isEmpty() && raceNumber > 0; }
  QString shortRaceKey() const { return ShortRaceKeyOf(dateKey, venueCode, raceNumber); }
  QString racePrefix() const { return TrioRacePrefix(venueText, raceNumber); }
};

// The captions of the race card window that the shell writes when a race is chosen: the
// weather line TenkiB1 and the race header Label1(0..2).
struct RaceCardCaptions {
  QString TenkiB1;
  std::array<QString, 3> Label1;
};

struct ViewsState {
  RaceCardTable raceCard;
  RaceCardCaptions captions;
  // The race card grid as the last FillRaceCard built it.
  RaceCardGrid raceCardGrid;
  OddsDisplayTables odds;
  TrioOddsTables trio;
  TrioPendingBets pending;
  // The win planner's time index of the race (WinOddsSnapshotIndex), until the planners
  // publish their own: set by the win planner's set-up, 0 when no time qualified.
  qint16 winOddsSnapshotIndex = 0;
};

ViewsState& viewsState();
// Back to the state of a process that has not started (tests).
void resetViewsState();

// What the views' procedures ask of their windows.
class ViewWindows {
 public:
  virtual ~ViewWindows() = default;
  virtual RaceSelection selection() const = 0;
  // The race card grid and captions are ready: show the race card under the main window.
  virtual void showRaceCard() = 0;
  // The odds display tables are loaded: refill the time lists, caption, hide and dock.
  virtual void oddsDisplaySetUp() = 0;
  virtual void resetTrioWindow() = 0;
  // Lists the race card's runners in both axis horse lists of the loaded trio window.
  virtual void listTrioAxisHorses() = 0;
};
void setViewWindows(ViewWindows* windows);
ViewWindows* viewWindows();
// The selection of the main window; empty without windows.
RaceSelection CurrentRaceSelection();

void SetupOddsDisplay();
void LoadOddsDisplayTables();
void ResetTrioWindow();
// Empties all 19 rows of RaceCardTable (a race is chosen).
void ClearRaceCardTable();
// Fills the race card row of an "SE" line.
void ParseRaceCardEntry(const QString& seLine);
// Writes the payouts of an "HR" line into the main window's results panel.
void ShowPayouts(const QString& hrLine);
// Rebuilds the race card grid and shows the race card window.
void FillRaceCard(const QString& unused);
// Loads TrioOddsTables for the selected race from the day's lines.
void LoadTrioOddsTables();
// After the trio/trifecta odds download: the runners listed in the trio window's axis
// horse lists as its set-up lists them.
void ListTrioAxisHorses();

}  // namespace bv
