#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "support/qt_printers.h"

#include "betting/betting_exchange_guard.h"
#include "betting/deposit.h"
#include "betting/unfinished_purchases.h"
#include "betting/vote_purchase.h"
#include "handover/purchase_journal.h"
#include "betting_standin/loopback_certificate.h"
#include "standin_fixture.h"

using namespace bv;
using bv::standin::Fault;
using bv::standin::Step;

namespace {
const QString kVote = QStringLiteral("01=10005B10380001000000000000A&");
// Appended on a line of its own ("\r\n") after ConnectErrMessage when the confirmation may have
// reached the service: code 6, and the MayHaveBought outcome.
const QString kMayHaveBought =
    QStringLiteral("投票が受け付けられている可能性があります。IPATの投票履歴をご確認ください。");

class VotePurchase : public test::StandinFixture {};
}  // namespace

// Yesterday's key is loaded into dayStore so the test can tell that the PAT line goes only to the
// clock's day file (20260510) and never into the loaded day lines.
TEST_F(VotePurchase, BuysLogsTheReceiptInTodaysFileAndNotInDayLines) {
  runTables().dayStore.load(QStringLiteral("20260509"));
  orderOne();
  BetAutos();
  // -1 is the bought value of PurchaseResult; every failing case below leaves it at 0.
  EXPECT_EQ(purchaseResults().PurchaseResult, -1);
  EXPECT_EQ(purchaseResults().ReceiptNumber, 1);
  EXPECT_EQ(todaysLines(), QStringList{"PAT," + kVote + ":BUY/1"});
  EXPECT_TRUE(runTables().dayStore.lines().isEmpty());
  EXPECT_TRUE(messages.texts().isEmpty());
  // 100,000 less the 1,000-yen order.
  EXPECT_EQ(standin.balance(), 99000);
  ASSERT_EQ(standin.votes().size(), 1);
  EXPECT_EQ(standin.votes()[0].field + "&", kVote);
  // Each page once, in order.
  QStringList paths;
  // seen() keeps requests in arrival order. The six paths are the pages in the same order as the
  // Step values, which the paths table of the next test indexes by step.
  for (const auto& s : standin.seen()) paths << QString::fromLatin1(s.request.path);
  EXPECT_EQ(paths, (QStringList{"/", "/pw_080_i.cgi", "/pw_020_i.cgi", "/pw_050_i.cgi",
                                "/pw_060_i.cgi", "/pw_070_i.cgi"}));
  // Index 1 is the /pw_080_i.cgi request, which must carry this User-Agent header.
  EXPECT_TRUE(standin.seen()[1].request.headers.contains("User-Agent: BP"));

  // A second purchase gets the next receipt; the copy of the last page hides the login.
  BetAutos();
  EXPECT_EQ(purchaseResults().ReceiptNumber, 2);
  EXPECT_EQ(todaysLines().last(), "PAT," + kVote + ":BUY/2");
  const QString copy = test::readCp932Lines(home.file("test.txt")).join('\n');
  EXPECT_TRUE(copy.contains(QStringLiteral("受付番号")));
  // Neither the group nor others may read the saved page: both permission bits must come back
  // clear.
  QFile top(home.file("test.txt"));
  EXPECT_EQ(top.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());
}

