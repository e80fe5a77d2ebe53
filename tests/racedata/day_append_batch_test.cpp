// The batch appender and the indexes of the duplicate tests: the same rules as the store's
// one-line writers, an index that never trusts a file changed behind it, and two processes
// appending to and rewriting one day file at once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QThread>

#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "platform/pauser.h"
#include "racedata/day_store.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

const QString kDay = QStringLiteral("20240526");
const QString kOther = QStringLiteral("20240527");

QStringList fileLines(const QString& dateKey) {
  return test::readCp932Lines(paths::dayFilePath(dateKey));
}

}  // namespace

TEST(DayAppendBatch, FollowsTheRulesOfTheOneLineWritersAndPausesOnlyWhenAsked) {
  for (const bool loaded : {true, false}) {
    test::TempHome home;
    test::writeCp932Lines(paths::dayFilePath(kDay), {QStringLiteral("RA,05,11,"),
                                                      QStringLiteral("KT,0511,1-2,")});
    DayStore store;
    store.setLineSaveDelay(5);
    store.load(loaded ? kDay : kOther);
    pauser::resetRequested();
    {
      DayAppendBatch batch(store, kDay);
      EXPECT_EQ(batch.AppendDayLine(QStringLiteral("RA,05,11,"), true), DayAppend::Held);
      EXPECT_EQ(batch.AppendDayLine(QStringLiteral("SE,0511,1,"), false), DayAppend::Written);
      EXPECT_EQ(batch.AppendDayLine(QStringLiteral("SE,0511,1,"), true), DayAppend::Held);
      EXPECT_EQ(batch.AppendDayLineUnlessKeyHeld(QStringLiteral("KT,0511,3-4,"),
                                                 QStringLiteral("KT,0511,"), true),
                DayAppend::Held);
      EXPECT_EQ(batch.AppendDayLineUnlessKeyHeld(QStringLiteral("KO,0511,9.9,"),
                                                 QStringLiteral("KO,0511,"), true),
                DayAppend::Written);
      EXPECT_EQ(batch.AppendDayLineUnlessKeyHeld(QStringLiteral("KO,0511,1.1,"),
                                                 QStringLiteral("KO,0511,"), false),
                DayAppend::Held);
      EXPECT_TRUE(batch.WriteDayLine(QStringLiteral("SE,0511,1,"), false));
      EXPECT_TRUE(batch.RecordDayLine(QStringLiteral("NK,10000")));
    }
    EXPECT_EQ(pauser::requestedCount(), 1) << loaded;  // the one written line that asked
    EXPECT_EQ(pauser::requestedMs(), 5) << loaded;
    EXPECT_EQ(fileLines(kDay), (QStringList{"RA,05,11,", "KT,0511,1-2,", "SE,0511,1,",
                                            "KO,0511,9.9,", "SE,0511,1,", "NK,10000"}))
        << loaded;
    if (loaded)
      EXPECT_EQ(store.lines(), (QStringList{"RA,05,11,", "KT,0511,1-2,", "SE,0511,1,",
                                            "KO,0511,9.9,", "NK,10000"}));
    else
      EXPECT_TRUE(store.lines().isEmpty());
  }
}

