#pragma once
// The main window's busy flag (RunState::busyFlag) held for a span of work: set for as long
// as the span lives and, at its end, back to what it was before it, so that a span inside
// another (the automatic run's analysis child during a race's choice) never clears the outer
// one's flag. The span runs as work (platform/work_scope.h) meanwhile, which the program's
// end waits for.
#include "platform/work_scope.h"

namespace bv {

class BusySpan {
 public:
  BusySpan();
  ~BusySpan();
  BusySpan(const BusySpan&) = delete;
  BusySpan& operator=(const BusySpan&) = delete;

 private:
  WorkScope work_;
  bool wasBusy_ = false;
};

}  // namespace bv
