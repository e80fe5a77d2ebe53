#pragma once
// The demo prepared as scripts/prepare-demo-home prepares it (two weeks of race days
// instead of eight), with the computer's clock at an hour of a Wednesday in Japan time, the
// program's clock then set as the program sets it when it starts on that folder, and the
// first race of the demo's today still ahead. The processes a test starts run in the zone
// UTC (DemoZone), as on a machine set to it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTime>
#include <optional>

#include "demo_world/prepare_home.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/demo_clock.h"
#include "platform/settings_store.h"
#include "racedata/schedule_table.h"
#include "support/qt_printers.h"
#include "support/temp_home.h"

namespace bv::test {

// Hours of the demo's preparation (Japan time): at night, in the morning before the day's
// odds can be analysed, in the afternoon and late in the evening.
inline const QTime kDemoHours[] = {QTime(3, 30), QTime(9, 0), QTime(15, 0), QTime(22, 30)};

inline std::string DemoHourName(const ::testing::TestParamInfo<QTime>& info) {  // "At0330"
  return "At" + info.param.toString(QStringLiteral("HHmm")).toStdString();
}

// TZ=UTC for the processes the test starts; the value before is given back.
class DemoZone {
 public:
  DemoZone() : had_(qEnvironmentVariableIsSet("TZ")), saved_(qgetenv("TZ")) { qputenv("TZ", "UTC"); }
  ~DemoZone() {
    if (had_) qputenv("TZ", saved_);
    else qunsetenv("TZ");
  }
  DemoZone(const DemoZone&) = delete;
  DemoZone& operator=(const DemoZone&) = delete;

 private:
  bool had_;
  QByteArray saved_;
};

struct DemoRaceAhead {
  QString dateKey;
  int venueIndex = -1;  // in today's calendar entry
  QString venueCode;
  int race = 0;
  QTime post;
};

// Prepares the demo in home at the hour (Japan time, 2026-12-16, a Wednesday) and starts the
// program's clock on it; the demo's moment.
inline QDateTime PrepareDemoAt(const TempHome& home, const QTime& hour) {
  clock::setFixed(clock::at(QDate(2026, 12, 16), hour));
  const QDateTime prepared = clock::now();
  const demo::WorldSpan span{clock::today().addDays(-13), clock::today(), 1, prepared};
  const demo::DemoSummary demo = demo::prepareDemoHome(home.path(), home.file("LinkStore"), span);
  EXPECT_TRUE(demo.error.isEmpty()) << demo.error.toStdString();
  // A demo prepared from 09:41 on has no clock file; one prepared before is honoured.
  const democlock::FolderClock verdict = democlock::applyFolderClock(home.path(), settings::store());
  EXPECT_EQ(verdict, demo.shows == prepared ? democlock::FolderClock::None : democlock::FolderClock::Demo);
  return demo.shows;
}

// The first race of today whose post time is at least five minutes ahead, from the day file.
inline std::optional<DemoRaceAhead> FirstRaceAhead(const ScheduleTable& schedule) {
  const QString today = clock::todayKey();
  const ScheduleEntry* entry = schedule.entryAtRow(0, schedule.dateRowCount(today));
  if (!entry || entry->dateKey != today) return std::nullopt;
  std::optional<DemoRaceAhead> first;
  const QTime from = clock::now().time().addSecs(5 * 60);
  for (const QString& line : readCp932Lines(paths::dayFilePath(today))) {
    const QStringList f = line.split(QLatin1Char(','));
    if (f.value(0) != QLatin1String("RA")) continue;
    const QTime post = QTime::fromString(f.value(28), QStringLiteral("hh:mm:ss"));
    if (!post.isValid() || post < from || (first && first->post <= post)) continue;
    for (int v = 0; v < ScheduleEntry::kVenueBlocks; ++v)
      if (entry->venues[v].venueCode == f.value(1)) first = DemoRaceAhead{today, v, f.value(1), f.value(2).toInt(), post};
  }
  return first;
}

}  // namespace bv::test
