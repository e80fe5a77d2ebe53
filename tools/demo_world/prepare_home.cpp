#include "demo_world/prepare_home.h"

#include <QDate>
#include <QDir>
#include <memory>

#include "demo_world/calendar.h"
#include "intake/converter_context.h"
#include "intake/record_dispatch.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/line_file.h"
#include "platform/link_store.h"
#include "platform/settings_store.h"
#include "racedata/day_store.h"
#include "racedata/schedule_table.h"

namespace bv::demo {

namespace {

// A day download's target: the date's day file through one batch of the day store.
class DayFileOutput : public ConverterOutput {
 public:
  DayFileOutput(DayStore& store, const QString& dateKey) : batch_(store, dateKey) {}
  bool addLine(const QString& line) override {
    return batch_.AppendDayLine(line, true) == DayAppend::Written;
  }
  void writeLine(const QString& line, bool pause) override { batch_.WriteDayLine(line, pause); }

 private:
  DayAppendBatch batch_;
};

// Reads every record of the open data and hands it on.
template <typename Handle>
void readAll(LinkStore& link, Handle handle) {
  QByteArray record;
  QString fileName;
  for (;;) {
    const int r = link.ReadRecord(record, kLinkReadBufferSize, fileName);
    if (r == linkcode::kNextFile) continue;
    if (r <= 0) break;
    handle(record);
  }
  link.CloseData();
}

bool openStored(LinkStore& link, const QString& dataId, const QString& fromTime) {
  int readCount = 0, downloadCount = 0;
  QString last;
  link.InitialiseLink(QStringLiteral("UNKNOWN"));
  const bool ok = link.OpenStoredData(dataId, fromTime, linkoption::kStored, readCount,
                                      downloadCount, last) == linkcode::kOk;
  if (!ok) link.CloseData();
  return ok;
}

// The calendar lines from the store's schedule records, in date order.
QStringList calendarLines(LinkStore& link, ConverterContext& ctx) {
  KeptLines out;
  ctx.output = &out;
  ctx.scheduleLines.clear();
  if (openStored(link, linkdata::kSchedule, QStringLiteral("20050105000000")))
    readAll(link, [&](const QByteArray& r) { DispatchJVRecord(ctx, r, QStringLiteral("YS"), {}); });
  ctx.output = nullptr;
  QStringList lines = out.lines;
  std::stable_sort(lines.begin(), lines.end(),
                   [](const QString& a, const QString& b) { return a.left(8) < b.left(8); });
  return lines;
}

// The day's race data, then the odds series of every race of the date's venues.
void downloadDay(LinkStore& link, ConverterContext& ctx, DayStore& days,
                 const ScheduleEntry& entry) {
  const QString& date = entry.dateKey;
  days.StartDayAnew(date);
  DayFileOutput out(days, date);
  ctx.output = &out;
  const QString dayBefore =
      dateKey(QDate::fromString(date, QStringLiteral("yyyyMMdd")).addDays(-1));
  if (openStored(link, linkdata::kRace, dayBefore + QStringLiteral("073000")))
    readAll(link,
            [&](const QByteArray& r) { DispatchJVRecord(ctx, r, converter_kind::kRase, date); });

  QStringList keys;
  for (const ScheduleVenue& v : entry.venues) {
    if (v.isFree()) continue;
    for (int race = 1; race <= 12; ++race)
      keys << date + v.venueCode +
                  QStringLiteral("%1%2%3")
                      .arg(v.kai.toInt(), 2, 10, QLatin1Char('0'))
                      .arg(v.nichi.toInt(), 2, 10, QLatin1Char('0'))
                      .arg(race, 2, 10, QLatin1Char('0'));
  }
  const auto series = [&](const QString& dataId, const QString& kind) {
    for (const QString& key : keys) {
      link.InitialiseLink(QStringLiteral("UNKNOWN"));
      if (link.OpenRealtimeData(dataId, key) != linkcode::kOk) {
        link.CloseData();
        continue;
      }
      readAll(link, [&](const QByteArray& r) { DispatchJVRecord(ctx, r, kind, key); });
    }
  };
  series(linkdata::kOddsSeries, QStringLiteral("O1"));
  series(linkdata::kQuinellaSeries, QStringLiteral("O2"));
  ctx.output = nullptr;
}

}  // namespace

HomeSummary prepareHome(const QString& home, const QString& store, const QString& lastDateKey) {
  HomeSummary summary;
  paths::setAppFolder(home);
  QDir().mkpath(paths::dataFolder());
  settings::setStore(std::make_unique<SettingsStore>(home + QStringLiteral("/settings.ini")));
  linkstore::setConfiguredFolder(QDir(store).absolutePath());

  LinkStore link(store);
  ConverterContext ctx;
  WeatherTable weather;
  ctx.weather = &weather;
  const QStringList calendar = calendarLines(link, ctx);
  if (calendar.isEmpty()) {
    summary.error = QStringLiteral("the store holds no race calendar: ") + store;
    return summary;
  }
  if (!linefile::writeAll(paths::scheduleFilePath(), calendar)) {
    summary.error = QStringLiteral("cannot write ") + paths::scheduleFilePath();
    return summary;
  }
  const QString last = lastDateKey.isEmpty() ? clock::todayKey() : lastDateKey;
  DayStore days;
  const ScheduleTable table = ScheduleTable::fromLines(calendar);
  for (const ScheduleEntry& entry : table.entries()) {
    if (entry.dateKey > last) continue;
    downloadDay(link, ctx, days, entry);
    ++summary.dates;
    summary.lines += days.lineCount();
  }
  return summary;
}

}  // namespace bv::demo
