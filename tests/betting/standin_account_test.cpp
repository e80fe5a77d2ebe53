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

const QString kVote = QStringLiteral("01=10005B10380001000000000000A&");

class StandinAccount : public test::StandinFixture {
 protected:
  QString accountFile() const { return home.file(standin::kLedgerFileName); }
  // Buys the one order; the receipt number the program read.
  static int buy() {
    orderOne();
    BetAutos();
    EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::Bought);
    return purchaseResults().ReceiptNumber;
  }
  // The text of the service's last answer, as the program keeps its copy.
  QString lastAnswer() const { return test::readCp932Lines(home.file("test.txt")).join('\n'); }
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
      {"next receipt past every whole number a JSON number holds",
       R"({"balance": 0, "nextReceipt": 1e300, "votes": [], "deposits": []})"},
      {"receipt day not a date",
       R"({"balance": 0, "nextReceipt": 1, "receiptDay": "2026-02-30", "votes": [], "deposits": []})"},
      {"receipt day a number",
       R"({"balance": 0, "nextReceipt": 1, "receiptDay": 20260510, "votes": [], "deposits": []})"},
      {"vote's receipt past any kept",
       R"({"balance": 99000, "nextReceipt": 2, "votes": [{"receipt": 4294967296, )"
       R"("field": "01=10005B10380001000000000000A", "amount": 1000}], "deposits": []})"},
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

// Past receipt 9999 the count comes round to 1: every answer holds four digits, and the
// program reads the number the service handed out.
TEST_F(StandinAccount, PastReceipt9999TheCountComesRoundInFourDigits) {
  standin.setNextReceipt(9998);
  for (const int receipt : {9998, 9999, 1, 2}) {
    SCOPED_TRACE(receipt);
    EXPECT_EQ(buy(), receipt);
    EXPECT_EQ(standin.votes().last().receiptNumber, receipt);
    EXPECT_TRUE(lastAnswer().contains(QStringLiteral("受付番号：%1<BR>").arg(receipt, 4, 10, QLatin1Char('0'))))
        << lastAnswer().toStdString();
    EXPECT_EQ(todaysLines().last(), "PAT," + kVote + ":BUY/" + QString::number(receipt));
  }
}

// The count begins at 1 with each day of the service's clock, and the file keeps its day: a
// service started again on a later day begins at 1 too. A clock set back to an earlier day
// goes on counting, so no receipt of the later day comes again.
TEST_F(StandinAccount, TheCountBeginsAgainEachDayOfTheClock) {
  QString problem;
  ASSERT_TRUE(KeepLedgerIn(standin, accountFile(), &problem)) << problem.toStdString();
  clock::setFixed(clock::at(QDate(2026, 5, 10), QTime(23, 59, 58)));
  standin.setNextReceipt(57);
  EXPECT_EQ(buy(), 57);
  EXPECT_EQ(buy(), 58);
  clock::setFixed(clock::at(QDate(2026, 5, 11), QTime(0, 0, 1)));
  EXPECT_EQ(buy(), 1);
  EXPECT_EQ(buy(), 2);
  clock::setFixed(clock::at(QDate(2026, 5, 10), QTime(23, 59, 59)));
  EXPECT_EQ(buy(), 3);
  EXPECT_EQ(standin::ReadLedgerFile(accountFile()).ledger.receiptDay, QDate(2026, 5, 11));

  standin::BettingStandin again(test::loopbackTls().serverConfiguration);
  ASSERT_TRUE(again.listen());
  ASSERT_TRUE(KeepLedgerIn(again, accountFile(), &problem)) << problem.toStdString();
  pointAt(again, home.file("standin.pem"));
  EXPECT_EQ(buy(), 4);
  clock::setFixed(clock::at(QDate(2026, 5, 12), QTime(9, 0)));
  EXPECT_EQ(buy(), 1);
  EXPECT_EQ(again.balance(), 100000 - 7 * 1000);
}

// An account file as the service kept it before its receipts came round (no day of the
// count, a next receipt and receipts past 9999, up to the largest whole number a JSON number
// holds) still reads: the count goes on within 1 .. 9999 from where it stood, without
// overflowing, and the file then keeps the day.
TEST_F(StandinAccount, AnAccountFileKeptBeforeReceiptsCameRoundStillReads) {
  auto vote = [](const char* receipt) {
    return QByteArray(R"({"receipt": )") + receipt +
           R"(, "field": "01=10005B10380001000000000000A", "amount": 1000})";
  };
  const struct {
    const char* what;
    QByteArray bytes;
    int votes;
    int receipt;  // of the next vote
  } cases[] = {
      {"receipts past 9999",
       R"({"balance": 97000, "nextReceipt": 10002, "votes": [)" + vote("10000") + "," + vote("10001") +
           R"(], "deposits": []})",
       2, 3},
      {"the largest next receipt it could keep",
       R"({"balance": 97000, "nextReceipt": 2147483647, "votes": [)" + vote("2147483646") +
           R"(], "deposits": [2000]})",
       1, 8416},
      {"the largest whole number of JSON",
       R"({"balance": 97000, "nextReceipt": 9007199254740991, "votes": [], "deposits": []})", 0, 7465},
      {"a vote's receipt not below the next one",
       R"({"balance": 97000, "nextReceipt": 1, "votes": [)" + vote("1") + R"(], "deposits": []})", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(accountFile(), c.bytes);
    standin::BettingStandin service(test::loopbackTls().serverConfiguration);
    ASSERT_TRUE(service.listen());
    QString problem;
    ASSERT_TRUE(KeepLedgerIn(service, accountFile(), &problem)) << problem.toStdString();
    EXPECT_EQ(service.balance(), 97000);
    EXPECT_EQ(service.votes().size(), c.votes);
    pointAt(service, home.file("standin.pem"));
    EXPECT_EQ(buy(), c.receipt);
    EXPECT_EQ(service.votes().last().receiptNumber, c.receipt);
    const Ledger kept = standin::ReadLedgerFile(accountFile()).ledger;
    EXPECT_EQ(kept.nextReceipt, c.receipt + 1);
    EXPECT_EQ(kept.receiptDay, clock::today());
    EXPECT_EQ(kept.balance, 96000);
  }
}