TEST(DayAppendBatch, AnotherDatesIndexIsReadAnewWhenTheFileChangedBehindIt) {
  test::TempHome home;
  DayStore store;
  store.load(kDay);
  const QString path = paths::dayFilePath(kOther);
  EXPECT_EQ(store.AppendDayLine(kOther, QStringLiteral("HR,1,"), false), DayAppend::Written);
  EXPECT_EQ(store.AppendDayLine(kOther, QStringLiteral("HR,1,"), false), DayAppend::Held);

  // Appended by another writer, rewritten without the line, replaced by a file of the same
  // size: each time the store answers from the file as it is now.
  ASSERT_TRUE(linefile::appendLine(path, QStringLiteral("PAT,x")));
  EXPECT_EQ(store.AppendDayLineUnlessKeyHeld(kOther, QStringLiteral("PAT,y"),
                                             QStringLiteral("PAT,"), false),
            DayAppend::Held);
  ASSERT_TRUE(linefile::rewrite(path, [](const QStringList&) { return QStringList{"NK,1"}; }));
  EXPECT_EQ(store.AppendDayLine(kOther, QStringLiteral("HR,1,"), false), DayAppend::Written);
  EXPECT_EQ(store.AppendDayLineUnlessKeyHeld(kOther, QStringLiteral("PAT,y"),
                                             QStringLiteral("PAT,"), false),
            DayAppend::Written);
  test::writeCp932Lines(path, {QStringLiteral("HR,2,"), QStringLiteral("NK,1"),
                               QStringLiteral("PAT,y")});  // as long as before
  EXPECT_EQ(store.AppendDayLine(kOther, QStringLiteral("HR,1,"), false), DayAppend::Written);
  EXPECT_EQ(store.AppendDayLine(kOther, QStringLiteral("HR,2,"), false), DayAppend::Held);
  EXPECT_EQ(fileLines(kOther), (QStringList{"HR,2,", "NK,1", "PAT,y", "HR,1,"}));
}

TEST(DayAppendBatch, KeyTestsOfEveryLengthAndTheEmptyKey) {
  test::TempHome home;
  DayStore store;
  test::writeCp932Lines(paths::dayFilePath(kDay), {QStringLiteral("KT,0511,1-2,")});
  store.load(kDay);
  struct Case {
    const char* line;
    const char* key;
    DayAppend outcome;
  };
  const Case cases[] = {
      {"KT,0511,3-4,", "KT,0511,", DayAppend::Held},
      {"KT,0512,3-4,", "KT,0512,", DayAppend::Written},
      {"KT,0512,5-6,", "KT,0512,", DayAppend::Held},     // held once written
      {"KT,0511,3-4,", "KT,0511,1-2,X", DayAppend::Written},  // longer than every line
      {"KO,0511,", "KT", DayAppend::Held},
      {"KO,0511,", "", DayAppend::Held},               // every line begins with ""
      {"KO,0511,", "kt,0511,", DayAppend::Written},   // case counts
  };
  for (const Case& c : cases)
    EXPECT_EQ(store.AppendDayLineUnlessKeyHeld(kDay, QString::fromUtf8(c.line),
                                               QString::fromUtf8(c.key), false),
              c.outcome)
        << c.line << " / " << c.key;
  EXPECT_EQ(store.AppendDayLineUnlessKeyHeld(kOther, QStringLiteral("KO,1,"), QString(), false),
            DayAppend::Written);  // nothing held in a new file
}

TEST(DayAppendBatch, ALineAfterAPauseInWhichTheFileWasRewrittenGoesToTheNewFile) {
  test::TempHome home;
  test::writeCp932Lines(paths::dayFilePath(kDay), {QStringLiteral("HR,1,"), QStringLiteral("RA,1,")});
  DayStore store;
  store.load(kOther);
  DayStore clearing;  // the clearing of results, run by an event during the pause
  clearing.load(kDay);
  DayAppendBatch batch(store, kDay);
  EXPECT_EQ(batch.AppendDayLine(QStringLiteral("SE,1,"), false), DayAppend::Written);
  QMetaObject::invokeMethod(
      qApp, [&] { clearing.RewriteDayFile(DropLinesStartingWith(QStringLiteral("HR")), false); },
      Qt::QueuedConnection);
  EXPECT_EQ(batch.AppendDayLine(QStringLiteral("SE,2,"), true), DayAppend::Written);
  EXPECT_EQ(batch.AppendDayLine(QStringLiteral("SE,3,"), false), DayAppend::Written);
  EXPECT_EQ(batch.AppendDayLine(QStringLiteral("HR,1,"), false), DayAppend::Written);
  EXPECT_EQ(batch.AppendDayLine(QStringLiteral("SE,1,"), false), DayAppend::Held);
  EXPECT_EQ(fileLines(kDay), (QStringList{"RA,1,", "SE,1,", "SE,2,", "SE,3,", "HR,1,"}));
}

