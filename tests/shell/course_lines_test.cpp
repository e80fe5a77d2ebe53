// The race's course lines: their layout, the post-time rule and the independent duplicate
// tests of "KT" and "KO".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/app_paths.h"
#include "racedata/day_store.h"
#include "shell/course_lines.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

// Every cell named by its place: "b<bet>c<course>r<row>", expected odds with a leading "x".
std::array<QString, 864> namedTable() {
  // Cell i = bet*144 + course*18 + row holds 'b<bet>c<course>r<row>' and cell 432 + i its 'x'
  // form; for bet 1, course 2, row 5, i = 185, so t[185] is 'b1c2r5' and t[617] is 'xb1c2r5'.
  std::array<QString, 864> t;
  for (int bet = 0; bet < 3; ++bet)
    for (int course = 0; course < 8; ++course)
      for (int row = 0; row < 18; ++row) {
        const int i = bet * 144 + course * 18 + row;
        t[static_cast<size_t>(i)] = QStringLiteral("b%1c%2r%3").arg(bet).arg(course).arg(row);
        t[static_cast<size_t>(432 + i)] = QStringLiteral("xb%1c%2r%3").arg(bet).arg(course).arg(row);
      }
  return t;
}

std::array<QString, 501> times(std::initializer_list<const char*> list) {
  // Entries past the listed ones stay empty, and an empty entry ends the times the post-time rule
  // reads.
  std::array<QString, 501> t;
  size_t i = 0;
  for (const char* s : list) t[i++] = QString::fromLatin1(s);
  return t;
}

}  // namespace

TEST(CourseLines, BlocksBracketQuinellaQuinellaWinOfSixCourses) {
  const QString kt = BuildCourseLine(QStringLiteral("KT"), QStringLiteral("5"), QStringLiteral("1"),
                                     namedTable());
  ASSERT_TRUE(kt.endsWith(QLatin1Char(',')));
  const QStringList f = kt.chopped(1).split(QLatin1Char(','));
  // The tag, the key, then 3 blocks × 6 courses × 18 rows = 324 fields; venue '5' and race '1'
  // come out as key '0501'.
  ASSERT_EQ(f.size(), 326);
  EXPECT_EQ(f[0], QStringLiteral("KT"));
  EXPECT_EQ(f[1], QStringLiteral("0501"));
  // Courses 3 and 5 are left out and the blocks run bet 1, 2, 0; block 2, course 4 (s = 3), row 0
  // is field 2 + 15 × 18 = 272, 'b0c4r0'.
  const int courses[] = {0, 1, 2, 4, 6, 7};
  const int bets[] = {1, 2, 0};
  for (int block = 0; block < 3; ++block)
    for (int s = 0; s < 6; ++s)
      for (int row = 0; row < 18; ++row)
        ASSERT_EQ(f[2 + (block * 6 + s) * 18 + row],
                  QStringLiteral("b%1c%2r%3").arg(bets[block]).arg(courses[s]).arg(row));
  const QString ko = BuildCourseLine(QStringLiteral("KO"), QStringLiteral("05"), QStringLiteral("11"),
                                     namedTable());
  EXPECT_TRUE(ko.startsWith(QStringLiteral("KO,0511,xb1c0r0,xb1c0r1,")));
  // Only the win block filled (seven starters): 216 empty fields before it.
  std::array<QString, 864> winOnly{};
  winOnly[0] = QStringLiteral("07");
  const QStringList w = BuildCourseLine(QStringLiteral("KT"), QStringLiteral("05"),
                                        QStringLiteral("11"), winOnly)
                            .split(QLatin1Char(','));
  EXPECT_EQ(w.mid(2, 216).join(QString()), QString());
  // Cell 0 is bet 0, course 0, row 0, which lands in the last block: field 2 + 216 = 218.
  EXPECT_EQ(w[218], QStringLiteral("07"));
}

