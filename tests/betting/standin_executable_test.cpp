#include <gtest/gtest.h>

#include <QProcess>

#include "betting/vote_purchase.h"
#include "standin_fixture.h"
#include "support/qt_printers.h"

using namespace bv;

namespace {
class StandinExecutable : public test::StandinFixture {};
}  // namespace

// Started as the demo starts it (with free ports instead of 18443 and 18444), the
// executable points the settings at itself and serves a purchase.
TEST_F(StandinExecutable, ServesAPurchaseOfTheProgram) {
  settings::store().sync();  // the fixture's own settings go to the file first
  QProcess process;
  process.start(QStringLiteral(BV_BINARY_DIR "/tools/betting_standin/betting_standin"),
                {"--home", home.path(), "--vote-port", "0", "--deposit-port", "0"});
  ASSERT_TRUE(process.waitForStarted(10000));
  QByteArray out;
  while (!out.contains('\n') && process.waitForReadyRead(10000)) out += process.readAllStandardOutput();
  ASSERT_TRUE(out.startsWith("betting_standin: ready vote https://127.0.0.1:")) << out.toStdString();

  settings::setStore(std::make_unique<SettingsStore>(home.file("settings.ini")));
  auto config = [](const char* key) {
    return settings::store().get("BV2", "Config", QString::fromLatin1(key));
  };
  EXPECT_EQ(config("BettingCertificate"), home.file("betting-standin.pem"));
  EXPECT_TRUE(config("BettingHomePage").startsWith(config("BettingVoteHost")));
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1);
  EXPECT_EQ(purchaseResults().ReceiptNumber, 1);
  EXPECT_EQ(todaysLines(), QStringList{"PAT,01=10005B10380001000000000000A&:BUY/1"});

  process.terminate();
  ASSERT_TRUE(process.waitForFinished(10000));
  const QString log = QString::fromLocal8Bit(process.readAllStandardError());
  EXPECT_TRUE(log.contains("vote POST /pw_070_i.cgi 200")) << log.toStdString();
  EXPECT_TRUE(standin.seen().isEmpty());
  const standin::Account account;
  for (const QString& secret : {account.inetId, account.subscriberNumber, account.parsNumber})
    EXPECT_FALSE(log.contains(secret));
}
