/*
 * Exercises loading the race calendar file into a ScheduleTable and filling the date list through
 * FakeHooks. fromLines parses lines of a yyyyMMdd date, venue code, meeting and day, grouping
 * venues by date and sorting dates upward. The listed date rows hold only dates up to today,
 * newest first, and entryAtRow maps a row back to its entry. LoadRaceSchedule is checked with a
 * busy window, a missing file and a file that cannot be read, with the clock fixed so today is
 * known.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>

#include "fake_hooks.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "racedata/day_file.h"
#include "racedata/race_schedule_loader.h"
#include "racedata/schedule_table.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

QStringList dateKeys(const ScheduleTable& t) {
  QStringList keys;
  for (const auto& e : t.entries()) keys << e.dateKey;
  return keys;
}

QStringList venueCodes(const ScheduleEntry& e) {
  QStringList codes;
  for (const auto& v : e.venues) codes << v.venueCode;
  return codes;
}

// Replaces the schedule file in the temp home with a copy of the fixture; QFile::copy does not
// overwrite, hence the remove first.
void useCalendarFixture() {
  QFile::remove(paths::scheduleFilePath());
  ASSERT_TRUE(QFile::copy(test::fixture(QStringLiteral("racedata/Race.scH")),
                          paths::scheduleFilePath()));
}

}  // namespace

// The fixture: four venues on 2024-01-13, a future date 2024-01-20, and the lines of
// 2024-01-07 after those of 2024-01-13.
TEST(RaceCalendar, LoadsTheFileIntoDateSortedEntriesAndListsThePastNewestFirst) {
  test::TempHome home;
  useCalendarFixture();
  clock::setFixed(QDateTime(QDate(2024, 1, 14), QTime(9, 0)));
  ScheduleTable table;
  test::FakeHooks hooks;
  LoadRaceSchedule(table, hooks);

  // Entries are sorted by date although 20240107 follows 20240113 in the file.
  EXPECT_EQ(dateKeys(table), (QStringList{"20240105", "20240107", "20240113", "20240120"}));
  const ScheduleEntry& busy = table.entries()[2];
  EXPECT_EQ(busy.dateText, QStringLiteral("2024年01月13日"));
  EXPECT_EQ(venueCodes(busy), (QStringList{"06", "08", "07"}));  // the fourth venue dropped
  EXPECT_EQ(busy.venues[0].venueName, QStringLiteral("中山"));
  EXPECT_EQ(busy.venueRows(), (QStringList{QStringLiteral("中山(1回3日)"),
                                           QStringLiteral("京都(1回3日)"),
                                           QStringLiteral("中京(1回1日)")}));

  // Only dates up to today, 2024-01-14, are listed, newest first, so 20240120 has no row.
  EXPECT_EQ(hooks.dateRows, (QStringList{QStringLiteral("2024年01月13日"),
                                         QStringLiteral("2024年01月07日"),
                                         QStringLiteral("2024年01月05日")}));
  const int rows = static_cast<int>(hooks.dateRows.size());
  for (int r = 0; r < rows; ++r) {
    // Row r of rows counts back from the newest listed entry; a row outside 0 to rows-1 gives
    // nullptr.
    ASSERT_NE(table.entryAtRow(r, rows), nullptr);
    EXPECT_EQ(table.entryAtRow(r, rows)->dateText, hooks.dateRows[r]) << "row " << r;
  }
  EXPECT_EQ(table.entryAtRow(rows, rows), nullptr);
  EXPECT_EQ(table.entryAtRow(-1, rows), nullptr);
  EXPECT_TRUE(hooks.dateEnabled);
  EXPECT_TRUE(hooks.venueEnabled);
  // Dates and venues are enabled, races are not, and the busy flag is cleared again.
  EXPECT_FALSE(hooks.raceEnabled);
  EXPECT_FALSE(hooks.isBusy);

  // Today's date gets its row.
  clock::setFixed(QDateTime(QDate(2024, 1, 20), QTime(9, 0)));
  LoadRaceSchedule(table, hooks);
  EXPECT_EQ(hooks.dateRows.first(), QStringLiteral("2024年01月20日"));
  EXPECT_EQ(NewestListedDateKey(table), QStringLiteral("20240120"));
  // Row 1 of 4 rows is the second newest listed date, 20240113.
  EXPECT_EQ(SelectedDateKey(table, 1, 4), QStringLiteral("20240113"));
}

TEST(RaceCalendar, DropsLinesThatAreNotFourFieldsOfARealDateAndSmallNumbers) {
  struct Case {
    const char* line;
    bool kept;
  };
  // A line is kept only with a valid eight-digit date followed by three comma-ended fields of one
  // or two ASCII digits each.
  const Case cases[] = {
      {"20240106,05,1,2,", true},
      {"20240106,05,1,2", false},      // last field not ended by a comma
      {"20240106,05,", false},         // cut short
      {"2024010,05,1,2,", false},      // seven digits
      {"20240230,05,1,2,", false},     // no such day
      {"2024O106,05,1,2,", false},     // a letter
      {"../../x1,05,1,2,", false},     // text that would reach a path
      {"", false},
      // Venue code, meeting number and day become parts of race keys: only whole numbers
      // of one or two digits stand.
      {"20240106,5,12,10,", true},
      {"20240106,1e300,1,2,", false},
      {"20240106,&HFFFFFFFFFFFFFFFFFFFF,1,2,", false},
      {"20240106,05,&H1,2,", false},
      {"20240106,05,1,-1,", false},
      {"20240106,05,123,2,", false},
      {"20240106, 5,1,2,", false},
      {"20240106,05,,2,", false},
      {"20240106,０５,1,2,", false},   // full-width digits
  };
  for (const Case& c : cases) {
    const ScheduleTable t = ScheduleTable::fromLines({QString::fromUtf8(c.line)});
    EXPECT_EQ(t.size(), c.kept ? 1 : 0) << c.line;
  }
}

TEST(RaceCalendar, ASameVenueTwiceTakesTwoBlocksAndAnUnknownCodeGetsBlanks) {
  const ScheduleTable t = ScheduleTable::fromLines(
      {"20240106,05,1,2,", "20240106,05,1,2,", "20240106,99,1,2,"});
  ASSERT_EQ(t.size(), 1);
  EXPECT_EQ(venueCodes(t.entries()[0]), (QStringList{"05", "05", "99"}));
  EXPECT_EQ(t.entries()[0].venues[2].venueName, QStringLiteral("　　"));
}

TEST(RaceCalendar, VenueRowsStopAtTheFirstBlockWithoutAName) {
  ScheduleEntry e;
  e.venues[0].venueName = QStringLiteral("東京");
  e.venues[0].kai = QStringLiteral("5");
  e.venues[0].nichi = QStringLiteral("8");
  e.venues[2].venueName = QStringLiteral("京都");
  // Block 1 has no name, so listing stops there and block 2 is never shown; a row reads the name
  // followed by kai and nichi in brackets.
  EXPECT_EQ(e.venueRows(), QStringList{QStringLiteral("東京(5回8日)")});
}

TEST(RaceCalendar, ListsEveryPastDateOfALongCalendarNewestFirst) {
  // 1,200 race dates, the last 100 of them after today.
  QStringList lines;
  QDate d(2012, 1, 7);
  // The dates are 3 days apart, and today is the day after entry 1099, so entries 0 to 1099 are
  // past and give 1100 rows, newest first.
  for (int i = 0; i < 1200; ++i, d = d.addDays(3))
    lines << d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(",05,1,1,");
  const ScheduleTable table = ScheduleTable::fromLines(lines);
  ASSERT_EQ(table.size(), 1200);
  const QString lastPast = table.entries()[1099].dateKey;
  const QString today = QDate::fromString(lastPast, QStringLiteral("yyyyMMdd"))
                            .addDays(1)
                            .toString(QStringLiteral("yyyyMMdd"));

  const QStringList rows = table.dateRows(today);
  ASSERT_EQ(rows.size(), 1100);
  EXPECT_EQ(rows.first(), table.entries()[1099].dateText);
  EXPECT_EQ(rows.last(), table.entries()[0].dateText);
  EXPECT_EQ(table.entryAtRow(0, 1100)->dateKey, lastPast);
  EXPECT_EQ(table.entryAtRow(1099, 1100)->dateKey, table.entries()[0].dateKey);
}

TEST(RaceCalendar, LoadWhileBusyChangesNothing) {
  test::TempHome home;
  useCalendarFixture();
  ScheduleTable table = ScheduleTable::fromLines({"20200101,05,1,1,"});
  test::FakeHooks hooks;
  hooks.isBusy = true;
  hooks.dateRows = {QStringLiteral("x")};
  // While busy the load returns at once: table, rows and busy flag stay as set.
  LoadRaceSchedule(table, hooks);
  EXPECT_EQ(dateKeys(table), QStringList{"20200101"});
  EXPECT_EQ(hooks.dateRows, QStringList{"x"});
  EXPECT_TRUE(hooks.isBusy);
}

TEST(RaceCalendar, MissingFileEmptiesTheTableSilently) {
  test::TempHome home;
  QFile::remove(paths::scheduleFilePath());
  ScheduleTable table = ScheduleTable::fromLines({"20200101,05,1,1,"});
  test::FakeHooks hooks;
  ScriptedMessages msgs;
  // The table is emptied and no message is shown, and the date list is enabled though it has no
  // rows.
  LoadRaceSchedule(table, hooks);
  EXPECT_TRUE(table.isEmpty());
  EXPECT_TRUE(hooks.dateRows.isEmpty());
  EXPECT_TRUE(msgs.shown().isEmpty());
  EXPECT_TRUE(hooks.dateEnabled);
}

TEST(RaceCalendar, UnreadableFileIsReportedAndTheTableKept) {
  test::TempHome home;
  clock::setFixed(QDateTime(QDate(2024, 1, 14), QTime(9, 0)));
  QFile::remove(paths::scheduleFilePath());
  ASSERT_TRUE(QDir().mkpath(paths::scheduleFilePath()));  // a folder cannot be read as a file
  ScheduleTable table = ScheduleTable::fromLines({"20200101,05,1,1,"});
  for (bool quiet : {false, true}) {
    test::FakeHooks hooks;
    hooks.quiet = quiet;
    ScriptedMessages msgs;
    // Reading fails, so the old table is kept and its past date is listed again; the message is
    // shown only when autoRun is false, and busy is cleared either way.
    LoadRaceSchedule(table, hooks);
    EXPECT_EQ(dateKeys(table), QStringList{"20200101"});
    EXPECT_EQ(hooks.dateRows, QStringList{QStringLiteral("2020年01月01日")});
    EXPECT_EQ(msgs.texts(),
              quiet ? QStringList{} : QStringList{QStringLiteral("開催日程ファイルを読み込めませんでした。")});
    EXPECT_FALSE(hooks.isBusy);
  }
}
