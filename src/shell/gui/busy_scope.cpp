/*
 * Opens a busy span when constructed, then on destruction closes it before acting on any requested
 * program end.
 */
#include "shell/gui/busy_scope.h"

#include "shell/gui/main_window_procedures.h"

namespace bv {

BusyScope::BusyScope() { span_.emplace(); }

BusyScope::~BusyScope() {
  // The span closes first, so EndProgramIfRequested runs only after it has ended.
  span_.reset();
  EndProgramIfRequested();
}

}  // namespace bv
