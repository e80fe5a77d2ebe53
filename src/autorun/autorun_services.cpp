#include "autorun/autorun_services.h"

namespace bv {

MultiDayTotals& multiDayTotals() {
  static MultiDayTotals t;
  return t;
}

AutoDepositControls& autoDepositControls() {
  static AutoDepositControls c;
  return c;
}

}  // namespace bv
