// The start-up's pieces that need no window: the command line of the automatic run, the
// two pauses, and the single-instance lock.
#include <gtest/gtest.h>

#include <QTemporaryDir>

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

TEST(SingleInstance, OneHolderPerExecutableFile) {
  QTemporaryDir dir;
  const QString program = dir.filePath(QStringLiteral("brevant2"));
  const QString copy = dir.filePath(QStringLiteral("brevant22"));
  EXPECT_NE(InstanceLockPath(program), InstanceLockPath(copy));
  EXPECT_TRUE(AcquireInstanceLock(program));
  EXPECT_FALSE(AcquireInstanceLock(program));
  EXPECT_TRUE(AcquireInstanceLock(copy));
}
