#pragma once
// Loading the selected date's day file when a date is chosen, and the clearing of the
// date's results.
#include <QStringList>
#include <limits>

#include "racedata/day_store.h"
#include "racedata/main_list_hooks.h"
#include "racedata/schedule_table.h"
#include "racedata/weather_table.h"
#include "racedata/trio_purchase_list.h"

namespace bv {

// A file with fewer lines containing "RA," or "SE," than this (a line with both counts
// twice) is taken as damaged.
inline constexpr int kDamageThreshold = 37;
// The count of lines containing "RA," or "SE,", counting stopped once it reaches stopAt
// (the load asks only whether the threshold is reached, which the first lines tell).
int DamageCount(const QStringList& lines, int stopAt = std::numeric_limits<int>::max());

// Loads the day file of the entry's date into the store: clears the day's tables,
// reads the file (offering to rebuild it when it looks damaged), or, when it is missing
// and the whole-day reading is chosen, downloads the day; then fills the venue list,
// rebuilds the purchase list and notes the file's stamp. Returns at once while the
// bet-purchase window is open or the main window is busy.
void LoadDayFile(const ScheduleEntry& entry, DayStore& store, WeatherTable& weather,
                 TrioPurchaseList& trio, DayLoadHooks& hooks);

// The menu item that removes the loaded date's payout lines, after the user's consent,
// and loads the date again.
void ClearDayResults(const ScheduleEntry& entry, DayStore& store, WeatherTable& weather,
                     TrioPurchaseList& trio, DayLoadHooks& hooks);

}  // namespace bv
