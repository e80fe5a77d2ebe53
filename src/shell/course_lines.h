#pragma once
// The course lines of a race: "KT" (the courses' combinations) and "KO" (their expected
// odds), written to the day file after the race has been analysed, which the automatic
// runner reads to buy. Fields: the tag, venue code and race number (four digits), then
// the bracket quinella, quinella and win blocks of the courses 0, 1, 2, 4, 6 and 7, 18
// rows each, every field followed by ",".
#include <QString>
#include <array>

namespace bv {

class DayStore;

// Builds the line of tag "KT" (combinations) or "KO" (expected odds) from the planners'
// course table (864 texts: bet x 144 + course x 18 + row, expected odds at 432 + that
// index; bet 0 win, 1 bracket quinella, 2 quinella).
QString BuildCourseLine(const QString& tag, const QString& venueCode, const QString& raceNumber,
                        const std::array<QString, 864>& table);

// Outside the automatic run, the course lines are written only when the latest odds
// announcement (the last non-empty time hhmmss) is later than 19 minutes before the post
// time ("15:45:00"); with no announcement time at all they are written.
bool CourseLinesDue(bool autoRun, const std::array<QString, 501>& oddsTimes,
                    const QString& postTime);

struct CourseLinesWritten {
  bool kt = false;
  bool ko = false;
  bool failed = false;  // a line could not be written
};

// Appends the "KT" and then the "KO" line of the race to the date's day file, each unless
// a held line has its key (tag, ",", the four digits, ","); a line enters the day's lines
// only when it was written. The two tests are independent and no line is replaced.
CourseLinesWritten WriteCourseLines(DayStore& store, const QString& dateKey,
                                    const QString& venueCode, const QString& raceNumber,
                                    const std::array<QString, 864>& table);

}  // namespace bv
