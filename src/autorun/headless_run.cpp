#include "autorun/headless_run.h"

#include "autorun/autorun_session.h"
#include "autorun/run_engine.h"
#include "platform/clock.h"

namespace bv {

HeadlessRunResult RunHeadless(long long maxSeconds) {
  HeadlessRunResult result;
  const AutoRunnerState& r = autoRun().runner;
  while (result.seconds < maxSeconds && r.anyTimerOn()) {
    clock::setFixed(clock::now().addSecs(1));
    ++result.seconds;
    // Each timer still enabled when its turn comes delivers its tick.
    for (int i = 0; i < 4; ++i) {
      if (!r.timerOn[i]) continue;
      ++result.ticks;
      RunnerTimerTick(i);
    }
  }
  result.ended = !r.anyTimerOn();
  return result;
}

}  // namespace bv
