#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "betting/vote_purchase.h"
#include "betting_standin/ledger_file.h"
#include "standin_fixture.h"
#include "support/qt_printers.h"

using namespace bv;
using standin::AcceptedVote;
using standin::KeepLedgerIn;
using standin::Ledger;
using standin::LedgerFileState;

namespace {

class StandinAccount : public test::StandinFixture {
 protected:
  QString accountFile() const { return home.file(standin::kLedgerFileName); }
};

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

}  // namespace

// A service started again on the file takes up the account where the first left it: the
// purchase's balance, vote and receipt number, and deposits too.
TEST_F(StandinAccount, AServiceStartedAgainGoesOnWithTheAccount) {
  QString problem;
  ASSERT_TRUE(KeepLedgerIn(standin, accountFile(), &problem)) << problem.toStdString();
  EXPECT_EQ(standin::ReadLedgerFile(accountFile()).state, LedgerFileState::Missing);
  orderOne();
  BetAutos();
  ASSERT_EQ(purchaseResults().ReceiptNumber, 1);

  standin::BettingStandin again(test::loopbackTls().serverConfiguration);
  ASSERT_TRUE(KeepLedgerIn(again, accountFile(), &problem)) << problem.toStdString();
  EXPECT_EQ(again.balance(), 99000);
  EXPECT_EQ(again.ledger().nextReceipt, 2);
  EXPECT_EQ(again.votes(), (QList<AcceptedVote>{{1, "01=10005B10380001000000000000A", 1000}}));
  EXPECT_EQ(again.ledger(), standin.ledger());

  Ledger withDeposits = standin.ledger();
  withDeposits.deposits = {5000, 12000};
  withDeposits.balance += 17000;
  ASSERT_TRUE(standin::WriteLedgerFile(accountFile(), withDeposits, &problem));
  const auto read = standin::ReadLedgerFile(accountFile());
  EXPECT_EQ(read.state, LedgerFileState::Read);
  EXPECT_EQ(read.ledger, withDeposits);
}

// A file that does not hold a sound account is never taken for a new one: the service
// keeps its start and the file its bytes, and the reason is given.
TEST_F(StandinAccount, AnUnsoundFileIsRefusedAndLeftAsItIs) {
  const QByteArray vote = R"({"receipt": 1, "field": "01=10005B10380001000000000000A", "amount": 1000})";
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", ""},
      {"cut off", R"({"balance": 99000, "nextReceipt": 2, "votes": [)"},
      {"a list", "[]"},
      {"no balance", R"({"nextReceipt": 1, "votes": [], "deposits": []})"},
      {"balance as text", R"({"balance": "99000", "nextReceipt": 1, "votes": [], "deposits": []})"},
      {"negative balance", R"({"balance": -100, "nextReceipt": 1, "votes": [], "deposits": []})"},
      {"fractional balance", R"({"balance": 99000.5, "nextReceipt": 1, "votes": [], "deposits": []})"},
      {"next receipt 0", R"({"balance": 0, "nextReceipt": 0, "votes": [], "deposits": []})"},
      {"receipt handed out again",
       R"({"balance": 99000, "nextReceipt": 1, "votes": [)" + vote + R"(], "deposits": []})"},
      {"vote without field",
       R"({"balance": 99000, "nextReceipt": 2, "votes": [{"receipt": 1, "amount": 1000}], "deposits": []})"},
      {"vote not an object", R"({"balance": 99000, "nextReceipt": 2, "votes": [1], "deposits": []})"},
      {"no votes", R"({"balance": 99000, "nextReceipt": 2, "deposits": []})"},
      {"deposit of 0", R"({"balance": 99000, "nextReceipt": 2, "votes": [], "deposits": [0]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(accountFile(), c.bytes);
    standin::BettingStandin service(test::loopbackTls().serverConfiguration);
    QString problem;
    EXPECT_FALSE(KeepLedgerIn(service, accountFile(), &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_EQ(service.ledger(), Ledger{});
    EXPECT_EQ(test::readBytes(accountFile()), c.bytes);
  }
}

// A vote the file cannot take is refused whole: no money leaves the account and its
// receipt number goes to the next vote that is kept.
TEST_F(StandinAccount, AVoteThatCannotBeKeptIsNotTaken) {
  const QString folder = home.file("gone");
  QString problem;
  ASSERT_TRUE(KeepLedgerIn(standin, folder + "/" + standin::kLedgerFileName, &problem));
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, 0);
  EXPECT_EQ(standin.ledger(), Ledger{});
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 1);

  ASSERT_TRUE(QDir().mkpath(folder));
  messages.clear();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1);
  EXPECT_EQ(purchaseResults().ReceiptNumber, 1);
  EXPECT_EQ(standin::ReadLedgerFile(folder + "/" + standin::kLedgerFileName).ledger, standin.ledger());
}
