#pragma once
// The shell's tables that live for the whole run: the race calendar, the selected date's
// day store, the weather of its venues and the day's trio and trifecta purchases.
#include "racedata/day_store.h"
#include "racedata/schedule_table.h"
#include "racedata/weather_table.h"
#include "racedata/trio_purchase_list.h"

namespace bv {

struct ShellState {
  ScheduleTable schedule;
  DayStore dayStore;
  WeatherTable weather;
  TrioPurchaseList trioPurchases;
};

ShellState& shellState();
// Back to the state of a process that has not started (tests).
void resetShellState();

}  // namespace bv
