#pragma once
// The main window's busy flag (RunState::busyFlag) held for a span of work: a venue or race
// being loaded and analysed, the automatic run's analysis child. The span is work
// (platform/work_scope.h) for as long as it lives: the user's input reaches only a modal
// box of the work, and closes, steps and the program's end asked for meanwhile wait for the
// outermost work's end. The flag is set for as long as the span lives and, at its end, back
// to what it was before it, whatever path the handler took, so that a span inside another
// (the analysis child during a race's choice) never clears the outer one's flag.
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
