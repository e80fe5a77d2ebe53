#include "shell/gui/busy_scope.h"

#include "run/run_state.h"
#include "shell/gui/main_window_procedures.h"

namespace bv {

BusyScope::BusyScope() { runState().busyFlag = true; }

BusyScope::~BusyScope() {
  runState().busyFlag = false;
  EndProgramIfRequested();
}

}  // namespace bv
