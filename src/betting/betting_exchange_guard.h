#pragma once
// A purchase or deposit is work (platform/work_scope.h) for its whole run, its message
// boxes included: the user's input reaches only its own boxes, no window is closed under it,
// and the program's end and the timers' steps wait for it. Beside that, the betting client
// guards its own re-entry: one exchange with the service at a time. Nothing the user or a
// timer does can start a second one during the first (both wait for the work's end), so a
// second is refused only when code asks for it inside the first.
#include "platform/work_scope.h"

namespace bv {

// True while a purchase or deposit holds the guard.
bool BettingExchangeRunning();

// The guard for its lifetime when no exchange held it (acquired() tells), and work meanwhile
// either way.
class BettingExchangeGuard {
 public:
  BettingExchangeGuard();
  ~BettingExchangeGuard();
  BettingExchangeGuard(const BettingExchangeGuard&) = delete;
  BettingExchangeGuard& operator=(const BettingExchangeGuard&) = delete;
  bool acquired() const { return acquired_; }

 private:
  WorkScope work_;
  bool acquired_ = false;
};

}  // namespace bv