// Each case plants one fault on one page and runs twice, shown and quiet (autoRunFlag). The ERR
// line carries the step's code either way, while a message appears only when the run is not quiet.
TEST_F(VotePurchase, EachFailingStepGivesItsCodeMessageAndErrLine) {
  struct Case {
    Step step;
    Fault fault;
    int code;
    int tries;  // requests of the failing page
  };
  // Pages before the confirmation are tried 3 times. The confirmation is sent only once, because a
  // retry could buy twice.
  const Case cases[] = {
      {Step::Top, Fault::NoAnswer, 2, 3},     {Step::Login, Fault::MissingWords, 2, 3},
      {Step::Menu, Fault::Empty, 3, 3},        {Step::Input, Fault::Status500, 4, 3},
      {Step::Total, Fault::Oversized, 5, 3},   {Step::Total, Fault::Late, 5, 3},
      {Step::Confirm, Fault::MissingWords, 6, 1}, {Step::Confirm, Fault::NoAnswer, 6, 1},
      {Step::Menu, Fault::NoAnswer, 3, 3},
  };
  // Indexed by the Step value, so paths[static_cast<int>(Step::Total)] is "/pw_060_i.cgi".
  const char* paths[] = {"/", "/pw_080_i.cgi", "/pw_020_i.cgi", "/pw_050_i.cgi",
                         "/pw_060_i.cgi", "/pw_070_i.cgi"};
  for (const Case& c : cases) {
    for (bool quiet : {false, true}) {
      // The trace is step*10 + code, plus 100 when quiet. For example, Step::Total (4) with code 5
      // in the quiet run gives 145.
      SCOPED_TRACE(static_cast<int>(c.step) * 10 + c.code + (quiet ? 100 : 0));
      // Clears the previous case's fault, so each run fails only at its own step.
      standin.clearFaults();
      standin.failAt(c.step, c.fault);
      runState().autoRunFlag = quiet;
      messages.clear();
      // Request counts add up over the whole loop; the difference afterwards gives this run's
      // tries of the failing page.
      const int before = standin.count(paths[static_cast<int>(c.step)]);
      orderOne();
      BetAutos();
      EXPECT_EQ(purchaseResults().PurchaseResult, 0);
      EXPECT_EQ(todaysLines().last(), QStringLiteral("ERR,ConnectErr :%1PAT Err").arg(c.code));
      EXPECT_EQ(standin.count(paths[static_cast<int>(c.step)]) - before, c.tries);
      QString expected = ConnectErrMessage(c.code);
      // Code 6 belongs to the confirmation, the only failing step whose vote may have been taken.
      if (c.code == 6) expected += "\r\n" + kMayHaveBought;
      EXPECT_EQ(messages.texts(), quiet ? QStringList() : QStringList{expected});
    }
  }
  // No case gets a vote through, so the account is as the fixture left it.
  EXPECT_TRUE(standin.votes().isEmpty());
  EXPECT_EQ(standin.balance(), 100000);
}

TEST_F(VotePurchase, AStepPassesAtItsThirdTry) {
  // The third argument limits the fault to the first two requests; the third request passes,
  // making 3 in all.
  standin.failAt(Step::Input, Fault::NoAnswer, 2);
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1);
  EXPECT_EQ(standin.count("/pw_050_i.cgi"), 3);
}

TEST_F(VotePurchase, NoSessionWithoutHttpsHosts) {
  for (const QString& host : {QStringLiteral("127.0.0.1:1"), QStringLiteral("http://127.0.0.1:1"),
                              QString()}) {
    setConfig("BettingVoteHost", host);
    messages.clear();
    orderOne();
    BetAutos();
    EXPECT_EQ(messages.texts(), QStringList{ConnectErrMessage(1) + "\r\n接続先の設定が https:// ではありません"});
    EXPECT_EQ(todaysLines().last(), "ERR,ConnectErr :1 (接続先の設定が https:// ではありません)PAT Err");
  }
  EXPECT_TRUE(standin.seen().isEmpty());
}

// An order above the account's balance: the service answers the confirmation with the
// purchase limit's text and takes nothing. The purchase says the limit's message alone, also
// in the automatic run, and ends over the limit, bought by nobody: its journal record is
// refused (nothing for a start to say). After a deposit the same order is bought, once.
TEST_F(VotePurchase, AnOrderAboveTheBalanceIsRefusedWithTheLimitMessageAlone) {
  // Runs the same refusal shown and quiet; each run adds one journal record, hence the two checked
  // below.
  for (const bool quiet : {false, true}) {
    SCOPED_TRACE(quiet ? "quiet" : "shown");
    runState().autoRunFlag = quiet;
    messages.clear();
    orderOne(100100);  // above the balance of 100,000 yen
    BetAutos();
    EXPECT_EQ(purchaseResults().PurchaseResult, 0);
    EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::OverLimit);
    // Report keeps the code-7 text for the caller, while the user sees only the limit's own text.
    EXPECT_EQ(purchaseResults().Report, ConnectErrMessage(7));
    EXPECT_EQ(messages.texts(), QStringList{"IPAT投票のページから「購入限度額を超えました」と回答が来ました。"});
    EXPECT_EQ(todaysLines().last(), "ERR,ConnectErr :7PAT Err");
  }
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 2);  // once each
  EXPECT_TRUE(standin.votes().isEmpty());
  // Refused records have neither mayCount nor untold set, so ReportUnfinishedPurchases finds
  // nothing to tell at the next start.
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 2);
  for (const JournalRecord& r : records) {
    EXPECT_EQ(r.outcome, JournalOutcome::Refused);
    EXPECT_FALSE(r.mayCount());
    EXPECT_FALSE(r.untold);
  }
  // The raw journal file holds none of the MAYBE or TELL markers.
  const QByteArray journal = test::readBytes(journal::path());
  EXPECT_FALSE(journal.contains("MAYBE")) << journal.toStdString();
  EXPECT_FALSE(journal.contains("TELL")) << journal.toStdString();
  messages.clear();
  EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());
  EXPECT_TRUE(messages.texts().isEmpty());

  runState().autoRunFlag = false;
  // A deposit of 5,000 makes 105,000. The 100,100-yen order then leaves 4,900.
  IPAT_NyuKin(QStringLiteral("5000"));
  orderOne(100100);
  BetAutos();
  EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::Bought);
  ASSERT_EQ(standin.votes().size(), 1);
  EXPECT_EQ(standin.votes()[0].amount, 100100);
  EXPECT_EQ(standin.balance(), 4900);
  // The refused runs wrote only ERR lines, so the single PAT line is this purchase.
  EXPECT_EQ(todaysLines().filter(QRegularExpression("^PAT,")).size(), 1);
}

