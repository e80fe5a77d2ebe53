#pragma once
// The lists of the data management window: which race dates of the calendar have a day
// file in the program's folder `Data` (現存データリスト), what every race date's data stands
// at (年間データリスト), and the day files found in a folder the user browses to.
#include <QDate>
#include <QString>
#include <QStringList>

namespace bv {

class ScheduleTable;

// Where a calendar date's data stands.
enum class DateDataStatus {
  Held,          // the day file is in the folder `Data`
  Unobtainable,  // no day file, and the date lies more than one year back
  NotYetRun,     // no day file, and the date is later than today
  NotFetched,    // no day file, within the last year up to today
};

struct DataManagementLists {
  QStringList existingData;  // 現存データリスト: "2024年05月26日のデータ", newest date first
  QStringList yearlyData;  // 年間データリスト: every calendar date with its status
};

// "2024年05月26" from the first eight characters of a date key or a file name; a shorter
// or non-date text is cut just the same ("abc.data" gives "abc.年da月ta").
QString DataDateText(const QString& keyOrName);
// A date's line in the lists of day files ("2024年05月26日のデータ").
QString DayDataLine(const QString& keyOrName);

// The status of a date without a day file, seen on `today`. The date counts as more than
// one year back when it lies before the same month and day of the previous year.
DateDataStatus StatusWithoutDayFile(const QString& dateKey, const QDate& today);
// The line's suffix of a status ("日の開催情報" ...).
QString StatusSuffix(DateDataStatus status);

// Both calendar lists, from the calendar's last entry down to its first, seen on `today`;
// a date has a day file when the file exists in the program's folder `Data`.
DataManagementLists BuildDataManagementLists(const ScheduleTable& schedule, const QDate& today);

// The names of the files in `folder` that end ".data" in any case, in name order; nothing
// when the folder does not exist or cannot be read.
QStringList DayFileNamesIn(const QString& folder);
// The day file lines of the files in `folder` (one DayDataLine per name).
QStringList FolderDataLines(const QStringList& fileNames);

}  // namespace bv
