#pragma once
// Reading the race calendar file into the ScheduleTable and filling the main window's
// date list.
#include "racedata/main_list_hooks.h"
#include "racedata/schedule_table.h"

namespace bv {

// Returns at once while the main window is busy. Otherwise rebuilds the table from the
// calendar file (no file: an empty table), lists its dates not later than today and
// leaves the date and venue lists enabled, the race list disabled. When the file cannot
// be read the user is told and the table keeps what it held.
void LoadRaceSchedule(ScheduleTable& table, MainListHooks& hooks);

}  // namespace bv
