/*
 * The first guard sets a file-level flag, and nested guards find it set and leave it unchanged
 * when destroyed.
 */
#include "betting/betting_exchange_guard.h"

namespace bv {

namespace {
bool held = false;
}

bool BettingExchangeRunning() { return held; }

BettingExchangeGuard::BettingExchangeGuard() : acquired_(!held) { held = true; }

BettingExchangeGuard::~BettingExchangeGuard() {
  if (acquired_) held = false;
}

}  // namespace bv
