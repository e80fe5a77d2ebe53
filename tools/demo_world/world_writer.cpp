/*
 * Generates a demo world into a link store folder, writing for each race day only the records
 * whose announcement time has passed by the span's `now`. writeWorld guards the folder, clears the
 * stored and real-time folders of any earlier world, writes the marker, then walks the span's
 * dates and hands each day's venues to one Writer. The Writer builds twelve races per venue and
 * writes cards, odds series, results, payouts, horse weights and weather. Its summary accumulates
 * venue days, races, files and bytes over all days and keeps the first write failure. Last, one
 * calendar file is written from the meeting days collected.
 */
#include "demo_world/world_writer.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "demo_world/calendar.h"
#include "demo_world/payouts.h"
#include "demo_world/pools.h"
#include "demo_world/race_model.h"
#include "demo_world/records.h"
#include "platform/clock.h"
#include "platform/link_store_layout.h"

namespace bv::demo {

namespace {

// The stored-file stamp is the date key followed by the minute's clock text, with the seconds
// always "00".
QString stampOf(const QDate& d, int minute) {
  return dateKey(d) + clockText(minute) + QStringLiteral("00");
}

// Card files: published at 10:00 the day before the race day.
constexpr int kCardMinute = 10 * 60;

// Holds the store path and the span for one world; published() is the single time gate, and the
// summary is filled by every write made through stored() and realtime().
class Writer {
 public:
  Writer(QString store, WorldSpan span) : store_(std::move(store)), span_(std::move(span)) {}

  // Midnight of the date plus the minute, compared in the race time zone, so a minute beyond 1440
  // falls on a later day; an announcement exactly at `now` counts as published.
  bool published(const QDate& date, int minute) const {
    return clock::at(date, QTime(0, 0)).addSecs(qint64(minute) * 60) <= clock::inRaceZone(span_.now);
  }

  // An empty list writes no file and is not counted, so data not yet announced leaves nothing in
  // the store or the summary.
  void stored(const QString& type, const QDate& date, int minute, const QList<QByteArray>& records,
              const QString& label) {
    if (records.isEmpty()) return;
    count(records, linkstore::writeStoredFile(store_, type, stampOf(date, minute), records, label));
  }

  void realtime(const QString& dataId, const QString& key, const QList<QByteArray>& records) {
    if (records.isEmpty()) return;
    count(records, linkstore::writeRealtimeFile(store_, dataId, key, records));
  }

  void writeDay(const QDate& date, const QList<MeetingDay>& venues);
  WorldSummary summary;

 private:
  // The file and its record bytes are counted even when the write failed; only the first failure
  // sets the error, so later ones never replace its message.
  void count(const QList<QByteArray>& records, bool ok) {
    if (!ok && summary.error.isEmpty()) summary.error = QStringLiteral("could not write the store");
    ++summary.files;
    for (const QByteArray& r : records) summary.bytes += r.size();
  }

