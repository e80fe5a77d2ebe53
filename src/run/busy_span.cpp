/*
 * Saves and sets the run's busy flag, then restores the saved value on destruction.
 */
#include "run/busy_span.h"

#include "run/run_state.h"

namespace bv {

BusySpan::BusySpan() : wasBusy_(runState().busyFlag) { runState().busyFlag = true; }

BusySpan::~BusySpan() { runState().busyFlag = wasBusy_; }

}  // namespace bv
