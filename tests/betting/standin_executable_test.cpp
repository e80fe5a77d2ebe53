#include <gtest/gtest.h>

#include "betting/vote_purchase.h"
#include "betting_standin/ledger_file.h"
#include "standin_fixture.h"
#include "support/qt_printers.h"

using namespace bv;

namespace {
class StandinExecutable : public test::StandinFixture {};
}  // namespace

// Started as the demo starts it (with free ports instead of 18443 and 18444), the
// executable points the settings at itself and serves a purchase.
TEST_F(StandinExecutable, ServesAPurchaseOfTheProgram) {
  test::StandinProcess process;
  ASSERT_TRUE(process.start(home.path()));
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

  const QString log = process.stop();
  EXPECT_TRUE(log.contains("vote POST /pw_070_i.cgi 200")) << log.toStdString();
  EXPECT_TRUE(standin.seen().isEmpty());
  const standin::Account account;
  for (const QString& secret : {account.inetId, account.subscriberNumber, account.parsNumber})
    EXPECT_FALSE(log.contains(secret));
}

// Ended and started again on the same folder, as the demo's restart does, the executable
// goes on with its account: the next purchase gets the next receipt number, and the
// balance is what the first purchase left (99,000 yen: 99,100 is above it).
TEST_F(StandinExecutable, GoesOnWithItsAccountWhenStartedAgain) {
  test::StandinProcess process;
  ASSERT_TRUE(process.start(home.path()));
  orderOne();
  BetAutos();
  ASSERT_EQ(purchaseResults().ReceiptNumber, 1);
  process.stop();

  ASSERT_TRUE(process.start(home.path()));
  orderOne(99100);
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, 0);
  EXPECT_EQ(messages.texts(), QStringList{ConnectErrMessage(7)});
  orderOne(99000);
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1);
  EXPECT_EQ(purchaseResults().ReceiptNumber, 2);
  EXPECT_TRUE(todaysLines().last().endsWith(":BUY/2")) << todaysLines().last().toStdString();
}

// A file of the account that it cannot read stops the start: nothing is served, the
// settings keep their sites, the file its bytes, and the log says which file and why.
TEST_F(StandinExecutable, DoesNotStartOnAnAccountItCannotRead) {
  const QString account = home.file(standin::kLedgerFileName);
  const QByteArray cut = R"({"balance": 99000, "nextReceipt": 2, "votes": [)";
  {
    QFile f(account);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cut);
  }
  const QString voteHost = standin.voteHostSetting();
  test::StandinProcess process;
  EXPECT_FALSE(process.start(home.path()));
  const QString log = process.stop();
  EXPECT_TRUE(log.contains("cannot read the account in " + account)) << log.toStdString();
  EXPECT_EQ(test::readBytes(account), cut);
  EXPECT_FALSE(QFile::exists(home.file("betting-standin.pem")));
  EXPECT_EQ(SettingsStore(home.file("settings.ini")).get("BV2", "Config", "BettingVoteHost"), voteHost);
}
