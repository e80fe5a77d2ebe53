// Buying the trio window's pending bets against the stand-in betting service (on the
// fixture's race day, Sunday 2026-05-10): the race-day rule, the orders, the receipt in
// the labels, the move without a purchase, failures, and the save after a purchase.
#include "../betting/standin_fixture.h"
#include "betting/betting_exchange_guard.h"
#include "betting/deposit.h"
#include "handover/purchase_journal.h"
#include "platform/app_paths.h"
#include "views/trio_purchase.h"

using namespace bv;

namespace {

// Sets up a loaded day file with one "RA" line and race 11 at venue 10, plus two pending bets: a
// trio and then a trifecta, both 100. The constructor selects row 3 (the second bet) and enters
// 1250, which is stored as 1200, so the stake is 1300.
class TrioPurchaseBuyTest : public test::StandinFixture {
 protected:
  TrioPurchaseBuyTest() {
    test::writeCp932Lines(paths::dayFilePath(kToday), {QStringLiteral("RA,10,11,")});
    EXPECT_EQ(runTables().dayStore.load(kToday), DayStore::LoadStatus::Loaded);
    race.dateKey = kToday;
    race.venueCode = 10;
    race.venueText = QStringLiteral("小倉(1回2日)");
    race.raceNumber = 11;
    pending.add({QStringLiteral("1"), QStringLiteral("05-12-03"), QStringLiteral("123.4"), QStringLiteral("100")});
    pending.add({QStringLiteral("0"), QStringLiteral("05-03-12"), QStringLiteral("999.9"), QStringLiteral("100")});
    // The tab as the user sees it, the second bet's amount edited to 1250.
    RefreshTrioPurchaseTab(tab, pending, bought, {});
    SelectTrioPendingRow(tab, 3);
    tab.Text2 = QStringLiteral("1250");
    // 13 is Enter, which commits the edited amount of the selected row.
    qint16 enter = 13;
    TrioAmountKeyPress(tab, pending, enter);
  }

  // Collects the texts of every message shown so far, in order.
  QStringList shownTexts() const {
    QStringList t;
    for (const MessageRequest& r : messages.shown()) t << r.text;
    return t;
  }

  const QString kToday = QStringLiteral("20260510");
  ChosenRace race;
  TrioPurchaseTabState tab;
  TrioPendingBets pending;
  TrioPurchaseList bought;
};

}  // namespace

// The day rule stops the purchase before the service is reached, so the pending bets and the
// edited 1200 stay.
TEST_F(TrioPurchaseBuyTest, APastDateBuysNothing) {
  race.dateKey = QStringLiteral("20260509");
  EXPECT_FALSE(BuyTrioPendingBets(tab, pending, bought, race));
  EXPECT_EQ(shownTexts(), QStringList{"当日ではないので購入できません"});
  EXPECT_EQ(pending.count(), 2);
  EXPECT_EQ(tab.pendingGrid.text(3, 5), QStringLiteral("1200"));
  EXPECT_TRUE(standin.seen().isEmpty());
}

