#pragma once
// The end of a race day of the automatic run, at the end of every venue action: once no
// timer runs any more, purchase mode stops; simulation mode adds the day to the totals of
// all simulated days, shows them and, when a newer date is listed, asks whether to
// simulate the next day with the same conditions (Yes: the setup is reloaded for that
// date, the run starts, the day's boxes are emptied and the loss split applied again);
// once the program's end has been asked for (platform/work_scope.h) it asks nothing and
// shows the totals as on the newest date.
#include <QString>

#include "autorun/autorun_services.h"

namespace bv {

// The fields of MultiDayTotals used by the simulation.
inline constexpr int kTotalInvested = 0;  // hundreds of yen
inline constexpr int kTotalPaidOut = 1;   // hundreds of yen
inline constexpr int kTotalDays = 6;

// Adds a day with the captions of the day's invested and paid-out totals (whole yen):
// each total + caption / 100, rounded half to even, then the day count + 1. An addition
// that fails (no number, beyond the 32-bit range) leaves it and the ones after it out.
// False when one failed.
bool AddSimulatedDay(MultiDayTotals& totals, const QString& invested, const QString& paidOut);
// The totals message (lines separated by CR LF).
QString DayTotalsMessage(const MultiDayTotals& totals);
// The totals message followed by the next-day question.
QString NextDayQuestion(const MultiDayTotals& totals);
// The tail of every venue action; clears VenueBusyFlag on every path.
void EndOfDayCheck();
// Answer Yes: the next newer date is set up and started with the day's boxes emptied.
void StartNextSimulatedDay();

}  // namespace bv
