// The race day runs on Japan time whatever the machine's time zone. The readings below are
// taken by this test program itself, started once per process time zone (the zone is
// fixed for a process at its start), at moments given as UTC instants; every zone must
// read what Japan reads.
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>

#include "engine_fixture.h"
#include "planners/purchase_orders.h"
#include "platform/printing.h"
#include "racedata/day_file.h"
#include "shell/course_lines.h"
#include "support/qt_printers.h"

namespace bv::test {
namespace {

QDateTime utc(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

class JapanTimeProbe : public EngineTest {
 protected:
  QStringList readings;

  void read(const QString& name, const QString& value) { readings << name + QLatin1Char('=') + value; }

  void readDates() {
    for (const QDateTime& at : {utc(2026, 5, 9, 14, 59), utc(2026, 5, 9, 15, 0), utc(2026, 5, 10, 14, 59)}) {
      clock::setFixed(at);
      read(QStringLiteral("today@") + at.toString(QStringLiteral("ddHHmm")), clock::todayKey());
    }
    // The day file of the computer's date and a printed page's file name.
    clock::setFixed(utc(2026, 5, 9, 15, 30));
    read(QStringLiteral("dayfile"), QFileInfo(paths::dayFilePath(ComputerDateKey())).fileName());
    read(QStringLiteral("print"), QFileInfo(printing::pageFilePath(clock::now(), QStringLiteral("RP1010"))).fileName());
  }

  void readPurchaseRule() {
    // Post 15:45 Japan (06:45 UTC): buying is open up to 16:42 and closed from 16:43.
    for (int minute : {42, 43}) {
      clock::setFixed(utc(2026, 5, 10, 7, minute));
      read(QStringLiteral("open@16%1").arg(minute),
           QString::number(PurchaseTimeOpen(clock::now(), QStringLiteral("20260510"), QStringLiteral("15:45:00"))));
    }
    std::array<QString, 501> odds;
    for (const char* latest : {"1526", "1527"}) {
      odds[0] = QStringLiteral("0900");
      odds[1] = QString::fromLatin1(latest);
      read(QStringLiteral("courselines@") + odds[1], QString::number(CourseLinesDue(false, odds, QStringLiteral("15:45:00"))));
    }
  }

  void readRunner() {
    // Race 1 of 2024-05-26 at 10:00 Japan: its bet time 09:45; the deposit after 09:30.
    startToday();
    setup().Check4 = true;
    setup().Text1 = QStringLiteral("50000");
    setup().Option1 = 1;
    purchaseSucceeds = false;
    setup().venues[0].Text2 = QStringLiteral("1200");
    failure = {PurchaseOutcome::Uncertain, QStringLiteral("返事が来ませんでした")};
    for (int minute : {30, 31, 44, 45}) {
      clock::setFixed(utc(2024, 5, 26, 0, minute));
      ticks(1, 10);
      read(QStringLiteral("runner@09%1").arg(minute),
           QStringLiteral("deposits %1 children %2").arg(deposits.size()).arg(children.size()));
    }
    read(QStringLiteral("log"), runner().log.value(0));
  }
};

// Started by the table test below; on its own it has nothing to read.
TEST_F(JapanTimeProbe, Readings) {
  if (!qEnvironmentVariableIsSet("BV_JAPAN_TIME_PROBE")) GTEST_SKIP() << "started by JapanTime.EveryZoneReadsJapan";
  readDates();
  readPurchaseRule();
  readRunner();
  for (const QString& line : readings) printf("reading %s\n", qUtf8Printable(line));
}

TEST(JapanTime, EveryZoneReadsJapan) {
  const QStringList japan = {
      "today@091459=20260509",
      "today@091500=20260510",
      "today@101459=20260510",
      "dayfile=20260510.data",
      "print=20260510-003000-RP1010.pdf",
      "open@1642=1",
      "open@1643=0",
      "courselines@1526=0",
      "courselines@1527=1",
      "runner@0930=deposits 0 children 0",
      "runner@0931=deposits 1 children 0",
      "runner@0944=deposits 1 children 0",
      "runner@0945=deposits 1 children 1",
      "log=09:45:00 東京1R: 投票が受け付けられている可能性があります。IPATの投票履歴をご確認ください。返事が来ませんでした",
  };
  for (const char* zone : {"Asia/Tokyo", "UTC", "America/Los_Angeles", "Pacific/Kiritimati"}) {
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
    env.insert(QStringLiteral("BV_JAPAN_TIME_PROBE"), QStringLiteral("1"));
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=JapanTimeProbe.Readings")});
    ASSERT_TRUE(probe.waitForFinished(60000)) << zone;
    EXPECT_EQ(probe.exitCode(), 0) << zone;
    QStringList seen;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n')))
      if (line.startsWith(QLatin1String("reading "))) seen << line.mid(8);
    EXPECT_EQ(seen, japan) << zone;
  }
}

}  // namespace
}  // namespace bv::test