TEST(CourseLines, WrittenOutsideTheAutomaticRunOnlyWithOddsFromNineteenMinutesBeforePost) {
  const QString post = QStringLiteral("15:45:00");
  struct Case {
    const char* name;
    bool autoRun;
    std::array<QString, 501> oddsTimes;
    QString post;
    bool due;
  };
  // The boundary the cases pin is 18 minutes before post: with 15:45:00, odds last announced at
  // 15:27:00 are due and at 15:26:59 not; with '9:50:00', 09:32 is due and 09:31 not.
  const Case cases[] = {
      {"latest 15:26", false, times({"090000", "152600"}), post, false},
      {"latest 15:27", false, times({"090000", "152700"}), post, true},
      {"latest 15:26:59", false, times({"152659"}), post, false},
      {"the last before an empty entry counts", false, times({"152700", "", "160000"}), post, true},
      {"no announcement time", false, times({}), post, true},
      {"automatic run ignores the rule", true, times({"090000"}), post, true},
      {"morning race", false, times({"093200"}), QStringLiteral("9:50:00"), true},
      {"morning race, early odds", false, times({"093100"}), QStringLiteral("9:50:00"), false},
  };
  // Only the last time before the first empty entry counts, so 160000 after the gap is never read;
  // no time at all, or an automatic run, makes the lines due.
  for (const Case& c : cases)
    EXPECT_EQ(CourseLinesDue(c.autoRun, c.oddsTimes, c.post), c.due) << c.name;
}

TEST(CourseLines, HeldKtBlocksANewOneButAMissingKoIsStillAdded) {
  test::TempHome home;
  const QString date = QStringLiteral("20240526");
  const QString oldKt = QStringLiteral("KT,0511,old,");
  test::writeCp932Lines(paths::dayFilePath(date), {QStringLiteral("RA,05,11,"), oldKt});
  DayStore store;
  ASSERT_EQ(store.load(date), DayStore::LoadStatus::Loaded);
  // The held 'KT,0511' line stops only KT; KO is checked on its own, so it is appended as the
  // third line and the store's lines match the file.
  CourseLinesWritten w = WriteCourseLines(store, date, QStringLiteral("05"), QStringLiteral("11"),
                                          namedTable());
  EXPECT_FALSE(w.kt);
  EXPECT_TRUE(w.ko);
  EXPECT_FALSE(w.failed);
  const QStringList file = test::readCp932Lines(paths::dayFilePath(date));
  ASSERT_EQ(file.size(), 3);
  EXPECT_EQ(file[1], oldKt);  // never replaced
  EXPECT_TRUE(file[2].startsWith(QStringLiteral("KO,0511,xb1c0r0,")));
  EXPECT_EQ(store.lines(), file);
  // A second analysis of the race adds nothing, even with other bets; race 1 is another key.
  std::array<QString, 864> other{};
  // An all-empty table still writes nothing, so the duplicate test goes by key, not content; race
  // '1' gives key '0501', so both lines are new.
  w = WriteCourseLines(store, date, QStringLiteral("05"), QStringLiteral("11"), other);
  EXPECT_FALSE(w.kt || w.ko);
  w = WriteCourseLines(store, date, QStringLiteral("05"), QStringLiteral("1"), other);
  EXPECT_TRUE(w.kt && w.ko);
  EXPECT_EQ(test::readCp932Lines(paths::dayFilePath(date)).size(), 5);
}

TEST(CourseLines, ALineThatCannotBeWrittenIsNotHeld) {
  test::TempHome home;
  const QString date = QStringLiteral("20240526");
  const QString path = paths::dayFilePath(date);
  test::writeCp932Lines(path, {QStringLiteral("RA,05,11,")});
  DayStore store;
  ASSERT_EQ(store.load(date), DayStore::LoadStatus::Loaded);
  ASSERT_TRUE(QFile::remove(path));
  // The day file's path becomes a folder after the store was loaded, so the append fails.
  ASSERT_TRUE(QDir().mkpath(path));  // a folder cannot take a line
  const CourseLinesWritten w =
      WriteCourseLines(store, date, QStringLiteral("05"), QStringLiteral("11"), namedTable());
  EXPECT_TRUE(w.failed);
  EXPECT_FALSE(w.kt || w.ko);
  // The store keeps only the RA line: a line the file did not take is not held in memory either.
  EXPECT_EQ(store.lines(), QStringList{QStringLiteral("RA,05,11,")});
}
