#pragma once
// Writes the demo world of a span of dates into a link store folder (layout in
// platform/link_store_layout.h): the race calendar, each race day's cards, results and
// payouts as stored data and as the day's real-time data, and per race its odds series,
// trio and trifecta odds, horse weights and the venues' weather and going. Only what the
// service has announced by `now` is written.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace bv::demo {

struct WorldSpan {
  QDate first;
  QDate last;
  std::uint64_t seed = 1;
  QDateTime now;  // announcements after this moment are not written (local-time values: Japan time)
  // The date of `now` races with post times still ahead (todaysMeetingDays), so that the
  // demo can buy whenever it is prepared; off, a date races only on its calendar's terms.
  bool raceToday = false;
};

struct WorldSummary {
  int raceDays = 0;  // venue days
  int races = 0;
  int files = 0;
  qint64 bytes = 0;
  QString error;  // empty on success
};

// The file that marks a folder as a demo world's store; a folder that holds other things
// and no marker is never written into.
QString demoMarkerFile(const QString& store);

WorldSummary writeWorld(const QString& store, const WorldSpan& span);

}  // namespace bv::demo
