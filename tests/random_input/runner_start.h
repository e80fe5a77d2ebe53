#pragma once
// The automatic run started on the clock's race day at the start of a random-input run, so
// that its timers tick while the driver's actions and their work run (every 50 ms instead
// of every second, so a step every half second). It is set up as a user sets it up, by
// clicks and keys on the windows: the main window's AUTO, today's date in the setup
// window, each venue's box ticked and its base course chosen in its list (a course drawn
// for each venue), 購入モード in three starts of four (else the simulation), 自動購入開始,
// then the runner's 自動実行を行う. The runner's race steps run the analysis child and, in
// purchase mode, buy their races through the betting service.
#include <random>

#include "random_input/action_log.h"

namespace bv::test {

// Returns false, logged, when the run could not be started (no AUTO, no race day today).
bool StartTheRunnerToday(std::mt19937_64& generator, ActionLog& log);

}  // namespace bv::test
