// The automatic run with the real analysis child: the built program on a program folder
// prepared from a demo world's link store writes the race's course lines, and the runner
// books the race's tickets from them.
#include <QProcess>
#include <QRegularExpression>

#include "autorun/analysis_child.h"
#include "autorun/run_engine.h"
#include "platform/line_file.h"
#include "platform/pauser.h"
#include "racedata/schedule_table.h"
#include "runner_fixture.h"
#include "run/run_state.h"

namespace bv::test {
namespace {

const QString kProgram = QStringLiteral(BV_BINARY_DIR "/brevant2");
const QString kDemoWorld = QStringLiteral(BV_BINARY_DIR "/tools/demo_world/demo_world");

class EngineProcess : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    clock::reset();
    ASSERT_TRUE(QFile::exists(kDemoWorld));
    QProcess world;
    world.start(kDemoWorld, {QStringLiteral("--store"), home.file(QStringLiteral("LinkStore")),
                             QStringLiteral("--weeks"), QStringLiteral("1"), QStringLiteral("--prepare-home"),
                             home.path()});
    ASSERT_TRUE(world.waitForFinished(120000));
    ASSERT_EQ(world.exitCode(), 0);
    runTables().schedule = ScheduleTable::fromLines(readCp932Lines(home.file(QStringLiteral("Race.scH"))));
    autorun::setChildExecutable(kProgram);
    qputenv(pauser::kInstantPausesVariable, "1");
  }
  void TearDown() override {
    qunsetenv(pauser::kInstantPausesVariable);
    autorun::setChildExecutable(QString());
    RunnerTest::TearDown();
  }
};

TEST_F(EngineProcess, TheRealChildWritesTheCourseLinesAndTheRunnerBooksTheTickets) {
  OpenAutoSetup(runTables().schedule, clock::todayKey());
  // The newest date before today.
  int row = 0;
  while (row < setup().List1.size()) {
    const ScheduleEntry* e = runTables().schedule.entryAtRow(row, static_cast<int>(setup().List1.size()));
    if (e && e->dateKey < clock::todayKey()) break;
    ++row;
  }
  ASSERT_LT(row, setup().List1.size());
  ChooseAutoDate(row);
  ClickVenueBox(0, true);
  StartAutoPurchase();
  RunnerCommand1Click(0);
  const ScheduleEntry* entry = RunDateEntry();
  ASSERT_NE(entry, nullptr);
  const QString path = paths::dayFilePath(entry->dateKey);
  const QString kt = CourseLineKey(QStringLiteral("KT"), entry->venues[0].venueCode, 1);
  const QString ko = CourseLineKey(QStringLiteral("KO"), entry->venues[0].venueCode, 1);
  // The demo's day file holds no course lines: only the child can write them.
  ASSERT_TRUE(readCp932Lines(path).filter(QRegularExpression(QStringLiteral("^K[TO],"))).isEmpty());

  for (int i = 0; i < 3; ++i) RunnerTimerTick(1);

  const QStringList lines = readCp932Lines(path);
  EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^") + kt)).size(), 1);
  EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^") + ko)).size(), 1);
  AutoRaceTable& t = table(0);
  EXPECT_EQ(t.text(kRaceStateRow, 3), QStringLiteral("1"));
  EXPECT_FALSE(t.text(kStakeRow, 3).isEmpty());
  EXPECT_FALSE(QFile::exists(home.file(kChildExecutableName)));
  EXPECT_FALSE(runState().busyFlag);
}

}  // namespace
}  // namespace bv::test
