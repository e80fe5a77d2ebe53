// The demo's clock of a program folder and the clock a process is handed by its parent.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/clock.h"
#include "platform/demo_clock.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

const QDate kDay(2026, 12, 17);

TEST(DemoClock, AFolderWithTheFileRunsAheadByTheDemosOffsetAndOthersKeepTheirClock) {
  test::TempHome home;
  const QDateTime computer = clock::at(kDay, QTime(3, 30));
  clock::setFixed(computer);
  EXPECT_FALSE(democlock::applyFolderClock(home.path()));  // no file: the clock stays
  EXPECT_EQ(clock::now(), computer);

  ASSERT_TRUE(democlock::write(home.path(), {computer, clock::at(kDay, QTime(9, 41))}));
  // An hour later the demo shows 10:41 of the same day.
  clock::setFixed(computer.addSecs(3600));
  ASSERT_TRUE(democlock::applyFolderClock(home.path()));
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
  qputenv(democlock::kParentClockVariable, env.value(democlock::kParentClockVariable).toUtf8());
  EXPECT_TRUE(democlock::applyParentClock());
  EXPECT_LE(std::abs(clock::now().secsTo(parent)), 5);
  qunsetenv(democlock::kParentClockVariable);
  clock::reset();
}

}  // namespace
