#include "demo_world/prepare_home.h"

#include <QDir>
#include <memory>

#include "intake/download_modes.h"
#include "platform/app_paths.h"
#include "demo_world/calendar.h"
#include "platform/clock.h"
#include "platform/demo_clock.h"
#include "platform/line_file.h"
#include "platform/link_store.h"
#include "platform/settings_store.h"
#include "racedata/schedule_table.h"
#include "run/run_state.h"
#include "run/run_tables.h"

namespace bv::demo {

namespace {

// The program's downloads run quietly and without their pauses while the folder is
// prepared; the run state is given back afterwards.
class QuietDownloads {
 public:
  QuietDownloads() : saved_(runState()) {
    RunState& s = runState();
    s.autoRunFlag = true;
    s.downloadStepDelay = 0;
    s.lineSaveDelay = 0;
  }
  ~QuietDownloads() { runState() = saved_; }
  QuietDownloads(const QuietDownloads&) = delete;
  QuietDownloads& operator=(const QuietDownloads&) = delete;

 private:
  RunState saved_;
};

}  // namespace

HomeSummary prepareHome(const QString& home, const QString& store, const QString& lastDateKey) {
  HomeSummary summary;
  paths::setAppFolder(home);
  QDir().mkpath(paths::dataFolder());
  settings::setStore(std::make_unique<SettingsStore>(home + QStringLiteral("/settings.ini")));
  const QString storeFolder = QDir(store).absolutePath();
  linkstore::setConfiguredFolder(storeFolder);
  link::setCurrent(std::make_unique<LinkStore>(storeFolder));
  const QuietDownloads quiet;

  // The calendar download, as the menu's calendar button runs it.
  RP9000_DStart(99, paths::scheduleFilePath(), QStringLiteral("20050105"), QString());
  const QStringList calendar = linefile::readLines(paths::scheduleFilePath()).lines;
  if (calendar.isEmpty()) {
    summary.error = QStringLiteral("the store holds no race calendar: ") + store;
    return summary;
  }
  // Each date as choosing it without a day file does with the whole-day reading: the
  // day's race data, then the odds series of every race of the date.
  const QString last = lastDateKey.isEmpty() ? clock::todayKey() : lastDateKey;
  RunTables& shell = runTables();
  shell.schedule = ScheduleTable::fromLines(calendar);
  for (const ScheduleEntry& entry : shell.schedule.entries()) {
    const QString& date = entry.dateKey;
    if (date > last) continue;
    shell.dayStore.load(date);
    RP9000_DStart(0, paths::dayFilePath(date), date, QString());
    RP9000_DStart(19, paths::dayFilePath(date), date, date);
    ++summary.dates;
    summary.lines += shell.dayStore.lineCount();
  }
  return summary;
}

DemoSummary prepareDemoHome(const QString& home, const QString& store, WorldSpan span) {
  DemoSummary summary;
  const QDateTime prepared = clock::inRaceZone(span.now);
  span.raceToday = true;
  span.now = demoMoment(prepared);
  summary.shows = span.now;
  summary.world = writeWorld(store, span);
  if (!summary.world.error.isEmpty()) {
    summary.error = summary.world.error;
    return summary;
  }
  summary.home = prepareHome(home, store, dateKey(span.last));
  if (!summary.home.error.isEmpty()) {
    summary.error = summary.home.error;
    return summary;
  }
  if (!democlock::write(home, {prepared, span.now}))
    summary.error = QStringLiteral("cannot write ") + democlock::filePath(home);
  return summary;
}

}  // namespace bv::demo