TEST_F(TrioPurchaseBuyTest, AConfirmedPurchaseMovesTheBetsWithTheReceiptAndIsSaved) {
  // The next purchase is answered with receipt number 12.
  standin.setNextReceipt(12);
  EXPECT_TRUE(BuyTrioPendingBets(tab, pending, bought, race));

  const TicketOrderList& o = ticketOrders();
  // With two orders the last index is 1. Kind "1" is sent as bet type "7" and kind "0" as "8", in
  // pending order.
  EXPECT_EQ(o.OrderLastIndex, 1);
  EXPECT_EQ(o.OrderVenueCode, QStringLiteral("A"));
  EXPECT_EQ(o.OrderWeekday, QStringLiteral("1"));
  EXPECT_EQ((QStringList{o.OrderBetTypes[0], o.OrderBetTypes[1]}), QStringList({"7", "8"}));
  EXPECT_EQ((QStringList{o.OrderRaceNumbers[0], o.OrderRaceNumbers[1]}), QStringList({"11", "11"}));
  EXPECT_EQ((QStringList{o.OrderCombinations[0], o.OrderCombinations[1]}), QStringList({"05-12-03", "05-03-12"}));
  EXPECT_EQ(o.OrderAmounts[0], 100);
  EXPECT_EQ(o.OrderAmounts[1], 1200);
  ASSERT_EQ(standin.votes().size(), 2);
  EXPECT_EQ(standin.votes()[0].amount, 100);
  EXPECT_EQ(standin.votes()[1].amount, 1200);
  EXPECT_EQ(standin.votes()[1].receiptNumber, 12);

  EXPECT_EQ(shownTexts(), QStringList{"投票番号：12　にて無事に投票が完了しました。"});
  ASSERT_EQ(bought.count(), 2);
  // The label is the venue text up to "(", the race, "R " and the receipt as four digits.
  EXPECT_EQ(bought.entries[0].label, QStringLiteral("小倉11R 0012"));
  EXPECT_EQ(bought.entries[1].label, QStringLiteral("小倉11R 0012"));
  EXPECT_EQ(bought.entries[1].amount, QStringLiteral("1200"));
  EXPECT_EQ(pending.count(), 0);
  EXPECT_TRUE(pending.entries[0].combination.isEmpty());
  EXPECT_TRUE(tab.pendingGrid.text(2, 3).isEmpty());

  // The purchase log went to the file behind DayLines; the save keeps it.
  ASSERT_TRUE(SaveTrioPurchaseLine(runTables().dayStore, kToday, BuildTrioPurchaseLine(bought)));
  const QStringList lines = todaysLines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("PAT,"))) << lines[1].toStdString();
  EXPECT_EQ(lines[2], QStringLiteral("3K,小倉11R 0012105-12-030000100123.4,小倉11R 0012005-03-120001200999.9,"));
}

TEST_F(TrioPurchaseBuyTest, AMoveWithoutAPurchaseIsRecordedAsConfirmed) {
  // Moves the bets without any vote: no service traffic, no message, and a "確定処理" label instead of
  // a receipt.
  MoveTrioPendingBets(tab, pending, bought, race);
  ASSERT_EQ(bought.count(), 2);
  EXPECT_EQ(bought.entries[0].label, QStringLiteral("小倉11R 確定処理"));
  EXPECT_EQ(pending.count(), 0);
  EXPECT_TRUE(standin.seen().isEmpty());
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(TrioPurchaseBuyTest, AFailedPurchaseEmptiesThePendingListOnly) {
  // A bought bet from earlier, which a failed purchase must keep.
  bought.entries = {{"1", "01-02-03", "8.0", "0000300", "小倉10R 0003"}};
  // Makes the login step fail, so no vote is taken.
  standin.failAt(standin::Step::Login, standin::Fault::MissingWords);
  EXPECT_FALSE(BuyTrioPendingBets(tab, pending, bought, race));
  // On failure the pending list is emptied anyway, while the bought list keeps only its earlier
  // entry.
  EXPECT_EQ(purchaseResults().PurchaseResult, 0);
  EXPECT_EQ(pending.count(), 0);
  EXPECT_TRUE(tab.pendingGrid.text(2, 3).isEmpty());
  EXPECT_EQ(bought.count(), 1);
  // The client's own message, none of the tab's.
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_FALSE(messages.shown()[0].text.contains(QStringLiteral("投票番号")));
  // The failure is logged to the day file as an "ERR" line.
  EXPECT_TRUE(todaysLines().last().startsWith(QStringLiteral("ERR,")));
}

TEST_F(TrioPurchaseBuyTest, APurchaseWhoseAnswerIsLostKeepsTheBetsUnconfirmed) {
  // The confirm answer is dropped after the service has taken the votes, so both votes exist but
  // no receipt comes back.
  standin.failAt(standin::Step::Confirm, standin::Fault::TakenThenDropped, 1);
  EXPECT_TRUE(BuyTrioPendingBets(tab, pending, bought, race));
  ASSERT_EQ(standin.votes().size(), 2);
  ASSERT_EQ(bought.count(), 2);
  // The unconfirmed label is padded with a blank to ten characters, which keeps the 3K item layout
  // fixed.
  EXPECT_EQ(bought.entries[0].label, QStringLiteral("小倉11R 未確認 "));
  EXPECT_EQ(pending.count(), 0);
  // The purchase's own message says the votes may have been taken.
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("IPATの投票履歴をご確認ください。")));
  // The journal names the trio window as the buyer.
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].buyer, PurchaseBuyer::Trio);
  EXPECT_EQ(records[0].outcome, JournalOutcome::MayHaveBought);
  EXPECT_EQ(records[0].label, QStringLiteral("小倉11R"));
  // The stake is 100 + 1200. The label has the venue and race but no receipt.
  EXPECT_EQ(records[0].stake, 1300);
  // The 3K line keeps its layout: the label is ten characters.
  EXPECT_EQ(BuildTrioPurchaseLine(bought),
            QStringLiteral("3K,小倉11R 未確認 105-12-030000100123.4,小倉11R 未確認 005-03-120001200999.9,"));
}

