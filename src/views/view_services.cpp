/*
 * Keeps the race views' state in one function-local ViewsState and sends window work through an
 * optional ViewWindows pointer. Each procedure reads the main window's race selection and fills
 * tables in that state from the selected race or from the day's lines. Only when a window layer is
 * installed does it then ask that layer to show or reset a window. With no layer installed, the
 * tables are still filled and the window step is skipped. When the selection is not valid, the
 * race key passed on is an empty QString.
 */
#include "views/view_services.h"

#include "planners/planner_model.h"
#include "planners/planner_services.h"
#include "racedata/result_panel.h"
#include "racedata/selected_race.h"
#include "run/run_tables.h"
#include "views/payout_panel.h"

namespace bv {

namespace {
// The window layer sits in a function-local static, so it is null until windows register, and
// setViewWindows(nullptr) brings that state back.
ViewWindows*& windowsSlot() {
  static ViewWindows* w = nullptr;
  return w;
}
}  // namespace

ViewsState& viewsState() {
  static ViewsState s;
  return s;
}

// Assigns a default ViewsState over the single instance, so references handed out earlier by
// viewsState(), OddsTimes() or trioOddsTables() stay valid and then see emptied tables.
void resetViewsState() { viewsState() = ViewsState{}; }

void setViewWindows(ViewWindows* windows) { windowsSlot() = windows; }
ViewWindows* viewWindows() { return windowsSlot(); }

ChosenRace CurrentRaceSelection() {
  // Without windows the selection is a default ChosenRace, whose empty dateKey makes valid()
  // false, so every caller below passes an empty race key.
  return viewWindows() ? viewWindows()->selection() : ChosenRace{};
}

void LoadOddsDisplayTables() {
  const ChosenRace sel = CurrentRaceSelection();
  const SelectedRace& race = selectedRace();
  LoadOddsDisplayTables(viewsState().odds, race.OddsLines, race.QuinellaOddsLines, sel.dateKey,
                        sel.valid() ? sel.shortRaceKey() : QString());
}

void SetupOddsDisplay() {
  LoadOddsDisplayTables();
  // The tables are loaded before the window is told, because its set-up paints from them; true
  // asks the layer to load the window if it is not loaded.
  if (viewWindows()) viewWindows()->oddsDisplaySetUp(true);
}

void SetupLoadedOddsDisplay() {
  LoadOddsDisplayTables();
  if (viewWindows()) viewWindows()->oddsDisplaySetUp(false);
}

void ResetTrioWindow() {
  if (viewWindows()) viewWindows()->resetTrioWindow(true);
}

void ResetLoadedTrioWindow() {
  if (viewWindows()) viewWindows()->resetTrioWindow(false);
}

void ClearRaceCardTable() { viewsState().raceCard.clear(); }

void ParseRaceCardEntry(const QString& seLine) { ParseRaceCardEntry(viewsState().raceCard, seLine); }

void ShowPayouts(const QString& hrLine) {
  ShowPayouts(resultPanel(), hrLine);
  resultPanelChanged();
}

// The parameter is ignored; the grid is rebuilt from the race card table, the odds tables and the
// win planner's snapshot index.
void FillRaceCard(const QString&) {
  ViewsState& s = viewsState();
  const ChosenRace sel = CurrentRaceSelection();
  s.raceCardGrid = BuildRaceCardGrid(s.raceCard, s.odds, sel.valid() ? sel.shortRaceKey() : QString(),
                                     WinPlanner().WinOddsSnapshotIndex);
  QString& weatherLine = runTables().raceHeader.weather;
  // The weather line is written only while it is empty, so a header that already holds one keeps
  // it.
  if (weatherLine.isEmpty()) weatherLine = WeatherLine(runTables().weather, sel.venueCode);
  if (viewWindows()) viewWindows()->showRaceCard();
}

void LoadTrioOddsTables() {
  const ChosenRace sel = CurrentRaceSelection();
  trioOddsTables().fillFromDayLines(runTables().dayStore.lines(),
                                    sel.valid() ? sel.shortRaceKey() : QString());
}

}  // namespace bv

namespace bv {

void ListTrioAxisHorses() {
  if (viewWindows()) viewWindows()->listTrioAxisHorses();
}

std::array<QString, 501>& OddsTimes() { return viewsState().odds.OddsTimes; }

qint32& TrioPendingRow() { return viewsState().pending.TrioPendingRow; }

TrioOddsTables& trioOddsTables() { return viewsState().trio; }

void ClearTrioPendingBets() { viewsState().pending.clear(); }

}  // namespace bv
