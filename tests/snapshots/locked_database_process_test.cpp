// Another process holds the analysis database under an exclusive lock while a race is
// chosen in the running program: the first read of the reference tables fails after one
// wait, the driver says so once and leaves the race not analysed, and nothing that the
// race chosen before left in the main window is shown as this race's.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <iostream>
#include <string>

#include "analysis/snapshots/reference_tables.h"
#include "analysis/snapshots/snapshot_services.h"
#include "platform/app_paths.h"
#include "racedata/race_titles.h"
#include "shell/gui/main_window_handlers.h"
#include "run/main_database.h"
#include "shell/shell_window_fixture.h"
#include "snapshots/fixture_race.h"

namespace bv {
namespace {

constexpr char kChildDatabase[] = "BV_LOCK_CHILD_DB";
constexpr char kLocked[] = "database locked";

class LockedDatabase : public test::ShellWindows {
 protected:
  void SetUp() override {
    test::ShellWindows::SetUp();
    setReferenceTables(nullptr);  // the analysis database's own reference tables
    patternLabels().reset();
    ASSERT_TRUE(EnsureAnalysisDatabase());
    ASSERT_EQ(OpenMainDatabase(), 0);
  }
  void TearDown() override {
    patternLabels().reset();
    test::ShellWindows::TearDown();
  }
};

test::RaceHead raceOnTheDay(const char* number) {
  test::RaceHead race;
  race.date = QStringLiteral("20240526");
  race.venue = QStringLiteral("05");
  race.meeting = QStringLiteral("03");
  race.day = QStringLiteral("12");
  race.race = QLatin1String(number);
  return race;
}

void chooseRace(RP1010& main, const QString& text) {
  const auto items = main.List3->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  if (main.List3->currentItem() == items.first()) List3_Click(main);
  else main.List3->setCurrentItem(items.first());
}

bool analysisButtonsHidden(RP1010& main) {
  for (int i = 17; i <= 28; ++i)
    if (i != 25 && i != 26 && !main.Image1(i)->isHidden()) return false;
  return true;
}

TEST_F(LockedDatabase, ARaceChosenMeanwhileIsLeftNotAnalysedAfterOneWait) {
  const test::RaceHead earlier = raceOnTheDay("11");
  const test::RaceHead locked = raceOnTheDay("12");
  const QString dayFile = paths::dayFilePath(earlier.date);
  test::writeCp932Lines(dayFile, test::FixtureDayLines({earlier, locked}));
  RP1010& main = MainWindow();
  LoadMainSchedule(main);
  main.List1->setCurrentRow(0);
  main.List2->setCurrentRow(0);
  chooseRace(main, QStringLiteral("11R"));
  ASSERT_TRUE(messages.shown().isEmpty());
  ASSERT_FALSE(analysisButtonsHidden(main));  // the earlier race was analysed
  ASSERT_FALSE(main.L_PTN(PatternLabels::kAdjusted)->text().isEmpty());
  ASSERT_FALSE(main.L_Time(0)->text().isEmpty());

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QLatin1String(kChildDatabase), paths::databasePath());
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=LockedDatabaseChild.*")});
  QByteArray said;
  while (!said.contains(kLocked) && child.waitForReadyRead(30000)) said += child.readAllStandardOutput();
  ASSERT_TRUE(said.contains(kLocked)) << said.toStdString();
  const QByteArray dayBefore = test::readBytes(dayFile);
  const QByteArray databaseBefore = test::readBytes(paths::databasePath());

  QElapsedTimer waited;
  waited.start();
  chooseRace(main, QStringLiteral("12R"));
  const qint64 elapsed = waited.elapsed();
  child.write("\n");
  child.closeWriteChannel();
  ASSERT_TRUE(child.waitForFinished(30000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral(
                "分析データベースの処理に失敗しました。このレースは分析されていません。")});
  // Each read would wait the whole busy timeout; the race waited once.
  EXPECT_LT(elapsed, 2 * kAnalysisBusyTimeoutMs);
  EXPECT_TRUE(analysisButtonsHidden(main));
  EXPECT_TRUE(main.Frame1->isHidden());
  EXPECT_EQ(main.Label4->text(), GetRaceTitleWithCounts(CurrentRace(), OddsRetryCount()) +
                                     QStringLiteral("     出走時刻 15:45"));
  EXPECT_TRUE(main.Label4->text().contains(QStringLiteral(" 12 R ")));
  EXPECT_EQ(main.L_PTN(PatternLabels::kAdjusted)->text(), QString());
  for (int k = 0; k < 4; ++k) EXPECT_EQ(main.L_Time(k)->text(), QString()) << k;
  EXPECT_FALSE(runState().busyFlag);
  EXPECT_EQ(test::readBytes(dayFile), dayBefore);
  EXPECT_EQ(test::readBytes(paths::databasePath()), databaseBefore);

  // The lock gone, the same race is analysed as any other.
  messages.clear();
  chooseRace(main, QStringLiteral("12R"));
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_FALSE(analysisButtonsHidden(main));
  EXPECT_FALSE(main.Frame1->isHidden());
  EXPECT_FALSE(main.L_PTN(PatternLabels::kAdjusted)->text().isEmpty());
  EXPECT_FALSE(main.L_Time(0)->text().isEmpty());
}

// Run by the test above in a second process: holds the database under an exclusive lock
// until a line arrives on its input.
TEST(LockedDatabaseChild, HoldsAnExclusiveLockUntilToldToLetGo) {
  const QString path = qEnvironmentVariable(kChildDatabase);
  if (path.isEmpty()) GTEST_SKIP() << "run by ARaceChosenMeanwhileIsLeftNotAnalysedAfterOneWait";
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    std::cout << kLocked << std::endl;
    std::string line;
    std::getline(std::cin, line);
    EXPECT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("lock"));
}

}  // namespace
}  // namespace bv
