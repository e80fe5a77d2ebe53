#include "run/run_state.h"

namespace bv {

RunState& runState() {
  static RunState s;
  return s;
}

void resetRunState() { runState() = RunState{}; }

}  // namespace bv
