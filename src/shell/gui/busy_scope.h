#pragma once
// The main window's busy state for one handler (a venue or race being loaded and
// analysed): sets the busy flag and runs the handler as work (platform/work_scope.h), so
// that the user's input reaches only a modal message box of the work until it ends. The
// flag is cleared then, whatever path the handler took, and an end of the program asked for
// meanwhile is carried out.
#include "platform/work_scope.h"

namespace bv {

class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  WorkScope work_;
};

}  // namespace bv
