// The demo's clock of a program folder and the clock a process is handed by its parent.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "platform/clock.h"
#include "platform/demo_clock.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

const QDate kDay(2026, 12, 17);

TEST(DemoClock, AFolderWithTheFileRunsAheadByTheDemosOffsetAndOthersKeepTheirClock) {
  test::TempHome home;
  const QDateTime computer = clock::at(kDay, QTime(3, 30));
  clock::setFixed(computer);
  ScriptedMessages messages;
  // No file: the clock stays, without a word.
  EXPECT_EQ(democlock::applyFolderClock(home.path(), settings::store()), democlock::FolderClock::None);
  EXPECT_EQ(clock::now(), computer);

  ASSERT_TRUE(democlock::write(home.path(), {computer, clock::at(kDay, QTime(9, 41))}));
  // An hour later the demo shows 10:41 of the same day.
  clock::setFixed(computer.addSecs(3600));
  ASSERT_EQ(democlock::applyFolderClock(home.path(), settings::store()), democlock::FolderClock::Demo);
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_LE(std::abs(clock::now().secsTo(clock::at(kDay, QTime(10, 41)))), 5);
  EXPECT_EQ(clock::todayKey(), QStringLiteral("20261217"));

  // The same moment twice removes the file.
  ASSERT_TRUE(democlock::write(home.path(), {computer, computer}));
  EXPECT_FALSE(QFile::exists(democlock::filePath(home.path())));
  clock::reset();
}

TEST(DemoClock, AFileThatNamesNoMomentsIsNotRead) {
  test::TempHome home;
  for (const char* text : {"", "prepared=2026-12-17T03:30:00+09:00\n",
                           "prepared=2026-12-17T03:30:00\nshows=2026-12-17T09:41:00\n",
                           "prepared=yesterday\nshows=2026-12-17T09:41:00+09:00\n"}) {
    SCOPED_TRACE(text);
    QFile f(democlock::filePath(home.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    EXPECT_FALSE(democlock::read(home.path()).has_value());
    // Applied, it is ignored with a word, the clock left as it was.
    ScriptedMessages messages;
    clock::reset();
    EXPECT_EQ(democlock::applyFolderClock(home.path(), settings::store()), democlock::FolderClock::Unreadable);
    EXPECT_FALSE(clock::aheadOfComputerMs().has_value());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("正しく書かれていない")));
  }
}

TEST(DemoClock, AChildRunsOnFromItsParentsClockOnlyWhenHandedIt) {
  const QDateTime parent = clock::at(kDay, QTime(9, 45));
  clock::setFixed(parent);
  QProcessEnvironment env;
  democlock::handToChild(env);
  clock::reset();
  qunsetenv(democlock::kParentClockVariable);
  EXPECT_FALSE(democlock::applyParentClock());
  EXPECT_FALSE(clock::aheadOfComputerMs().has_value());
  qputenv(democlock::kParentClockVariable, env.value(democlock::kParentClockVariable).toUtf8());
  EXPECT_TRUE(democlock::applyParentClock());
  EXPECT_LE(std::abs(clock::now().secsTo(parent)), 5);
  qunsetenv(democlock::kParentClockVariable);
  clock::reset();
}

// A parent on the computer's clock hands nothing (and takes out what its own environment
// held), so its child reads the computer's clock, however long the child takes to start;
// a parent five hours ahead hands its difference, which the child keeps.
TEST(DemoClock, AChildOfAParentOnTheComputersClockReadsTheComputersClock) {
  const qint64 fiveHours = 5LL * 3600 * 1000;
  struct Case {
    const char* name;
    std::optional<qint64> parentAhead;
  };
  for (const Case& c : {Case{"computer's clock", std::nullopt}, Case{"five hours ahead", fiveHours}}) {
    SCOPED_TRACE(c.name);
    clock::reset();
    if (c.parentAhead) clock::setRunningFrom(QDateTime::currentDateTimeUtc().addMSecs(*c.parentAhead));
    QProcessEnvironment env;
    env.insert(QString::fromLatin1(democlock::kParentClockVariable), QStringLiteral("-3600000"));  // stale
    democlock::handToChild(env);
    EXPECT_EQ(env.contains(QString::fromLatin1(democlock::kParentClockVariable)), c.parentAhead.has_value());

    // The child, started later.
    clock::reset();
    if (env.contains(QString::fromLatin1(democlock::kParentClockVariable)))
      qputenv(democlock::kParentClockVariable, env.value(QString::fromLatin1(democlock::kParentClockVariable)).toUtf8());
    else
      qunsetenv(democlock::kParentClockVariable);
    EXPECT_EQ(democlock::applyParentClock(), c.parentAhead.has_value());
    const std::optional<qint64> childAhead = clock::aheadOfComputerMs();
    ASSERT_EQ(childAhead.has_value(), c.parentAhead.has_value());
    if (childAhead) {
      EXPECT_LE(std::abs(*childAhead - *c.parentAhead), 5000);
    }
  }
  qunsetenv(democlock::kParentClockVariable);
  clock::reset();
}

