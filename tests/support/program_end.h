#pragma once
// The program's end as the tests see it: its event loop run over what has been posted so far.
#include <QCoreApplication>
#include <QTimer>

#include "run/run_state.h"

namespace bv::test {

// Runs the event loop over what has been posted so far; true when the program's end was
// carried out (RunState::programEnding, its event loops told to quit).
inline bool ProgramEndsInEventLoop() {
  QTimer own;  // the loop's own end, after what was posted before it
  own.setSingleShot(true);
  QObject::connect(&own, &QTimer::timeout, [] { QCoreApplication::exit(0); });
  own.start(0);
  QCoreApplication::exec();
  return runState().programEnding;
}

}  // namespace bv::test
