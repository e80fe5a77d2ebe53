#include "run/run_state.h"

#include "platform/work_scope.h"

namespace bv {

RunState& runState() {
  static RunState s;
  return s;
}

void resetRunState() {
  runState() = RunState{};
  work::startAfterEnd();  // what waits for work runs again after an end of the last start
}

}  // namespace bv
