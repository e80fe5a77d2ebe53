/*
 * A file-level flag marks the running purchase or deposit, and only the scope that found it free
 * clears it.
 */
#include "betting/betting_busy.h"

namespace bv {

namespace {
bool busy = false;
}

bool BettingBusy() { return busy; }

BettingBusyScope::BettingBusyScope() : acquired_(!busy) { busy = true; }

BettingBusyScope::~BettingBusyScope() {
  if (acquired_) busy = false;
}

}  // namespace bv
