// The start-up's pieces that need no window: the command line of the automatic run, the
// two pauses, and the single-instance lock.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "platform/app_paths.h"

#include "shell/command_line.h"
#include "run/delay_pauses.h"
#include "shell/single_instance.h"

using namespace bv;

TEST(CommandLine, TextIsTrimmedAndUpperCased) {
  EXPECT_EQ(CommandText({QStringLiteral("  /a,test,0,1,11,  ")}), QStringLiteral("/A,TEST,0,1,11,"));
  EXPECT_EQ(CommandText({}), QString());
  EXPECT_TRUE(IsAutoRunCommand(CommandText({QStringLiteral(" /a,test,0,1,11,")})));
  EXPECT_FALSE(IsAutoRunCommand(CommandText({QStringLiteral("-a")})));
  EXPECT_FALSE(IsAutoRunCommand(QString()));
}

TEST(CommandLine, AutoRunArgumentsAreTheCommaEndedFields) {
  struct Case {
    const char* text;
    std::array<const char*, 6> expected;
  };
  const Case cases[] = {
      // The runner's line: date row 0, venue 1, race 11.
      {"/A,TEST,0,1,11,", {"TEST", "0", "1", "11", "", ""}},
      // A race number without its comma is not an argument.
      {"/A,TEST,0,1,11", {"TEST", "0", "1", "", "", ""}},
      // Empty fields stay empty; fields after the sixth are ignored.
      {"/A,,2,,5,X,Y,Z,W,", {"", "2", "", "5", "X", "Y"}},
      // The character after "/A" is skipped whatever it is.
      {"/A TEST,3,0,1,", {"TEST", "3", "0", "1", "", ""}},
      {"/A", {"", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    const auto args = SplitAutoRunArguments(QString::fromLatin1(c.text));
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(args[i], QString::fromLatin1(c.expected[i])) << c.text << " argument " << i;
  }
}

TEST(CommandLine, TargetNeedsThreeWholeNumbersAndAVenueOfThree) {
  const auto target = ReadAutoRunTarget(SplitAutoRunArguments(QStringLiteral("/A,TEST,4,2,12,")));
  ASSERT_TRUE(target);
  EXPECT_EQ(target->dateIndex, 4);
  EXPECT_EQ(target->venueIndex, 2);
  EXPECT_EQ(target->raceNumber, QStringLiteral("12"));
  for (const char* bad : {"/A,TEST,0,1,11", "/A,TEST,,1,11,", "/A,TEST,X,1,11,", "/A,TEST,0,-1,11,",
                          "/A,TEST,0,3,11,", "/A,TEST,0,1,1R,", "/A,TEST,0, 1,11,", "/A"})
    EXPECT_FALSE(ReadAutoRunTarget(SplitAutoRunArguments(QString::fromLatin1(bad)))) << bad;
}

TEST(Pauses, StartUpAndAcceptedFormulasRoundHalfToEven) {
  struct Case {
    const char* text;
    int startDownload, startLine, okDownload, okLine;
  };
  const Case cases[] = {
      {"0.7秒", 800, 2, 700, 3},
      {"0.7秒　遅いパソコン", 800, 2, 700, 3},
      {"0.5秒", 600, 2, 500, 2},
      {"1.5秒", 1600, 4, 1500, 8},
      {"1.0秒　普通のパソコン", 1100, 3, 1000, 5},
      {"2.0秒　ﾃﾞｽｸﾄｯﾌﾟの普通の速度", 2100, 6, 2000, 10},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const Pauses start = StartupPauses(text);
    const Pauses ok = AcceptedPauses(text);
    EXPECT_EQ(start.downloadStepDelay, c.startDownload) << c.text;
    EXPECT_EQ(start.lineSaveDelay, c.startLine) << c.text;
    EXPECT_EQ(ok.downloadStepDelay, c.okDownload) << c.text;
    EXPECT_EQ(ok.lineSaveDelay, c.okLine) << c.text;
  }
}

TEST(SingleInstance, OneHolderPerFolderAndPerExecutable) {
  QTemporaryDir dir;
  QTemporaryDir other;
  const QString program = dir.filePath(QStringLiteral("brevant2"));
  const QString copy = dir.filePath(QStringLiteral("brevant22"));
  EXPECT_NE(ExecutableLockPath(program), ExecutableLockPath(copy));
  EXPECT_TRUE(AcquireExecutableLock(program));
  EXPECT_FALSE(AcquireExecutableLock(program));
  EXPECT_TRUE(AcquireExecutableLock(copy));
  // The folder's lock lies in the folder itself.
  EXPECT_EQ(QFileInfo(FolderLockPath(dir.path())).dir().canonicalPath(), QDir(dir.path()).canonicalPath());
  EXPECT_TRUE(AcquireFolderLock(dir.path()));
  EXPECT_FALSE(AcquireFolderLock(dir.path()));
  EXPECT_TRUE(AcquireFolderLock(other.path()));
}

namespace {

const char* const kInstanceFolder = "BV_TEST_INSTANCE_FOLDER";
const char* const kInstanceRole = "BV_TEST_INSTANCE_ROLE";
constexpr int kRefused = 3;

}  // namespace

// The second process of SingleInstance.OneProgramPerProgramFolder: on the program folder
// named, the start's test of the role ("start" the normal start, "auto" the automatic run
// of one race, "hold" the normal start kept until its input ends); ends with 0 when the
// start goes on, kRefused when it must end.
TEST(SingleInstance, StartingProcess) {
  const QString folder = qEnvironmentVariable(kInstanceFolder);
  if (folder.isEmpty()) GTEST_SKIP() << "the second process of SingleInstance.OneProgramPerProgramFolder";
  paths::setAppFolder(folder);
  const QString role = qEnvironmentVariable(kInstanceRole);
  const bool goesOn = role == QLatin1String("auto") ? EnsureSingleAutoRun() : EnsureSingleInstance();
  if (goesOn && role == QLatin1String("hold")) {
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    char c = 0;
    while (::read(0, &c, 1) > 0) {
    }
  }
  std::fflush(nullptr);
  std::_Exit(goesOn ? 0 : kRefused);
}

// Programs started as separate processes on one program folder: a second program ends at
// start, whether it is the same executable or a copy of it, whatever path names the folder
// and whatever runtime folder its session has; a program on another folder runs; the
// automatic run's child on the folder runs; once the first has ended, the folder is free.
TEST(SingleInstance, OneProgramPerProgramFolder) {
  QTemporaryDir runtime;
  QTemporaryDir otherRuntime;
  QTemporaryDir folder;
  QTemporaryDir other;
  const QString self = QCoreApplication::applicationFilePath();
  // A copy of the executable under another name (a hard link beside it, else a copy).
  QTemporaryDir copies(QCoreApplication::applicationDirPath() + QStringLiteral("/instance-XXXXXX"));
  const QString copy = copies.filePath(QStringLiteral("brevant2-copy"));
  ASSERT_TRUE(::link(QFile::encodeName(self).constData(), QFile::encodeName(copy).constData()) == 0 ||
              QFile::copy(self, copy));
  const QString alias = runtime.filePath(QStringLiteral("alias"));
  ASSERT_TRUE(QFile::link(folder.path(), alias));

  auto start = [&](QProcess& process, const QString& program, const QString& role, const QString& dir,
                   const QString& session) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), session);
    env.insert(QString::fromLatin1(kInstanceFolder), dir);
    env.insert(QString::fromLatin1(kInstanceRole), role);
    process.setProcessEnvironment(env);
    process.start(program, {QStringLiteral("--gtest_filter=SingleInstance.StartingProcess")});
  };
  auto endOf = [&](const QString& program, const QString& role, const QString& dir,
                   const QString& session) {
    QProcess process;
    start(process, program, role, dir, session);
    if (!process.waitForFinished(60000)) return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  };

  QProcess first;
  start(first, self, QStringLiteral("hold"), folder.path(), runtime.path());
  while (first.state() != QProcess::NotRunning && !first.readAllStandardOutput().contains("held"))
    first.waitForReadyRead(1000);
  ASSERT_EQ(first.state(), QProcess::Running);

  struct Case {
    QString program, role, dir, session;
    int end;
  };
  const QString normal = QStringLiteral("start");
  const Case cases[] = {
      {self, normal, folder.path(), runtime.path(), kRefused},
      {copy, normal, folder.path(), runtime.path(), kRefused},
      {copy, normal, alias, runtime.path(), kRefused},
      {self, normal, folder.path(), otherRuntime.path(), kRefused},  // another session
      {self, normal, other.path(), runtime.path(), 0},
      {copy, QStringLiteral("auto"), folder.path(), runtime.path(), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(endOf(c.program, c.role, c.dir, c.session), c.end)
        << c.program.toStdString() << " " << c.role.toStdString() << " " << c.dir.toStdString() << " "
        << c.session.toStdString();

  first.closeWriteChannel();
  ASSERT_TRUE(first.waitForFinished(60000));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_EQ(endOf(copy, normal, folder.path(), otherRuntime.path()), 0);
}
