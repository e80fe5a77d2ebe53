#include <gtest/gtest.h>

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
