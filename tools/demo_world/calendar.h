#pragma once
// The race calendar of the demo world: Saturdays and Sundays from the 5th of January to the
// 27th of December, two or three venues a day. The year is cut into meetings of four
// weekends (eight days); each meeting has its venues, and a venue's meeting number counts
// its meetings of the year, its meeting day the days of the meeting, as a real calendar
// does. The calendar follows from the date alone.
#include <QDate>
#include <QList>
#include <QString>

namespace bv::demo {

struct MeetingDay {
  QDate date;
  QString venue;  // venue code, two digits
  int kai = 0;    // meeting number of the venue in the year
  int nichi = 0;  // day of the meeting
  int slot = 0;   // place of the venue in the day's list (0 to 2): sets its post times
  // Weekday code of the service: 1 Saturday, 2 Sunday.
  int weekdayCode() const { return date.dayOfWeek() == Qt::Saturday ? 1 : 2; }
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
}  // namespace bv::demo
