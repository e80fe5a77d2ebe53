#pragma once
// The automatic run without windows: the runner's enabled timers tick once per simulated
// second, the clock moving on a second each time, until no timer runs any more or the
// given number of seconds has passed. Message boxes go to the installed messages handler.
namespace bv {

struct HeadlessRunResult {
  long long seconds = 0;  // simulated seconds
  long long ticks = 0;    // timer events delivered
  bool ended = false;     // no timer runs any more
};

HeadlessRunResult RunHeadless(long long maxSeconds);

}  // namespace bv
