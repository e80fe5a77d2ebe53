/*
 * One process-wide provider lives in a function-local static; load calls it each time, or gives
 * nullptr without one.
 */
#include "betting/purchase_window.h"

namespace bv::purchase_window {

namespace {
Provider& provider() {
  static Provider p;
  return p;
}
}  // namespace

void setProvider(Provider p) { provider() = std::move(p); }

PurchaseWindow* load() { return provider() ? provider()() : nullptr; }

}  // namespace bv::purchase_window
