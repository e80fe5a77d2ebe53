/*
 * Builds a race's two course lines and appends them to its day file. BuildCourseLine walks the
 * planners' 864-text table in block, course and row order. CourseLinesDue decides, outside the
 * automatic run, whether the latest odds are recent enough. WriteCourseLines appends KT and then
 * KO through the day store and reports what happened to each line.
 */
#include "shell/course_lines.h"

#include "platform/vb_strings.h"
#include "racedata/day_store.h"
#include "racedata/race_lines.h"

namespace bv {

namespace {

// The courses written, in field order.
constexpr int kCourses[] = {0, 1, 2, 4, 6, 7};
// The blocks in field order: bracket quinella, quinella, win (the table's bet numbers).
constexpr int kBets[] = {1, 2, 0};

// The first two characters are hours and the next two minutes, so "152700" gives 15 × 60 + 27 =
// 927.
int minutesOf(const QString& hhmm) {
  return static_cast<int>(vb::ValInt(hhmm.left(2))) * 60 +
         static_cast<int>(vb::ValInt(hhmm.mid(2, 2)));
}

}  // namespace

QString BuildCourseLine(const QString& tag, const QString& venueCode, const QString& raceNumber,
                        const std::array<QString, 864>& table) {
  const int half = tag == QLatin1String("KO") ? 432 : 0;
  QString line = CourseLineHead(tag, venueCode, raceNumber);
  for (int bet : kBets) {
    for (int course : kCourses) {
      for (int row = 0; row < 18; ++row) {
        // For example, KO, quinella (bet 2), course 4, row 5 gives 432 + 288 + 72 + 5 = 797.
        line += table[static_cast<size_t>(half + bet * 144 + course * 18 + row)];
        line += QLatin1Char(',');
      }
    }
  }
  return line;
}

bool CourseLinesDue(bool autoRun, const std::array<QString, 501>& oddsTimes,
                    const QString& postTime) {
  if (autoRun) return true;
  QString latest;
  for (const QString& t : oddsTimes) {
    if (t.isEmpty()) break;
    latest = t;
  }
  if (latest.isEmpty()) return true;
  // The post time "h:mm:ss" or "hh:mm:ss": hours before the first colon, then minutes.
  const int colon = postTime.indexOf(QLatin1Char(':'));
  if (colon < 0) return true;
  const int post = static_cast<int>(vb::ValInt(postTime.left(colon))) * 60 +
                   static_cast<int>(vb::ValInt(postTime.mid(colon + 1, 2)));
  // A post time of "15:45:00" gives 945; a latest time of "152700" gives 927 > 926, so the lines
  // are due, while "152600" gives 926, so they are not.
  return minutesOf(latest) > post - 19;
}

CourseLinesWritten WriteCourseLines(DayStore& store, const QString& dateKey,
                                    const QString& venueCode, const QString& raceNumber,
                                    const std::array<QString, 864>& table) {
  CourseLinesWritten written;
  for (const char* tag : {"KT", "KO"}) {
    const QString line = BuildCourseLine(QString::fromLatin1(tag), venueCode, raceNumber, table);
    switch (store.AppendDayLineUnlessKeyHeld(dateKey, line, line.left(8), true)) {
      case DayAppend::Written:
        (tag[1] == 'T' ? written.kt : written.ko) = true;
        break;
      case DayAppend::Failed:
        written.failed = true;
        break;
      case DayAppend::Held:
        break;
    }
  }
  return written;
}

}  // namespace bv
