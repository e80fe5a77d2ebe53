#pragma once
// The tables that live for the whole run and that every subsystem reads: the race
// calendar, the selected date's day store, the weather of its venues, the day's trio and
// trifecta purchases and the selected race's header.
#include "racedata/day_store.h"
#include "racedata/schedule_table.h"
#include "racedata/weather_table.h"
#include "racedata/trio_purchase_list.h"
#include "run/race_header.h"

namespace bv {

struct RunTables {
  ScheduleTable schedule;
  DayStore dayStore;
  WeatherTable weather;
  TrioPurchaseList trioPurchases;
  // The race card window's header lines and weather line of the selected race.
  RaceHeaderTexts raceHeader;
};

RunTables& runTables();
// Back to the state of a process that has not started (tests).
void resetRunTables();

}  // namespace bv
