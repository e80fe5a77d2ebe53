/*
 * Keeps pause state for the whole process: an instant switch read once from the environment, plus
 * the total and the count of the pauses asked for. pause adds to both, then either pumps events
 * once or pumps and sleeps in short steps until its deadline passes.
 */
#include "platform/pauser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "platform/work_scope.h"

namespace bv::pauser {

namespace {
// requested sums only positive milliseconds; count goes up on every call, zero and negative ones
// included.
struct State {
  bool instant = false;
  long long requested = 0;
  int count = 0;
};
State& state() {
  // The environment is read only on first use; setInstant overrides it afterwards.
  static State s = [] {
    State initial;
    initial.instant = qEnvironmentVariableIntValue(kInstantPausesVariable) != 0;
    return initial;
  }();
  return s;
}
}  // namespace

void pumpEvents() {
  // Without an application object nothing is processed and no work scope is entered.
  if (!QCoreApplication::instance()) return;
  // The events run inside work: the user's input does not start other work meanwhile.
  const WorkScope work;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void pause(int ms) {
  State& s = state();
  if (ms > 0) s.requested += ms;
  ++s.count;
  if (s.instant || ms <= 0) {
    pumpEvents();
    return;
  }
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    pumpEvents();
    const auto left = deadline.remainingTime();
    if (left <= 0) break;
    // Sleeps at most 10 ms at a time so events are pumped at least that often. For example, 25 ms
    // left gives sleeps of about 10, 10 and 5.
    QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, 10)));
  }
}

void setInstant(bool instant) { state().instant = instant; }
bool isInstant() { return state().instant; }
long long requestedMs() { return state().requested; }
int requestedCount() { return state().count; }
void resetRequested() {
  state().requested = 0;
  state().count = 0;
}

}  // namespace bv::pauser
