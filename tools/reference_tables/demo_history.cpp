#include "reference_tables/demo_history.h"

#include <QDir>
#include <QTemporaryDir>

#include "demo_world/prepare_home.h"
#include "demo_world/world_writer.h"
#include "platform/clock.h"

namespace bv::reference {

namespace {

// The races of a few weeks, through a temporary store and program folder.
QString observeChunk(const QDate& first, const QDate& last, std::uint64_t seed,
                     DemoHistory& out) {
  QTemporaryDir dir;
  if (!dir.isValid()) return QStringLiteral("no temporary folder");
  const QString store = dir.filePath(QStringLiteral("LinkStore"));
  const QString home = dir.filePath(QStringLiteral("home"));
  QDir().mkpath(home);
  const demo::WorldSpan span{first, last, seed, clock::at(last.addDays(1), QTime(0, 0))};
  const demo::WorldSummary world = demo::writeWorld(store, span);
  if (!world.error.isEmpty()) return world.error;
  // A span without a race day (a few weekdays, the winter break) has nothing to observe.
  if (world.raceDays == 0) return QString();
  const demo::HomeSummary prepared =
      demo::prepareHome(home, store, last.toString(QStringLiteral("yyyyMMdd")));
  if (!prepared.error.isEmpty()) return prepared.error;
  int days = 0;
  const std::vector<Observation> races =
      ObserveDayFolder(QDir(home).filePath(QStringLiteral("Data")), &days);
  out.races.insert(out.races.end(), races.begin(), races.end());
  out.days += days;
  return QString();
}

}  // namespace

DemoHistory ObserveDemoHistory(const QDate& first, const QDate& last, std::uint64_t seed) {
  // Two weeks at a time, so the temporary store stays small; a race is the same whatever
  // span it is generated in.
  DemoHistory out;
  for (QDate from = first; from <= last; from = from.addDays(14)) {
    const QDate to = std::min(from.addDays(13), last);
    out.error = observeChunk(from, to, seed, out);
    if (!out.error.isEmpty()) break;
  }
  return out;
}

}  // namespace bv::reference
