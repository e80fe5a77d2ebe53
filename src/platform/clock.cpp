/*
 * Keeps one process-wide State that now() consults. Real reads the computer's clock, Fixed returns
 * the stored moment, and Running adds a stored offset so time still advances. setFixed and
 * setRunningFrom switch the mode; reset() returns to Real.
 */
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

const QTimeZone& raceZone() {
  static const QTimeZone zone(QByteArrayLiteral("Asia/Tokyo"));
  return zone;
}

QDateTime inRaceZone(const QDateTime& moment) {
  if (!moment.isValid()) return moment;
  // A local-time value keeps its date and time of day and is relabelled as Tokyo time rather than
  // converted.
  if (moment.timeSpec() == Qt::LocalTime) return at(moment.date(), moment.time());
  return moment.toTimeZone(raceZone());
}

QDateTime at(const QDate& date, const QTime& time) { return QDateTime(date, time, raceZone()); }

QDateTime now() {
  const State& s = state();
  switch (s.mode) {
    case Mode::Fixed: return s.fixed;
    case Mode::Running: return QDateTime::currentDateTimeUtc().addMSecs(s.offsetMs).toTimeZone(raceZone());
    case Mode::Real: break;
  }
  return QDateTime::currentDateTimeUtc().toTimeZone(raceZone());
}

QDate today() { return now().date(); }

QString todayKey() { return today().toString(QStringLiteral("yyyyMMdd")); }

void setFixed(const QDateTime& moment) {
  state().mode = Mode::Fixed;
  state().fixed = inRaceZone(moment);
}

void setRunningFrom(const QDateTime& moment) {
  state().mode = Mode::Running;
  // Only the gap is stored: a moment one hour ahead gives 3,600,000.
  state().offsetMs = QDateTime::currentDateTimeUtc().msecsTo(inRaceZone(moment));
}

void reset() { state() = State{}; }

std::optional<qint64> aheadOfComputerMs() {
  const State& s = state();
  switch (s.mode) {
    // Worked out on each call, since a fixed clock falls further behind as time passes.
    case Mode::Fixed: return QDateTime::currentDateTimeUtc().msecsTo(s.fixed);
    case Mode::Running: return s.offsetMs;
    case Mode::Real: break;
  }
  return std::nullopt;
}

}  // namespace bv::clock