  QString store_;
  WorldSpan span_;
};

// Races are listed venue by venue, race numbers 1 to 12, and every per-race list below keeps that
// order.
void Writer::writeDay(const QDate& date, const QList<MeetingDay>& venues) {
  QList<Race> races;
  for (const MeetingDay& day : venues)
    for (int n = 1; n <= 12; ++n) races.append(buildRace(span_.seed, day, n));
  summary.raceDays += static_cast<int>(venues.size());
  summary.races += static_cast<int>(races.size());

  // The cards, published the day before.
  const QDate cardDay = date.addDays(-1);
  // Cards carry the day before as their creation date and stamp (10:00), while their label names
  // the race day itself.
  if (published(cardDay, kCardMinute)) {
    QList<QByteArray> ra, se;
    for (const Race& race : races) {
      ra.append(raceRecord(race, RaceStage::Card, cardDay));
      for (const Runner& r : race.runners) se.append(runnerRecord(race, r, cardDay));
    }
    const QString label = dateKey(date) + QStringLiteral("-card");
    stored(QStringLiteral("RA"), cardDay, kCardMinute, ra, label);
    stored(QStringLiteral("SE"), cardDay, kCardMinute, se, label);
  }

  // Per race: odds series, trio and trifecta odds; results once confirmed.
  QList<QByteArray> ra, se, hr, day;
  int lastResult = -1;
  QList<std::pair<int, QByteArray>> weights;
  for (const Race& race : races) {
    const RaceMarket market(race);
    QList<QByteArray> o1, o2;
    int latest = -1;
    // Steps are visited in order and the loop stops at the first one not yet announced, so
    // `latest` ends as the last announced step, or -1 when none is.
    for (int step = 0; step < market.steps(); ++step) {
      if (!published(date, market.minuteOf(step))) break;
      o1.append(winPlaceBracketOddsRecord(race, market, step));
      o2.append(quinellaOddsRecord(race, market, step));
      latest = step;
    }
    realtime(QStringLiteral("0B41"), race.raceKey(), o1);
    realtime(QStringLiteral("0B42"), race.raceKey(), o2);
    // Trio and trifecta odds are written only for the latest announced step, one record each,
    // under the short race key.
    if (latest >= 0) {
      realtime(QStringLiteral("0B35"), race.shortRaceKey(), {trioOddsRecord(race, market, latest)});
      realtime(QStringLiteral("0B36"), race.shortRaceKey(),
               {trifectaOddsRecord(race, market, latest)});
    }
    if (published(date, race.weightMinute()))
      weights.append({race.weightMinute(), horseWeightRecord(race)});
    // A race whose result is not yet published contributes odds and weights only.
    if (!published(date, race.resultMinute())) continue;
    // The result's win odds come from the market's last step, whatever step `now` has reached.
    const PoolBook finalWin = market.book(market.steps() - 1, Pool::Win);
    const QByteArray raceResult = raceRecord(race, RaceStage::Result, date);
    const QByteArray payout = payoutRecord(race, payoutsOf(race, market), date);
    ra.append(raceResult);
    day.append(raceResult);
    for (const Runner& r : race.runners) {
      const QByteArray runner = runnerRecord(race, r, date, &finalWin);
      se.append(runner);
      day.append(runner);
    }
    hr.append(payout);
    day.append(payout);
    // The stored result files take the latest result minute of the day, e.g. results at minutes
    // 985 and 1005 give one stamp at 1005.
    lastResult = std::max(lastResult, race.resultMinute());
  }
  if (lastResult >= 0) {
    const QString label = dateKey(date) + QStringLiteral("-result");
    stored(QStringLiteral("RA"), date, lastResult, ra, label);
    stored(QStringLiteral("SE"), date, lastResult, se, label);
    stored(QStringLiteral("HR"), date, lastResult, hr, label);
  }
  // The day's real-time file holds, race by race, the result race record, its runners and its
  // payout; with no result published the list is empty and no file is written.
  realtime(QStringLiteral("0B12"), dateKey(date), day);

  // Horse weights and weather, in the order announced.
  std::stable_sort(weights.begin(), weights.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The stable sort by minute keeps weights announced at the same minute in venue and race order.
  QList<QByteArray> wh;
  for (const auto& w : weights) wh.append(w.second);
  realtime(QStringLiteral("0B11"), dateKey(date), wh);
  QList<std::pair<int, QByteArray>> reports;
  for (const MeetingDay& d : venues) {
    const VenueWeather weather = buildWeather(span_.seed, d);
    if (published(date, weather.firstMinute))
      reports.append({weather.firstMinute, weatherRecord(d, weather, false)});
    // A negative changeMinute means the venue has no change report that day.
    if (weather.changeMinute >= 0 && published(date, weather.changeMinute))
      reports.append({weather.changeMinute, weatherRecord(d, weather, true)});
  }
  std::stable_sort(reports.begin(), reports.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Reports are ordered by minute across venues; ties keep venue order, first report before
  // change.
  QList<QByteArray> we;
  for (const auto& r : reports) we.append(r.second);
  realtime(QStringLiteral("0B14"), dateKey(date), we);
}

}  // namespace

QString demoMarkerFile(const QString& store) { return store + QStringLiteral("/demo-world.txt"); }

// Returns a summary whose error is set, and nothing is written, when the folder holds other things
// but no marker.
WorldSummary writeWorld(const QString& store, const WorldSpan& span) {
  WorldSummary failed;
  QDir dir(store);
  // A missing folder counts as empty and is created below.
  const bool empty = !dir.exists() || dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot);
  if (!empty && !QFile::exists(demoMarkerFile(store))) {
    failed.error = QStringLiteral("the folder is not empty and holds no demo world: ") + store;
    return failed;
  }
  // A new world replaces the old one.
  QDir(linkstore::storedFolder(store)).removeRecursively();
  QDir(store + QStringLiteral("/realtime")).removeRecursively();
  // Files beside the stored and real-time folders stay, including the marker, which is rewritten
  // here for the new span.
  if (!QDir().mkpath(store)) {
    failed.error = QStringLiteral("cannot create ") + store;
    return failed;
  }
  QFile marker(demoMarkerFile(store));
  if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
    marker.write(QStringLiteral("Demo world, seed %1, %2 to %3, as of %4\n")
                     .arg(span.seed)
                     .arg(dateKey(span.first), dateKey(span.last),
                          clock::inRaceZone(span.now).toString(QStringLiteral("yyyy-MM-dd hh:mm")))
                     .toUtf8());

  Writer w(store, span);
  QList<MeetingDay> calendar;
  const QDateTime now = clock::inRaceZone(span.now);
  // An invalid first date ends the loop at once; todaysMeetingDays replaces the calendar only when
  // raceToday is set and the date is today in the race zone.
  for (QDate d = span.first; d.isValid() && d <= span.last; d = d.addDays(1)) {
    const QList<MeetingDay> venues =
        span.raceToday && d == now.date() ? todaysMeetingDays(now) : meetingDaysOn(d);
    // Dates without meetings add nothing to the calendar and write no files.
    if (venues.isEmpty()) continue;
    calendar.append(venues);
    w.writeDay(d, venues);
  }
  // The calendar of the span, published a week before its first race day.
  if (!calendar.isEmpty()) {
    QList<QByteArray> ys;
    // Stamped 12:00 seven days before the first meeting day, e.g. a first meeting on the 20th
    // gives the 13th.
    const QDate published = calendar.first().date.addDays(-7);
    for (const MeetingDay& d : calendar) {
      QList<Race> races;
      // Each meeting day's schedule record is built from its race 11 alone.
      races.append(buildRace(span.seed, d, 11));
      ys.append(scheduleRecord(d, races, published));
    }
    w.stored(QStringLiteral("YS"), published, 12 * 60, ys, QStringLiteral("calendar"));
  }
  return w.summary;
}

}  // namespace bv::demo
