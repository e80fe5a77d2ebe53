// The demo prepared on a machine whose time zone is UTC, at 01:30 UTC (10:30 in Japan):
// its world holds what the service would have announced by 10:30 Japan time, its race
// calendar lists that day as today, and a race of it can be bought.
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "betting/standin_fixture.h"
#include "betting/vote_purchase.h"
#include "planners/purchase_orders.h"
#include "racedata/schedule_table.h"
#include "support/qt_printers.h"

namespace bv::test {
namespace {

const QString kDemoWorld = QStringLiteral(BV_BINARY_DIR "/tools/demo_world/demo_world");

// Runs the demo world tool in the time zone; the exit code.
int prepareDemo(const QString& zone, const QString& now, const QString& home) {
  QProcess world;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("TZ"), zone);
  world.setProcessEnvironment(env);
  world.start(kDemoWorld, {"--store", home + "/LinkStore", "--weeks", "1", "--to", "20260510", "--now", now,
                           "--prepare-home", home});
  if (!world.waitForFinished(120000)) return -1;
  return world.exitCode();
}

// Every file under the folder with its bytes, by relative path.
QMap<QString, QByteArray> filesUnder(const QString& folder) {
  QMap<QString, QByteArray> out;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (f.open(QIODevice::ReadOnly)) out.insert(QDir(folder).relativeFilePath(f.fileName()), f.readAll());
  }
  return out;
}

class DemoInJapanTime : public StandinFixture {};

TEST_F(DemoInJapanTime, PreparedAt0130UtcItHoldsTodayUpTo1030AndARaceCanBeBought) {
  QTemporaryDir japan;
  ASSERT_EQ(prepareDemo("UTC", "2026-05-10T01:30:00Z", home.path()), 0);
  ASSERT_EQ(prepareDemo("Asia/Tokyo", "2026-05-10T10:30:00", japan.path()), 0);
  const QMap<QString, QByteArray> utcWorld = filesUnder(home.file("LinkStore"));
  EXPECT_FALSE(utcWorld.isEmpty());
  EXPECT_TRUE(utcWorld == filesUnder(japan.filePath("LinkStore")));  // the same announcements

  clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(1, 30), Qt::UTC));
  const ScheduleTable table = ScheduleTable::fromLines(readCp932Lines(home.file("Race.scH")));
  const ScheduleEntry* newest = table.entryAtRow(0, table.dateRowCount(clock::todayKey()));
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->dateKey, "20260510");  // today's races are listed

  // Race 11 of the day's first venue is still open at 10:30 and is bought.
  const QString venue = newest->venues[0].venueCode;
  QString post;
  for (const QString& line : readCp932Lines(home.file("Data/20260510.data")))
    if (line.startsWith("RA," + venue + ",11,")) post = line.split(',').value(28);
  ASSERT_FALSE(post.isEmpty());
  EXPECT_TRUE(PurchaseTimeOpen(clock::now(), "20260510", post)) << post.toStdString();
  pointAt(standin, home.file("standin.pem"));  // the prepared settings name no betting service
  orderOne();
  ticketOrders().OrderVenueCode = OrderVenueCodeOf(venue.toInt());
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1) << messages.texts().join('|').toStdString();
  EXPECT_EQ(standin.votes().size(), 1);
  const QStringList bought = todaysLines().filter(QRegularExpression("^PAT,01=1000"));
  EXPECT_EQ(bought.size(), 1);
}

}  // namespace
}  // namespace bv::test