TEST(DayAppendBatch, AWriterOfThisProgramRunWhileABatchHoldsTheLockSharesIt) {
  test::TempHome home;
  DayStore store;
  store.load(kOther);
  DayStore handler;  // an event handler's writer, run while the batch holds the lock
  handler.load(kOther);
  DayAppendBatch batch(store, kDay);
  EXPECT_EQ(batch.AppendDayLine(QStringLiteral("O1,1,"), false), DayAppend::Written);
  EXPECT_EQ(handler.AppendDayLine(kDay, QStringLiteral("PAT,x"), false), DayAppend::Written);
  EXPECT_EQ(batch.AppendDayLine(QStringLiteral("PAT,x"), false), DayAppend::Held);
  EXPECT_EQ(batch.AppendDayLine(QStringLiteral("O1,2,"), false), DayAppend::Written);
  EXPECT_EQ(fileLines(kDay), (QStringList{"O1,1,", "PAT,x", "O1,2,"}));
}

namespace {

constexpr int kWriterLines = 1500;

// One writer of the two-process test: appends its own lines and the shared ones through a
// store with another date loaded (so every test reads the file's index under the lock),
// in batches and one by one, and rewrites the file now and then.
void RunWriter(const QString& name) {
  DayStore appender;
  appender.load(kOther);
  DayStore rewriter;
  for (int i = 0; i < kWriterLines; i += 10) {
    {
      DayAppendBatch batch(appender, kDay);
      for (int k = i; k < i + 5; ++k) {
        batch.AppendDayLine(QStringLiteral("%1,%2,").arg(name).arg(k), k % 2 == 0);
        batch.AppendDayLine(QStringLiteral("S,%1,").arg(k), false);
      }
    }
    for (int k = i + 5; k < i + 10; ++k) {
      appender.AppendDayLine(kDay, QStringLiteral("%1,%2,").arg(name).arg(k), false);
      appender.AppendDayLineUnlessKeyHeld(kDay, QStringLiteral("S,%1,").arg(k),
                                          QStringLiteral("S,%1,").arg(k), false);
    }
    if (i % 100 == 0) {
      rewriter.load(kDay);
      rewriter.RewriteDayFile(DropLinesStartingWith(QStringLiteral("ZZ")), false);
    }
  }
}

}  // namespace

// Run only as the second process of the test below.
TEST(DayStoreTwoProcesses, Writer) {
  const QString home = qEnvironmentVariable("BV_TEST_WRITER_HOME");
  if (home.isEmpty()) GTEST_SKIP() << "run by DayStoreTwoProcesses.LoseNoLineAndWriteNoneTwice";
  paths::setAppFolder(home);
  RunWriter(QStringLiteral("B"));
}

TEST(DayStoreTwoProcesses, LoseNoLineAndWriteNoneTwice) {
  test::TempHome home;
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("BV_TEST_WRITER_HOME"), home.path());
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=DayStoreTwoProcesses.Writer")});
  ASSERT_TRUE(child.waitForStarted());
  // Start once the other process writes, so that the two runs overlap.
  const QString path = paths::dayFilePath(kDay);
  for (int i = 0; i < 1000 && !QFile::exists(path); ++i) QThread::msleep(5);
  RunWriter(QStringLiteral("A"));
  child.waitForFinished(120000);
  ASSERT_EQ(child.state(), QProcess::NotRunning);
  ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString()
                                 << child.readAllStandardError().toStdString();

  QHash<QString, int> seen;
  for (const QString& l : fileLines(kDay)) ++seen[l];
  for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S")}) {
    for (int k = 0; k < kWriterLines; ++k) {
      const QString line = QStringLiteral("%1,%2,").arg(name).arg(k);
      EXPECT_EQ(seen.take(line), 1) << qPrintable(line);
    }
  }
  EXPECT_TRUE(seen.isEmpty()) << qPrintable(QStringList(seen.keys()).join(QLatin1Char(' ')));
}
