/*
 * Derives the demo world's race days from the date alone. seasonSaturday maps a date to its
 * weekend, meetingDaysOn turns that weekend into a meeting, a meeting day and the meeting's venues
 * with their meeting numbers, and postMinuteOf places each race by the venue's slot.
 * todaysMeetingDays builds the demo's today on these, and demoMoment picks the moment it is
 * written at.
 */
#include "demo_world/calendar.h"

#include <algorithm>
#include <array>

#include "analysis/design_constants.h"
#include "platform/clock.h"

namespace bv::demo {

namespace {

// The venues of each meeting of the year, in slot order.
const std::array<QStringList, 13>& meetingVenues() {
  // Indexed by the meeting from meetingDaysOn, 0 to 12; a venue's place in its row becomes its
  // slot and so its first post time.
  static const std::array<QStringList, 13> table = {{
      {"06", "08"},        // January
      {"05", "08", "10"},  // February
      {"06", "09", "10"},  // March
      {"06", "09", "03"},  // April
      {"05", "08", "04"},  // May
      {"05", "09", "03"},  // June
      {"03", "07", "02"},  // July
      {"04", "10", "01"},  // August
      {"04", "10", "01"},  // late August
      {"06", "09"},        // September
      {"05", "08", "04"},  // October
      {"05", "08", "03"},  // November
      {"06", "09", "07"},  // December
  }};
  return table;
}

// The Saturday of the date's weekend, or an invalid date when the date is not a weekend
// day of the racing season (the 5th of January to the 27th of December).
QDate seasonSaturday(const QDate& date) {
  QDate saturday;
  if (date.dayOfWeek() == Qt::Saturday) saturday = date;
  // A Sunday is judged by its Saturday: Sunday the 28th of December (Saturday the 27th) races,
  // Sunday the 5th of January (Saturday the 4th) does not.
  if (date.dayOfWeek() == Qt::Sunday) saturday = date.addDays(-1);
  if (!saturday.isValid()) return {};
  const QDate first(saturday.year(), 1, 5);
  const QDate last(saturday.year(), 12, 27);
  if (saturday < first || saturday > last) return {};
  return saturday;
}

}  // namespace

QString dateKey(const QDate& date) { return date.toString(QStringLiteral("yyyyMMdd")); }

QString clockText(int minute) {
  return QStringLiteral("%1%2")
      .arg(minute / 60, 2, 10, QLatin1Char('0'))
      .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

QString MeetingDay::dayKey() const {
  return dateKey(date) + venue +
         QStringLiteral("%1%2")
             .arg(kai, 2, 10, QLatin1Char('0'))
             .arg(nichi, 2, 10, QLatin1Char('0'));
}

QList<MeetingDay> meetingDaysOn(const QDate& date) {
  const QDate saturday = seasonSaturday(date);
  if (!saturday.isValid()) return {};
  // Weekends count from the first Saturday on or after the 5th of January: Saturday the 9th of
  // February (day 40) gives (40 - 5) / 7 = 5, meeting 1, meeting day (5 - 4) * 2 + 1 = 3.
  const int weekend = (saturday.dayOfYear() - 5) / 7;
  const int meeting = qMin(weekend / 4, 12);
  const int nichi = (weekend - meeting * 4) * 2 + (date == saturday ? 1 : 2);
  const QStringList& venues = meetingVenues()[meeting];
  QList<MeetingDay> days;
  for (int slot = 0; slot < venues.size(); ++slot) {
    MeetingDay d;
    d.date = date;
    d.venue = venues[slot];
    d.kai = 1;
    // Counts the earlier meetings holding the venue: "08" in meeting 1 also raced in meeting 0, so
    // its kai is 2.
    for (int m = 0; m < meeting; ++m) d.kai += meetingVenues()[m].contains(d.venue) ? 1 : 0;
    d.nichi = nichi;
    d.slot = slot;
    days.append(d);
  }
  return days;
}

int postMinuteOf(const MeetingDay& day, int number) {
  static constexpr std::array<int, 3> kFirstPost = {600, 590, 610};
  static constexpr std::array<int, 12> kPostOffset = {0,   30,  60,  90,  140, 170,
                                                      200, 230, 265, 300, 340, 380};
  return kFirstPost[static_cast<size_t>(day.slot % 3)] +
         kPostOffset[static_cast<size_t>(qBound(1, number, 12) - 1)] + day.postShift;
}

QList<MeetingDay> todaysMeetingDays(const QDateTime& now) {
  const QDate today = now.date();
  QList<MeetingDay> days = meetingDaysOn(today);
  // A day without races takes the venues of the nearest race day, earlier ones first.
  for (int back = 1; days.isEmpty() && back <= 21; ++back) days = meetingDaysOn(today.addDays(-back));
  for (int ahead = 1; days.isEmpty() && ahead <= 21; ++ahead) days = meetingDaysOn(today.addDays(ahead));
  int lastPost = 0;
  for (MeetingDay& d : days) {
    d.date = today;
    // Borrowed venues get today's date, while kai and nichi stay those of the day they came from.
    lastPost = std::max(lastPost, postMinuteOf(d, 12));
  }
  const int minute = now.time().hour() * 60 + now.time().minute();
  constexpr int kLatestLastPost = 23 * 60 + 40;
  if (lastPost >= minute + 60) return days;
  // Time past 11:00 is rounded up to ten minutes; a negative value clamps to 0. At 16:00 with race
  // 12 at 990 (16:30): 990 < 1020, so shift = 309 / 10 * 10 = 300 and race 12 posts at 21:30.
  const int shift = std::clamp((minute - 11 * 60 + 9) / 10 * 10, 0, kLatestLastPost - lastPost);
  for (MeetingDay& d : days) d.postShift = shift;
  return days;
}

QList<MeetingDay> meetingDaysBetween(const QDate& first, const QDate& last) {
  QList<MeetingDay> days;
  for (QDate d = first; d.isValid() && d <= last; d = d.addDays(1)) days.append(meetingDaysOn(d));
  return days;
}

QDateTime demoMoment(const QDateTime& now) {
  const QDateTime moment = clock::inRaceZone(now);
  // One second after the odds cut-off; an earlier moment moves to that time of its own date.
  const QTime firstAnalysable =
      QTime::fromString(QString::fromLatin1(design::kOddsCutOff), QStringLiteral("hhmmss")).addSecs(1);
  if (moment.time() >= firstAnalysable) return moment;
  return clock::at(moment.date(), firstAnalysable);
}

}  // namespace bv::demo