// Bets above the account's balance: the service answers with the purchase limit's text and
// takes nothing. The pending bets stay, and after a deposit they are bought, once.
TEST_F(TrioPurchaseBuyTest, BetsAboveTheBalanceStayPendingAndAreBoughtAfterADeposit) {
  // Lowers the account balance below the 1300 of the two bets.
  standin::Ledger ledger = standin.ledger();
  ledger.balance = 1000;  // the bets come to 1,300 yen
  standin.restore(ledger);
  EXPECT_FALSE(BuyTrioPendingBets(tab, pending, bought, race));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("IPAT投票のページから「購入限度額を超えました」と回答が来ました。")});
  EXPECT_EQ(pending.count(), 2);
  EXPECT_EQ(tab.pendingGrid.text(3, 5), QStringLiteral("1200"));
  EXPECT_EQ(bought.count(), 0);
  EXPECT_TRUE(standin.votes().isEmpty());
  // The refusal is logged with the service's error text, and nothing moves.
  EXPECT_EQ(todaysLines().last(), QStringLiteral("ERR,ConnectErr :7PAT Err"));

  // Deposits 5000, after which the same pending bets are bought once.
  IPAT_NyuKin(QStringLiteral("5000"));
  EXPECT_TRUE(BuyTrioPendingBets(tab, pending, bought, race));
  ASSERT_EQ(standin.votes().size(), 2);
  ASSERT_EQ(bought.count(), 2);
  // Receipt 0001 shows this is the first purchase the service took.
  EXPECT_EQ(bought.entries[0].label, QStringLiteral("小倉11R 0001"));
  EXPECT_EQ(pending.count(), 0);
}

TEST_F(TrioPurchaseBuyTest, APurchaseRefusedWhileAnotherRunsKeepsThePendingBets) {
  {
    // Holds the exchange guard for the scope, so this purchase is refused. Leaving the block
    // releases it.
    const BettingExchangeGuard other;
    EXPECT_FALSE(BuyTrioPendingBets(tab, pending, bought, race));
  }
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("他の購入または入金を実行中のため、購入できませんでした。")});
  EXPECT_EQ(pending.count(), 2);
  EXPECT_EQ(bought.count(), 0);
  EXPECT_TRUE(standin.seen().isEmpty());
}

TEST_F(TrioPurchaseBuyTest, AnUnknownKindNameStopsTheButtonBeforeTheService) {
  // An unknown kind name in the selected row stops the button before any service call or message,
  // and leaves the list and grid as they were.
  tab.pendingGrid.setText(3, 2, QStringLiteral("馬連"));
  EXPECT_FALSE(BuyTrioPendingBets(tab, pending, bought, race));
  EXPECT_TRUE(standin.seen().isEmpty());
  EXPECT_EQ(pending.count(), 2);
  EXPECT_EQ(tab.pendingGrid.text(2, 3), QStringLiteral("05-12-03"));
  EXPECT_TRUE(messages.shown().isEmpty());
}
