#include "betting_standin/sales_close.h"

#include <array>

#include "handover/ticket_orders.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/line_file.h"
#include "racedata/race_lines.h"

namespace bv::standin {

namespace {

constexpr int kVenueCodes = 10;
constexpr int kRaces = 12;

struct VoteRace {
  int venueCode = 0;
  int race = 0;
  QString weekday;  // "1" Sunday .. "7" Saturday
};

// The race a vote's key names (VoteRaceKey: venue, race, weekday, "0", bet type), found
// by making the key of each venue and race.
std::optional<VoteRace> raceOfKey(const QString& key) {
  const QString weekday = key.mid(2, 1);
  const QString betType = key.mid(4, 1);
  for (int venue = 1; venue <= kVenueCodes; ++venue)
    for (int race = 1; race <= kRaces; ++race)
      if (VoteRaceKey(OrderVenueCodeOf(venue), QString::number(race), weekday, betType) == key)
        return VoteRace{venue, race, weekday};
  return std::nullopt;
}

// The latest day up to today of the weekday; none for a text that is no weekday.
QDate latestDayOf(const QString& weekday, const QDate& today) {
  for (int back = 0; back < 7; ++back) {
    const QDate day = today.addDays(-back);
    if (OrderWeekdayOf(day.toString(QStringLiteral("yyyyMMdd"))) == weekday) return day;
  }
  return {};
}

}  // namespace

std::optional<QDateTime> SalesCloseOfVote(const QString& voteField) {
  const QList<std::pair<QString, long long>> orders = ReadVoteString(voteField);
  if (orders.size() != 1) return std::nullopt;
  const std::optional<VoteRace> race = raceOfKey(orders.front().first);
  if (!race) return std::nullopt;
  const QDate day = latestDayOf(race->weekday, clock::today());
  if (!day.isValid()) return std::nullopt;
  const QString dateKey = day.toString(QStringLiteral("yyyyMMdd"));
  ScheduleVenue venue;
  venue.venueCode = QString::number(race->venueCode);
  const QString raceLineKey = MakeRaceKeys(dateKey, venue, QString::number(race->race)).raceLineKey;
  const linefile::ReadResult file =
      linefile::readLinesHoldingAny(paths::dayFilePath(dateKey), {raceLineKey + QLatin1Char(',')});
  // The race's last line counts, as it does for the program (a later line of the race
  // replaces an earlier one).
  QString raceLine;
  for (const QString& line : file.lines)
    if (LineHead(line) == raceLineKey) raceLine = line;
  std::array<QString, 41> fields;
  SplitRaceFields(raceLine, fields);
  const QTime post = QTime::fromString(PostTimeOfField(fields[28]).trimmed(), QStringLiteral("H:mm"));
  if (!post.isValid()) return std::nullopt;
  return clock::at(day, post);
}

}  // namespace bv::standin
