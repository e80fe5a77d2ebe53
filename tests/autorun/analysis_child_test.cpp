// The analysis child as a process: a small script stands in for the program.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "autorun/analysis_child.h"
#include "autorun/autorun_session.h"
#include "autorun_fixture.h"
#include "platform/clock.h"
#include "platform/demo_clock.h"
#include "run/run_state.h"

namespace bv::test {
namespace {

class AnalysisChildProcess : public AutorunTest {
 protected:
  QTemporaryDir bin;

  // Writes a shell script named program into the temporary folder, makes it executable by its
  // owner and installs it as the child's executable; each call overwrites the same file, so each
  // case of a loop replaces the last.
  QString script(const QString& body) {
    const QString path = bin.filePath(QStringLiteral("program"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.write(body.toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    autorun::setChildExecutable(path);
    return path;
  }
  // Clears the executable and the time limit so that the next test starts from neither; 0 is the
  // limit the cases below use for a child that is not to be killed for its time.
  void TearDown() override {
    autorun::setChildExecutable(QString());
    autorun::setChildTimeLimit(0);
    AutorunTest::TearDown();
  }
  // The path of the copy the run makes in the test's program folder; the tests check that it is
  // gone after each run.
  QString copyPath() const { return home.file(kChildExecutableName); }
  // The numbers 3, 1, 11 and the date come back in this order in the single /A argument,
  // "/A,test,3,1,11,20240525,".
  static AnalysisChildRequest request() { return {3, 1, 11, QStringLiteral("20240525")}; }
};

TEST_F(AnalysisChildProcess, TheArguments) {
  EXPECT_EQ(AnalysisChildArguments(request()), QStringList{QStringLiteral("/A,test,3,1,11,20240525,")});
}

TEST_F(AnalysisChildProcess, TheCopyRunsInTheProgramFolderOffscreenAndIsGoneAfterwards) {
  // The script writes its own name, its arguments, its working folder and two environment
  // variables, separated by |, into a file named seen in its working folder; finding that file in
  // the program folder proves where it ran.
  const QString program = script(QStringLiteral("printf '%s|%s|%s|%s|%s' \"$0\" \"$*\" \"$(pwd)\" \"$QT_QPA_PLATFORM\" \"$BREVANT_HOME\" > seen\n"));
  // An older copy left behind is replaced.
  QFile old(copyPath());
  // An empty file at the copy's path stands for a copy left behind by an earlier run.
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  EXPECT_EQ(RunAnalysisChild(request()), ChildOutcome::Ended);
  QFile seen(home.file(QStringLiteral("seen")));
  ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
  const QStringList parts = QString::fromUtf8(seen.readAll()).split(QLatin1Char('|'));
  ASSERT_EQ(parts.size(), 5);
  // $0 ending in brevant22 shows that the copy ran, not the script at its own path.
  EXPECT_TRUE(parts[0].endsWith(QStringLiteral("/brevant22")));
  EXPECT_EQ(parts[1], QStringLiteral("/A,test,3,1,11,20240525,"));
  EXPECT_EQ(QFileInfo(parts[2]).canonicalFilePath(), QFileInfo(home.path()).canonicalFilePath());
  EXPECT_EQ(parts[3], QStringLiteral("offscreen"));
  EXPECT_EQ(parts[4], paths::appFolder());
  EXPECT_FALSE(QFile::exists(copyPath()));
  EXPECT_FALSE(QFile::exists(copyPath() + QStringLiteral(".tmp")));
  EXPECT_TRUE(QFileInfo(program).isExecutable());  // the program itself stays
  EXPECT_FALSE(runState().busyFlag);
  // The main window's lists are disabled once and enabled once around a run that started.
  EXPECT_EQ(windows.mainListsDisabled, 1);
  EXPECT_EQ(windows.mainListsEnabled, 1);
}

// The child is handed the runner's difference from the computer's clock only when the
// runner's clock is not the computer's: the child of a runner on the computer's clock finds
// nothing (not even what the runner's own environment held) and reads the computer's clock.
TEST_F(AnalysisChildProcess, TheChildIsHandedTheRunnersClockDifferenceOnlyWhenThereIsOne) {
  const QString variable = QString::fromLatin1(democlock::kParentClockVariable);
  script(QStringLiteral("printf '%s' \"${%1-none}\" > seen\n").arg(variable));
  // This value sits in the runner's own environment and must not reach a child whose runner is on
  // the computer's clock.
  qputenv(democlock::kParentClockVariable, "-3600000");  // left in the runner's environment
  const qint64 fiveHours = 5LL * 3600 * 1000;
  // The first pass has the runner on the computer's clock; the second has it five hours ahead,
  // 18000000 ms.
  for (const std::optional<qint64> runnerAhead : {std::optional<qint64>(), std::optional<qint64>(fiveHours)}) {
    clock::reset();
    if (runnerAhead) clock::setRunningFrom(QDateTime::currentDateTimeUtc().addMSecs(*runnerAhead));
    ASSERT_EQ(RunAnalysisChild(request()), ChildOutcome::Ended);
    const QString seen = QString::fromUtf8(readBytes(home.file(QStringLiteral("seen"))));
    if (!runnerAhead) {
      EXPECT_EQ(seen, QStringLiteral("none"));
    } else {
      bool number = false;
      // The difference is taken when the child starts, so up to 5000 ms of drift is allowed around
      // 18000000.
      EXPECT_LE(std::abs(seen.toLongLong(&number) - *runnerAhead), 5000) << seen.toStdString();
      EXPECT_TRUE(number) << seen.toStdString();
    }
  }
  qunsetenv(democlock::kParentClockVariable);
  clock::reset();
}

TEST_F(AnalysisChildProcess, AChildOverItsLimitIsKilled) {
  script(QStringLiteral("sleep 30\n"));
  // A 300 ms limit against a 30 s sleep: the run must return well under 20 s, so the child is
  // killed rather than waited for.
  autorun::setChildTimeLimit(300);
  QElapsedTimer took;
  took.start();
  EXPECT_EQ(RunAnalysisChild(request()), ChildOutcome::Killed);
  EXPECT_LT(took.elapsed(), 20000);
  EXPECT_FALSE(QFile::exists(copyPath()));
  EXPECT_FALSE(runState().busyFlag);
}

TEST_F(AnalysisChildProcess, AChildEndedByASignalCountsAsKilledAndIsLogged) {
  // Killed from outside, killed over the limit; an exit with an error code ended by itself.
  struct Case {
    QString body;
    int limitMs;
    ChildOutcome outcome;
    QString logged;  // the end of the runner's log line
  };
  // TERM and SEGV sent by the script to itself are logged as from outside with their signal
  // numbers, and the limit's kill is logged with 9; a plain exit with code 3 counts as Ended and
  // logs nothing.
  const Case cases[] = {
      {QStringLiteral("kill -TERM $$\n"), 0, ChildOutcome::Killed,
       QStringLiteral("11R: 分析プロセスがシグナル15で終了しました（外部から）")},
      {QStringLiteral("kill -SEGV $$\n"), 0, ChildOutcome::Killed,
       QStringLiteral("11R: 分析プロセスがシグナル11で終了しました（外部から）")},
      {QStringLiteral("sleep 30\n"), 300, ChildOutcome::Killed,
       QStringLiteral("11R: 分析プロセスがシグナル9で終了しました（制限時間超過）")},
      {QStringLiteral("exit 3\n"), 0, ChildOutcome::Ended, QString()},
  };
  for (const Case& c : cases) {
    script(c.body);
    autorun::setChildTimeLimit(c.limitMs);
    QStringList& log = autoRun().runner.log;
    log.clear();
    EXPECT_EQ(RunAnalysisChild(request()), c.outcome) << c.body.toStdString();
    if (c.logged.isEmpty()) {
      EXPECT_TRUE(log.isEmpty()) << c.body.toStdString();
    } else {
      ASSERT_EQ(log.size(), 1) << c.body.toStdString();
      EXPECT_TRUE(log.first().endsWith(c.logged)) << log.first().toStdString();
      // The log line starts with the eight-character time hh:mm:ss and then a space.
      EXPECT_EQ(log.first().indexOf(QLatin1Char(' ')), 8) << "hh:mm:ss first";
    }
    EXPECT_FALSE(QFile::exists(copyPath()));
    EXPECT_FALSE(runState().busyFlag);
  }
}

TEST_F(AnalysisChildProcess, AMissingProgramFailsWithoutACopy) {
  // A program that does not exist fails before any copy is made and before the main lists are
  // disabled.
  autorun::setChildExecutable(bin.filePath(QStringLiteral("missing")));
  EXPECT_EQ(RunAnalysisChild(request()), ChildOutcome::Failed);
  EXPECT_FALSE(QFile::exists(copyPath()));
  EXPECT_EQ(windows.mainListsDisabled, 0);
}

}  // namespace
}  // namespace bv::test
