/*
 * Installs three callbacks in plannerSources() that read the main window when called: the first
 * two captions of six result label arrays, the selected purchase race, and a pattern caption. Each
 * callback holds a QPointer to the window, so once the window is destroyed it returns an empty
 * value instead of reading it.
 */
#include "shell/gui/planner_main_window_inputs.h"

#include <QLabel>
#include <QPointer>

#include "planners/planner_inputs.h"
#include "shell/gui/main_window.h"
#include "racedata/code_tables.h"
#include "run/run_tables.h"

namespace bv {

namespace {

QString caption(const ControlArray<QLabel>& labels, int index) {
  const QLabel* l = labels(index);
  // A missing label gives an empty string, not a failure.
  return l ? l->text() : QString();
}

}  // namespace

void ConnectPlannerInputs(RP1010& main) {
  const QPointer<RP1010> window(&main);
  plannerSources().results = [window] {
    PlannerRaceResults r;
    if (!window) return r;
    for (int h = 0; h < 2; ++h) {
      const auto i = static_cast<size_t>(h);
      r.Tan[i] = caption(window->L_Tan, h);
      r.TanH[i] = caption(window->L_TanH, h);
      r.Waku[i] = caption(window->L_Waku, h);
      r.WakuH[i] = caption(window->L_WakuH, h);
      r.Uma[i] = caption(window->L_Uma, h);
      r.UmaH[i] = caption(window->L_UmaH, h);
    }
    return r;
  };
  plannerSources().purchaseRace = [window] {
    PurchaseRace race;
    if (!window) return race;
    const ScheduleEntry* entry = runTables().schedule.entryAtRow(
        ListIndex(window->List1), window->List1->count());
    const int venue = ListIndex(window->List2);
    const QListWidgetItem* item = window->List3->currentItem();
    // An incomplete or out-of-range selection returns a default-constructed PurchaseRace
    // unchanged.
    if (!entry || venue < 0 || venue >= ScheduleEntry::kVenueBlocks || !item ||
        ListIndex(window->List3) < 0)
      return race;
    const ScheduleVenue& v = entry->venues[static_cast<size_t>(venue)];
    // Selected is true only when the chosen venue block is not free.
    race.Selected = !v.isFree();
    race.DateKey = entry->dateKey;
    race.VenueCode = v.venueCode;
    race.VenueName = GetVenueName(v.venueCode);  // the name the payout lines are labelled with
    race.RaceItem = item->text();
    return race;
  };
  plannerSources().patternLabel = [window] {
    // Reads index 5 of L_PTN, or empty once the window is gone.
    return window ? caption(window->L_PTN, 5) : QString();
  };
}

}  // namespace bv
