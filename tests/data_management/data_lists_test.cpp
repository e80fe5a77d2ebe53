// The data management window's lists: the calendar's dates with and without day files,
// their status around today, and the day files of a folder.
#include "data_management/data_lists.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/app_paths.h"
#include "racedata/schedule_table.h"
#include "support/temp_home.h"

namespace bv::test {
namespace {

// Writes a one-line CP932 file so that the path exists as a regular file. These tests depend only
// on the file being there, not on what it holds.
void touch(const QString& path) { writeCp932Lines(path, {QStringLiteral("RA,")}); }

// Builds an expected yearly row from the text DataDateText makes for a key and a status suffix.
// For example, year("20241201", kHeld) must equal the row "2024年12月01日の開催情報" that is written out
// in full in the first test.
QString year(const QString& key, const QString& suffix) { return DataDateText(key) + suffix; }

// kHeld is the suffix used for any calendar date that has a day file. The other three suffixes go
// with the three DateDataStatus values of a date without one.
const QString kHeld = QStringLiteral("日の開催情報");
const QString kUnobtainable = QStringLiteral("日のJRA-Vanから取得不能な開催情報");
const QString kNotYetRun = QStringLiteral("日のまだ開催していない開催情報");
const QString kNotFetched = QStringLiteral("日のJRA-Vanから取得していない開催情報");

// Both lists run newest first, whatever order the calendar lines come in. 20240601 has two
// meetings (venues 05 and 08) but gets one row in each list.
TEST(DataLists, CalendarDatesNewestFirstWithAndWithoutDayFiles) {
  TempHome home;
  // The data folder is made first so that the day files written below land in it.
  QDir().mkpath(paths::dataFolder());
  // The calendar file's order does not matter: the table keeps its entries by date.
  const ScheduleTable schedule = ScheduleTable::fromLines(
      {QStringLiteral("20241130,05,5,9,"), QStringLiteral("20231128,05,5,8,"),
       QStringLiteral("20240601,05,3,1,"), QStringLiteral("20240601,08,2,1,"),
       QStringLiteral("20231129,05,5,9,"), QStringLiteral("20241129,05,5,8,"),
       QStringLiteral("20230105,06,1,2,"), QStringLiteral("20241201,05,5,10,")});
  touch(paths::dayFilePath(QStringLiteral("20240601")));
  touch(paths::dayFilePath(QStringLiteral("20230105")));  // old, but on disk
  touch(paths::dayFilePath(QStringLiteral("20241201")));  // later than today, but on disk
  // This entry begins with the date but only matches the day file's name up to ".data". So
  // 20241130 counts as having no day file and gets a status of its own.
  touch(paths::dataFolder() + QStringLiteral("/20241130.data.tmp"));  // not the day file
  QDir(paths::dataFolder()).mkdir(QStringLiteral("20231129.data"));   // a folder, not a file

  // Today is 2024-11-29. 20241130 lies after today, so it is NotYetRun. 20241129 is today and
  // 20231129 is exactly a year back, so both are NotFetched. 20231128 is one day older and becomes
  // Unobtainable.
  const DataManagementLists lists = BuildDataManagementLists(schedule, QDate(2024, 11, 29));

  // Only dates whose day file is a regular file appear here. The future 20241201 is included, and
  // 20231129 is left out because its entry is a folder.
  EXPECT_EQ(lists.existingData, (QStringList{QStringLiteral("2024年12月01日のデータ"),
                                             QStringLiteral("2024年06月01日のデータ"),
                                             QStringLiteral("2023年01月05日のデータ")}));
  // A day file takes precedence over the date. 20241201 is later than today yet gets kHeld, and so
  // does the old 20230105.
  EXPECT_EQ(lists.yearlyData,
            (QStringList{QStringLiteral("2024年12月01日の開催情報"),
                         year(QStringLiteral("20241130"), kNotYetRun),   // tomorrow
                         year(QStringLiteral("20241129"), kNotFetched),  // today
                         year(QStringLiteral("20240601"), kHeld),
                         year(QStringLiteral("20231129"), kNotFetched),    // one year back
                         year(QStringLiteral("20231128"), kUnobtainable),  // a day more
                         year(QStringLiteral("20230105"), kHeld)}));
}

// An empty schedule table gives both lists empty.
TEST(DataLists, AnEmptyCalendarListsNothing) {
  TempHome home;
  const DataManagementLists lists = BuildDataManagementLists(ScheduleTable(), QDate(2024, 11, 29));
  EXPECT_TRUE(lists.existingData.isEmpty());
  EXPECT_TRUE(lists.yearlyData.isEmpty());
}

// The leap-day rows fix the one-year bound. With today 2024-02-29, the oldest NotFetched date is
// 2023-03-01 and 2023-02-28 is already Unobtainable. With today 2025-03-01, 2024-02-29 is
// Unobtainable.
TEST(DataLists, StatusOfADateWithoutDayFile) {
  struct Case {
    QDate today;
    const char* key;
    DateDataStatus status;
  } cases[] = {
      {QDate(2024, 11, 29), "20231129", DateDataStatus::NotFetched},
      {QDate(2024, 11, 29), "20231128", DateDataStatus::Unobtainable},
      {QDate(2024, 11, 29), "20241129", DateDataStatus::NotFetched},
      {QDate(2024, 11, 29), "20241130", DateDataStatus::NotYetRun},
      {QDate(2024, 11, 29), "20301231", DateDataStatus::NotYetRun},
      // Across the turn of the year and on a leap day.
      {QDate(2025, 1, 1), "20240101", DateDataStatus::NotFetched},
      {QDate(2025, 1, 1), "20231231", DateDataStatus::Unobtainable},
      {QDate(2024, 12, 31), "20250101", DateDataStatus::NotYetRun},
      {QDate(2024, 2, 29), "20230301", DateDataStatus::NotFetched},
      {QDate(2024, 2, 29), "20230228", DateDataStatus::Unobtainable},
      {QDate(2025, 3, 1), "20240229", DateDataStatus::Unobtainable},
  };
  // The key and today are streamed into the failure message so that a failing row can be told
  // apart.
  for (const Case& c : cases) {
    EXPECT_EQ(StatusWithoutDayFile(QString::fromLatin1(c.key), c.today), c.status)
        << c.key << " on " << c.today.toString(Qt::ISODate).toStdString();
  }
}

// DayDataLine slices characters 0-3, 4-5 and 6-7 and puts the year, month and day markers after
// each slice. A name shorter than eight characters gives short or empty slices: "a.data" yields
// "a.da", "ta" and an empty day.
TEST(DataLists, DateTextIsCutFromTheFirstEightCharacters) {
  const struct {
    const char* name;
    const char* line;
  } cases[] = {
      {"20240526.data", "2024年05月26日のデータ"},
      {"20240526", "2024年05月26日のデータ"},
      {"abc.data", "abc.年da月ta日のデータ"},
      {"a.data", "a.da年ta月日のデータ"},
      {"", "年月日のデータ"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DayDataLine(QString::fromUtf8(c.name)), QString::fromUtf8(c.line)) << c.name;
}

// Only regular files ending in ".data", in any letter case, are kept. A ".data.bak" suffix, a name
// without the dot, a name starting with a dot and a folder are all dropped. Names sort with digits
// before letters, so "abc.data" comes last.
TEST(DataLists, FolderListsItsDataFilesInAnyCaseInNameOrder) {
  TempHome home;
  const QString folder = home.file(QStringLiteral("backup"));
  QDir().mkpath(folder);
  for (const char* name : {"20240526.data", "abc.data", "20240525.DATA", "20240101.Data",
                           "notes.txt", "20240102.data.bak", "20240103data", ".20240104.data"})
    touch(folder + QLatin1Char('/') + QLatin1String(name));
  QDir(folder).mkdir(QStringLiteral("20240105.data"));

  const QStringList names = DayFileNamesIn(folder);
  EXPECT_EQ(names, (QStringList{QStringLiteral("20240101.Data"), QStringLiteral("20240525.DATA"),
                                QStringLiteral("20240526.data"), QStringLiteral("abc.data")}));
  // FolderDataLines keeps the order of the names and cuts each one the same way as DayDataLine, so
  // "abc.data" gives the odd row.
  EXPECT_EQ(FolderDataLines(names), (QStringList{QStringLiteral("2024年01月01日のデータ"),
                                                 QStringLiteral("2024年05月25日のデータ"),
                                                 QStringLiteral("2024年05月26日のデータ"),
                                                 QStringLiteral("abc.年da月ta日のデータ")}));
}

// A missing folder, a path to a regular file and an empty path all give an empty list. None of
// them falls back to another folder's files, even though a day file exists in home.
TEST(DataLists, NoFolderListsNothing) {
  TempHome home;
  const QString file = home.file(QStringLiteral("20240526.data"));
  touch(file);
  EXPECT_TRUE(DayFileNamesIn(home.file(QStringLiteral("missing"))).isEmpty());
  EXPECT_TRUE(DayFileNamesIn(file).isEmpty());  // a file, not a folder
  EXPECT_TRUE(DayFileNamesIn(QString()).isEmpty());
}

}  // namespace
}  // namespace bv::test
