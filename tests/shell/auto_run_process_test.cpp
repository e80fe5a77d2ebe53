// The automatic run of one race as the automatic runner starts it: the built program in a
// child process on a program folder prepared from a demo world's link store, without a
// display or a window, ending by itself.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/app_paths.h"
#include "racedata/race_lines.h"
#include "racedata/schedule_table.h"
#include "support/demo_world_span.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

const QString kProgram = QStringLiteral(BV_BINARY_DIR "/brevant2");
const QString kDemoWorld = QStringLiteral(BV_BINARY_DIR "/tools/demo_world/demo_world");

// A program folder with two weeks of demo race days up to today, and the race that
// "/A,test,0,0,11," names: race 11 of the first venue of the newest listed date.
class AutoRunProcess : public ::testing::Test {
 protected:
  QTemporaryDir home;
  QTemporaryDir runtime;  // the single-instance lock of the children
  QString dateKey;
  RaceKeys keys;

  void SetUp() override {
    ASSERT_TRUE(QFile::exists(kDemoWorld));
    QProcess world;
    world.start(kDemoWorld, {QStringLiteral("--store"), home.filePath(QStringLiteral("LinkStore")),
                             QStringLiteral("--weeks"), QStringLiteral("2"),
                             QStringLiteral("--to"), test::worldLastDate(),
                             QStringLiteral("--prepare-home"), home.path()});
    ASSERT_TRUE(world.waitForFinished(120000));
    ASSERT_EQ(world.exitCode(), 0) << world.readAllStandardError().toStdString();
    const ScheduleTable table =
        ScheduleTable::fromLines(test::readCp932Lines(home.filePath(QStringLiteral("Race.scH"))));
    const QString today = clock::todayKey();
    const ScheduleEntry* newest = table.entryAtRow(0, table.dateRowCount(today));
    ASSERT_NE(newest, nullptr);
    dateKey = newest->dateKey;
    keys = MakeRaceKeys(dateKey, newest->venues[0], QStringLiteral("11"));
  }

  QString dayFile() const {
    return home.filePath(QStringLiteral("Data/%1.data").arg(dateKey));
  }
  QStringList dayLines() const { return test::readCp932Lines(dayFile()); }
  QStringList linesOfHead(const QString& head) const {
    QStringList out;
    for (const QString& l : dayLines())
      if (LineHead(l) == head || l.startsWith(head + QLatin1Char(','))) out << l;
    return out;
  }
  // The race's odds lines leave the day file, as before the race's odds were announced.
  void dropRaceOdds() {
    QStringList kept;
    for (const QString& l : dayLines()) {
      const QString head = LineHead(l);
      if (head != QStringLiteral("O1,") + keys.raceKey && head != QStringLiteral("O2,") + keys.raceKey)
        kept << l;
    }
    test::writeCp932Lines(dayFile(), kept);
  }
  void runChild() {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("BREVANT_HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("DISPLAY"));
    child.setProcessEnvironment(env);
    child.start(kProgram, {QStringLiteral("/A,test,0,0,11,")});
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
  }
  // The run downloaded the race's odds (the link's download modes are built).
  bool oddsDownloaded() const {
    return !linesOfHead(QStringLiteral("O1,") + keys.raceKey).isEmpty();
  }
};

}  // namespace

TEST_F(AutoRunProcess, RunGainsTheRacesOddsAndCourseLinesOnceAndEndsByItself) {
  dropRaceOdds();
  const QString courseKey = keys.courseKey;  // "KT,vv11"
  const QString koKey = QStringLiteral("KO,") + courseKey.mid(3);
  runChild();
  ASSERT_TRUE(oddsDownloaded()) << "the run downloaded no odds of the race";
  EXPECT_FALSE(linesOfHead(QStringLiteral("O2,") + keys.raceKey).isEmpty());
  EXPECT_EQ(linesOfHead(courseKey).size(), 1);
  EXPECT_EQ(linesOfHead(koKey).size(), 1);
  EXPECT_EQ(linesOfHead(courseKey).first().split(QLatin1Char(',')).size(), 327);

  const QStringList afterFirst = dayLines();
  runChild();
  EXPECT_EQ(dayLines(), afterFirst);  // the same run again adds no line
}

TEST_F(AutoRunProcess, ARacingDataErrorOfTheRunLeavesAnErrLine) {
  dropRaceOdds();
  QFile control(home.filePath(QStringLiteral("LinkStore/link-control.ini")));
  ASSERT_TRUE(control.open(QIODevice::WriteOnly));
  control.write("[0B41]\nOpenError=-504\n");
  control.close();
  runChild();
  ASSERT_FALSE(dayLines().filter(QRegularExpression(QStringLiteral("^DD,"))).isEmpty())
      << "the run wrote no bet list";
  const qsizetype errLines = dayLines().filter(QRegularExpression(QStringLiteral("^ERR,"))).size();
  EXPECT_EQ(errLines, 1);
}