// Only an answer read whole with a success status counts as the service's refusal: the
// limit's text with an error status leaves the purchase one that may have been made.
TEST_F(VotePurchase, TheLimitTextWithAnErrorStatusMayHaveBought) {
  // One status-500 answer to the confirmation: the limit text alone no longer proves that nothing
  // was taken.
  standin.failAt(Step::Confirm, Fault::Status500, 1);
  orderOne(100100);
  BetAutos();
  EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::MayHaveBought);
  EXPECT_EQ(messages.texts(), QStringList{ConnectErrMessage(7) + "\r\n" + kMayHaveBought});
  EXPECT_EQ(journal::readAll().value(0).outcome, JournalOutcome::MayHaveBought);
}

TEST_F(VotePurchase, TheNoticePageIsAcknowledgedOnce) {
  // The Notice fault on the /pw_020_i.cgi page, once: the program answers it, so that path is
  // requested twice. seen()[3] is the second request, after "/", /pw_080_i.cgi and the first
  // /pw_020_i.cgi.
  standin.failAt(Step::Menu, Fault::Notice, 1);
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1);
  EXPECT_EQ(standin.count("/pw_020_i.cgi"), 2);
  EXPECT_TRUE(standin.seen()[3].request.body.startsWith("&uh="));
  EXPECT_TRUE(standin.seen()[3].request.body.contains("&g=081"));
}

// The notice value holds "&", "=", a space and "%". Each must be encoded ("%26", "%3D", "+",
// "%25") or the returned form would split into other fields.
TEST_F(VotePurchase, TheNoticeFormGoesBackWithEveryValueWhole) {
  standin.failAt(Step::Menu, Fault::Notice, 1);
  standin.setNoticeValue("x&g=1 =%");
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1) << messages.texts().join('|').toStdString();
  EXPECT_EQ(standin.count("/pw_020_i.cgi"), 2);  // the login and one acknowledgment
  const QByteArray acknowledgment = standin.seen()[3].request.body;
  EXPECT_TRUE(acknowledgment.endsWith("&g=081&notice=x%26g%3D1+%3D%25")) << acknowledgment.toStdString();
  EXPECT_EQ(standin.votes().size(), 1);
}

TEST_F(VotePurchase, AVoteTakenWithoutItsWordsIsPostedOnce) {
  standin.failAt(Step::Confirm, Fault::TakenWithoutWords);
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, 0);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 1);
  EXPECT_EQ(standin.votes().size(), 1);
  EXPECT_EQ(messages.texts(), QStringList{ConnectErrMessage(6) + "\r\n" + kMayHaveBought});
  EXPECT_EQ(todaysLines().last(), "ERR,ConnectErr :6PAT Err");
}

TEST_F(VotePurchase, AConfirmationThatCannotHaveArrivedIsSentAgain) {
  // The vote site goes away after the total page: the confirmation is refused three times.
  standin.closeAfter(Step::Total);
  orderOne();
  BetAutos();
  EXPECT_EQ(todaysLines().last(), "ERR,ConnectErr :6PAT Err");
  EXPECT_EQ(messages.texts(), QStringList{ConnectErrMessage(6)});
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
}

TEST_F(VotePurchase, ANonNumericReceiptStaysBoughtAsZero) {
  standin.failAt(Step::Confirm, Fault::NonNumericReceipt);
  // A stale 77 shows the receipt is overwritten with 0 when the answer's number is not numeric,
  // while the purchase still counts as bought.
  purchaseResults().ReceiptNumber = 77;
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1);
  EXPECT_EQ(purchaseResults().ReceiptNumber, 0);
  EXPECT_EQ(todaysLines().last(), "PAT," + kVote + ":BUY/0");
}

