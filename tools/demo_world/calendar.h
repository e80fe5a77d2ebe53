#pragma once
// The race calendar of the demo world: Saturdays and Sundays from the 5th of January to the
// 27th of December, two or three venues a day. The year is cut into meetings of four
// weekends (eight days); each meeting has its venues, and a venue's meeting number counts
// its meetings of the year, its meeting day the days of the meeting, as a real calendar
// does. The calendar follows from the date alone.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace bv::demo {

struct MeetingDay {
  QDate date;
  QString venue;  // venue code, two digits
  int kai = 0;    // meeting number of the venue in the year
  int nichi = 0;  // day of the meeting
  int slot = 0;   // place of the venue in the day's list (0 to 2): sets its post times
  int postShift = 0;  // minutes every post time of the day is moved later (the demo's today)
  // Weekday code of the service: 1 Saturday, 2 Sunday, 4 Monday .. 8 Friday.
  int weekdayCode() const {
    const int day = date.dayOfWeek();
    return day == Qt::Saturday ? 1 : day == Qt::Sunday ? 2 : day + 3;
  }
  // The 14-character key yyyymmddJJKKHH.
  QString dayKey() const;
};

// A date as the service's records write it: yyyymmdd.
QString dateKey(const QDate& date);
// A minute of the day as hhmm.
QString clockText(int minute);

// The venues racing on a date, in slot order; empty when the date is no race day.
QList<MeetingDay> meetingDaysOn(const QDate& date);
// Every meeting day from first to last (both included), by date, then slot.
QList<MeetingDay> meetingDaysBetween(const QDate& first, const QDate& last);

// The post time of a race of the day, as a minute of the day: the first race of the venue
// in slot 0, 1, 2 at 10:00, 09:50, 10:10, race 12 at 16:20, 16:10, 16:30, moved by the
// day's postShift.
int postMinuteOf(const MeetingDay& day, int number);

// The demo's today, the date of `now` (Japan time): a day on which a purchase can be tried
// whenever the demo is prepared before 23:00. A weekday or a day out of season races at
// the venues of the nearest race day before it (else after it). When the day's last race
// would post less than an hour after now, every post time of the day moves later by the
// time past 11:00 (in whole ten minutes), at most so far that race 12 posts at 23:40:
// prepared at 22:30 the races from 22:40 to 23:40 are still ahead.
QList<MeetingDay> todaysMeetingDays(const QDateTime& now);
// The moment the demo's today is written at, for the demo prepared at `now` (Japan time):
// `now`, or, before the race analysis can read the day's morning odds (announcements up to
// its cut-off, 09:40:59), 09:41 of the same date. The demo's program then runs on a clock
// of that day (platform/demo_clock.h): prepared at 03:30 it shows 09:41 and its races from
// 09:50 on.
QDateTime demoMoment(const QDateTime& now);
}  // namespace bv::demo
