/*
 * Turns the schedule's date keys into the two lists of the data management window, and a folder's
 * file names into day file lines. A date is Held when its day file exists in the folder `Data`.
 * Otherwise its status comes from comparing its yyyymmdd number with today's. Every line starts
 * with the date text cut from the first eight characters of the key or name.
 */
#include "data_management/data_lists.h"

#include <QDir>
#include <QFileInfo>

#include "platform/app_paths.h"
#include "platform/vb_strings.h"
#include "racedata/schedule_table.h"

namespace bv {

namespace {

const QString kDataSuffix = QStringLiteral("日のデータ");

// A key that is not all digits gives 0, which StatusWithoutDayFile counts as more than a year
// back.
qint64 DateNumber(const QString& dateKey) { return dateKey.toLongLong(); }

// 2024-05-26 gives 20240526, so the numbers sort in the same order as the dates.
qint64 DateNumber(const QDate& d) { return qint64(d.year()) * 10000 + d.month() * 100 + d.day(); }

bool HasDayFile(const QString& dateKey) {
  const QString path = paths::dayFilePath(dateKey);
  return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace

QString DataDateText(const QString& keyOrName) {
  // Positions are 1-based: "20240526" gives "2024", "05" and "26".
  const QString s = vb::Left(keyOrName, 8);
  return vb::Mid(s, 1, 4) + QStringLiteral("年") + vb::Mid(s, 5, 2) + QStringLiteral("月") +
         vb::Mid(s, 7, 2);
}

QString DayDataLine(const QString& keyOrName) { return DataDateText(keyOrName) + kDataSuffix; }

DateDataStatus StatusWithoutDayFile(const QString& dateKey, const QDate& today) {
  const qint64 date = DateNumber(dateKey);
  // With today 2024-05-26 this is 20230526: the date 20230525 is Unobtainable, 20230526 is not,
  // and 20240527 is NotYetRun.
  const qint64 oneYearBack = qint64(today.year() - 1) * 10000 + today.month() * 100 + today.day();
  if (date < oneYearBack) return DateDataStatus::Unobtainable;
  if (DateNumber(today) < date) return DateDataStatus::NotYetRun;
  return DateDataStatus::NotFetched;
}

QString StatusSuffix(DateDataStatus status) {
  switch (status) {
    case DateDataStatus::Held:
      return QStringLiteral("日の開催情報");
    case DateDataStatus::Unobtainable:
      return QStringLiteral("日のJRA-Vanから取得不能な開催情報");
    case DateDataStatus::NotYetRun:
      return QStringLiteral("日のまだ開催していない開催情報");
    case DateDataStatus::NotFetched:
      return QStringLiteral("日のJRA-Vanから取得していない開催情報");
  }
  // Reached only for a value outside the four named statuses.
  return QString();
}

DataManagementLists BuildDataManagementLists(const ScheduleTable& schedule, const QDate& today) {
  DataManagementLists lists;
  const auto& entries = schedule.entries();
  // Runs from the last entry to the first. An empty key is left out of both lists, and only Held
  // dates reach existingData.
  for (qsizetype i = entries.size() - 1; i >= 0; --i) {
    const QString& key = entries[i].dateKey;
    if (key.isEmpty()) continue;
    DateDataStatus status = DateDataStatus::Held;
    if (HasDayFile(key))
      lists.existingData << DayDataLine(key);
    else
      status = StatusWithoutDayFile(key, today);
    lists.yearlyData << DataDateText(key) + StatusSuffix(status);
  }
  return lists;
}

QStringList DayFileNamesIn(const QString& folder) {
  // An empty QDir path would mean the current folder, so an empty folder name gives no names at
  // all.
  if (folder.isEmpty()) return {};
  QDir dir(folder);
  dir.setNameFilters({QStringLiteral("*.data")});
  // Name filters match without regard to case unless QDir::CaseSensitive is given.
  dir.setFilter(QDir::Files);
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  return dir.entryList();
}

QStringList FolderDataLines(const QStringList& fileNames) {
  QStringList lines;
  lines.reserve(fileNames.size());
  for (const QString& name : fileNames) lines << DayDataLine(name);
  return lines;
}

}  // namespace bv
