#pragma once
// One purchase or deposit at a time: the exchange pumps events while it waits, so a
// click or a timer could start a second one meanwhile; that one is refused. A purchase or
// deposit is work (platform/work_scope.h) for its whole run, its message boxes included: no
// window is closed under it and the program's end waits for it.
#include "platform/work_scope.h"

namespace bv {

bool BettingBusy();

// Holds the busy flag for its lifetime when it was free (acquired() tells), and runs as
// work meanwhile either way.
class BettingBusyScope {
 public:
  BettingBusyScope();
  ~BettingBusyScope();
  BettingBusyScope(const BettingBusyScope&) = delete;
  BettingBusyScope& operator=(const BettingBusyScope&) = delete;
  bool acquired() const { return acquired_; }

 private:
  WorkScope work_;
  bool acquired_ = false;
};

}  // namespace bv