TEST_F(VotePurchase, ReadsTheReceiptAfterTheWordAndOneCharacter) {
  // The digits after the word and one separating character are read; a leading zero falls away
  // (0123 gives 123). Letters or a missing word give 0.
  EXPECT_EQ(ReadReceiptNumber(QStringLiteral("受付時刻 受付番号 0123")), 123);
  EXPECT_EQ(ReadReceiptNumber(QStringLiteral("受付番号：12")), 12);
  EXPECT_EQ(ReadReceiptNumber(QStringLiteral("受付番号：ABCD")), 0);
  EXPECT_EQ(ReadReceiptNumber(QStringLiteral("none")), 0);
}

TEST_F(VotePurchase, AnUntrustedCertificateSendsNothing) {
  // A second certificate that the program does not trust. pointAt sends the settings to the
  // impostor's sites but keeps the fixture's certificate file, so the TLS handshake fails before
  // any request and code 2 names the BettingCertificate setting.
  const standin::LoopbackCertificate other = standin::MakeLoopbackCertificate();
  standin::BettingStandin impostor(other.serverConfiguration);
  ASSERT_TRUE(impostor.listen());
  pointAt(impostor, home.file("standin.pem"));  // trusts the other certificate only
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, 0);
  EXPECT_TRUE(impostor.seen().isEmpty());
  EXPECT_EQ(todaysLines().last(),
            "ERR,ConnectErr :2 (サーバー証明書が信頼されていません（設定 BettingCertificate をご確認ください）)PAT Err");
}

TEST_F(VotePurchase, ARefusedOrderMakesNoRequest) {
  orderOne();
  // 150 yen is not a step of 100 (see "amount 150" in vote_string_test), so the order check
  // refuses it with OrderErr 1 before any connection is made.
  ticketOrders().OrderAmounts[0] = 150;
  for (bool quiet : {false, true}) {
    runState().autoRunFlag = quiet;
    messages.clear();
    BetAutos();
    EXPECT_EQ(purchaseResults().PurchaseResult, 0);
    EXPECT_EQ(todaysLines().last(), "ERR,OrderErr :1PAT Err");
    EXPECT_EQ(messages.texts(),
              quiet ? QStringList() : QStringList{"投票内容に誤りがあるため購入できませんでした。"});
  }
  EXPECT_TRUE(standin.seen().isEmpty());
}

TEST_F(VotePurchase, NoOrderAndABusyClientMakeNoRequest) {
  // With no orders, a stale -1 is reset to 0 and nothing is written to the day file.
  ticketOrders().clear();
  purchaseResults().PurchaseResult = -1;
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, 0);
  EXPECT_TRUE(todaysLines().isEmpty());

  orderOne();
  {
    // While the guard lives, a purchase returns Busy without a request or a message; leaving the
    // scope releases it.
    BettingExchangeGuard other;  // a purchase or deposit that waits for a page
    purchaseResults().PurchaseResult = -1;
    BetAutos();
    EXPECT_EQ(purchaseResults().PurchaseResult, 0);
    // Said to the caller, who tells the user; the order list of the running purchase is
    // left alone by a second buyer.
    EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::Busy);
    EXPECT_EQ(purchaseResults().Report, BusyPurchaseReport());
    TicketOrderList second = ticketOrders();
    second.OrderAmounts[0] = 5000;
    // A second buyer with a changed copy is refused as Busy, and ticketOrders() keeps the running
    // purchase's 1,000 yen.
    BuyOrders(second);
    EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::Busy);
    EXPECT_EQ(ticketOrders().OrderAmounts[0], 1000);
  }
  EXPECT_TRUE(messages.texts().isEmpty());
  EXPECT_TRUE(standin.seen().isEmpty());
  EXPECT_TRUE(todaysLines().isEmpty());
}

TEST_F(VotePurchase, AnUnwritableLogStillReportsTheBuyAndShowsTheLine) {
  // A file takes the place of the Data folder, so the day file cannot be written. The purchase
  // still counts as bought, and the one message ends with the line that could not be logged.
  QFile::remove(home.file("Data"));
  QDir(home.path()).rmdir("Data");
  QFile blocker(home.file("Data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocker.close();
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1);
  ASSERT_EQ(messages.texts().size(), 1);
  EXPECT_TRUE(messages.texts()[0].endsWith("PAT," + kVote + ":BUY/1"));
}