// The file is honoured only where the folder's betting service is this computer (or none
// is set), as a regular file whose "shows" is from "prepared" to less than a day after it;
// elsewhere the program keeps the computer's clock and says once why. Run on the
// computer's own clock.
TEST(DemoClock, AFolderClockIsHonouredOnlyForALoopbackServiceAndARegularFileInRange) {
  using democlock::FolderClock;
  const qint64 hour = 3600LL * 1000;
  enum class Kind { Text, Fifo, Folder };
  struct Case {
    const char* name;
    QString vote, deposit;
    Kind kind;
    qint64 showsAhead;  // of "prepared", for Kind::Text
    FolderClock verdict;
    const char* reason;  // a piece of the message, when one is said
  };
  const QString loopback = QStringLiteral("https://127.0.0.1:18443");
  const QString real = QStringLiteral("https://vote.example.jp");
  const Case cases[] = {
      {"no service set", {}, {}, Kind::Text, 5 * hour, FolderClock::Demo, nullptr},
      {"the stand-in", loopback, QStringLiteral("https://127.0.0.1:18444"), Kind::Text, 5 * hour, FolderClock::Demo, nullptr},
      {"other loopback forms", QStringLiteral("https://[::1]:18443"), QStringLiteral("https://LocalHost"), Kind::Text,
       5 * hour, FolderClock::Demo, nullptr},
      {"127/8", QStringLiteral("https://127.45.6.7"), {}, Kind::Text, 5 * hour, FolderClock::Demo, nullptr},
      {"shows = prepared", {}, {}, Kind::Text, 0, FolderClock::Demo, nullptr},
      {"a real vote host", real, loopback, Kind::Text, 5 * hour, FolderClock::RealBettingHost, "BettingVoteHost"},
      {"a real deposit host", loopback, QStringLiteral("https://203.0.113.5:443"), Kind::Text, 5 * hour,
       FolderClock::RealBettingHost, "このパソコン以外"},
      {"a name that begins with 127", QStringLiteral("https://127.0.0.1.example.jp"), {}, Kind::Text, 5 * hour,
       FolderClock::RealBettingHost, "このパソコン以外"},
      {"a setting that is no address", QStringLiteral("vote host"), {}, Kind::Text, 5 * hour,
       FolderClock::RealBettingHost, "このパソコン以外"},
      {"a FIFO", {}, {}, Kind::Fifo, 0, FolderClock::NotARegularFile, "通常のファイルではない"},
      {"a folder", loopback, {}, Kind::Folder, 0, FolderClock::NotARegularFile, "通常のファイルではない"},
      {"shows before prepared", {}, {}, Kind::Text, -1000, FolderClock::OutOfRange, "1日以上後"},
      {"a day ahead", {}, {}, Kind::Text, 24 * hour, FolderClock::OutOfRange, "1日以上後"},
      {"millennia ahead", {}, {}, Kind::Text, 2'000'000LL * 24 * hour, FolderClock::OutOfRange, "1日以上後"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempHome home;
    clock::reset();
    settings::store().set(QStringLiteral("BV2"), QStringLiteral("Config"), QStringLiteral("BettingVoteHost"), c.vote);
    settings::store().set(QStringLiteral("BV2"), QStringLiteral("Config"), QStringLiteral("BettingDepositHost"), c.deposit);
    const QString file = democlock::filePath(home.path());
    if (c.kind == Kind::Fifo) {
      ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);  // no writer: opening it would wait
    } else if (c.kind == Kind::Folder) {
      ASSERT_TRUE(QDir().mkdir(file));
    } else {
      const QDateTime prepared = clock::now().addSecs(-60);
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QStringLiteral("prepared=%1\nshows=%2\n")
                  .arg(prepared.toString(Qt::ISODate), prepared.addMSecs(c.showsAhead).toString(Qt::ISODate))
                  .toUtf8());
    }
    ScriptedMessages messages;
    EXPECT_EQ(democlock::applyFolderClock(home.path(), settings::store()), c.verdict);
    const std::optional<qint64> ahead = clock::aheadOfComputerMs();
    if (c.verdict == FolderClock::Demo) {
      ASSERT_TRUE(ahead.has_value());
      EXPECT_LE(std::abs(*ahead - c.showsAhead), 5000);
      EXPECT_TRUE(messages.shown().isEmpty());
    } else {
      EXPECT_FALSE(ahead.has_value());  // the computer's clock
      ASSERT_EQ(messages.texts().size(), 1);
      EXPECT_TRUE(messages.texts()[0].contains(QDir::toNativeSeparators(file))) << messages.texts()[0].toStdString();
      EXPECT_TRUE(messages.texts()[0].contains(QString::fromUtf8(c.reason))) << messages.texts()[0].toStdString();
      EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("パソコンの時計で動作します")));
    }
  }
  clock::reset();
}

}  // namespace
