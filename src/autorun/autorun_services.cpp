/*
 * Holds one process-wide MultiDayTotals, zeroed when first used.
 */
#include "autorun/autorun_services.h"

namespace bv {

MultiDayTotals& multiDayTotals() {
  static MultiDayTotals t;
  return t;
}

}  // namespace bv
