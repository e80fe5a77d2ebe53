#pragma once
// The automatic run started on the clock's race day at the start of a random-input run, so
// that its timers tick while the driver's actions and their work run (every 50 ms instead
// of every second, so a step every half second): the setup window opened from the main window, today chosen with every venue,
// 自動購入開始, then the runner's 自動実行を行う (each by its procedure, as the button's click
// runs it). In simulation mode: the runner analyses its races through its analysis child
// and buys nothing.
#include "random_input/action_log.h"

namespace bv::test {

// Returns false, logged, when the run could not be started (no race day today).
bool StartTheRunnerToday(ActionLog& log);

}  // namespace bv::test
