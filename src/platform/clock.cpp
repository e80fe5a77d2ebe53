#include "platform/clock.h"

namespace bv::clock {

namespace {
enum class Mode { Real, Fixed, Running };
struct State {
  Mode mode = Mode::Real;
  QDateTime fixed;
  qint64 offsetMs = 0;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

QDateTime now() {
  const State& s = state();
  switch (s.mode) {
    case Mode::Fixed: return s.fixed;
    case Mode::Running: return QDateTime::currentDateTime().addMSecs(s.offsetMs);
    case Mode::Real: break;
  }
  return QDateTime::currentDateTime();
}

QDate today() { return now().date(); }

QString todayKey() { return today().toString(QStringLiteral("yyyyMMdd")); }

void setFixed(const QDateTime& at) {
  state().mode = Mode::Fixed;
  state().fixed = at;
}

void setRunningFrom(const QDateTime& at) {
  state().mode = Mode::Running;
  state().offsetMs = QDateTime::currentDateTime().msecsTo(at);
}

void reset() { state() = State{}; }

}  // namespace bv::clock
