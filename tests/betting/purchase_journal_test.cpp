// The purchase journal: what is confirmed is on the disk before the confirmation is sent,
// its outcome after the answer; a journal that cannot be written sends nothing; records
// left without an outcome are reported once at the start.
#include <gtest/gtest.h>

#include <QDir>

#include "betting/unfinished_purchases.h"
#include "betting/vote_purchase.h"
#include "handover/purchase_journal.h"
#include "standin_fixture.h"

using namespace bv;
using bv::standin::Fault;
using bv::standin::Step;

namespace {

class PurchaseJournal : public test::StandinFixture {
 protected:
  PurchaseJournal() {
    orderOne();
    TicketOrderList& o = ticketOrders();
    o.OrderDateKey = QStringLiteral("20260510");
    o.OrderLabel = QStringLiteral("東京11R");
    o.Buyer = PurchaseBuyer::Planner;
    o.BuyerName = QStringLiteral("RP4200");
  }
  ~PurchaseJournal() override { setPurchaseProbe(nullptr); }
};

// What the journal holds, and what the stand-in has seen, when the confirmation is about
// to be sent.
QList<JournalRecord> atConfirmation;
int confirmationsBefore = -1;
const standin::BettingStandin* observed = nullptr;
void look(PurchasePoint point) {
  if (point != PurchasePoint::ConfirmationAboutToBeSent) return;
  atConfirmation = journal::readAll();
  confirmationsBefore = observed->count("/pw_070_i.cgi");
}

}  // namespace

TEST_F(PurchaseJournal, TheRecordIsOnDiskBeforeTheConfirmationAndItsOutcomeAfter) {
  observed = &standin;
  setPurchaseProbe(look);
  standin.setNextReceipt(42);
  BetAutos();
  ASSERT_EQ(purchaseResults().Outcome, VoteOutcome::Bought);
  ASSERT_EQ(atConfirmation.size(), 1);
  EXPECT_EQ(confirmationsBefore, 0);
  const JournalRecord& sent = atConfirmation[0];
  EXPECT_EQ(sent.outcome, JournalOutcome::Open);
  EXPECT_EQ(sent.dateKey, "20260510");
  EXPECT_EQ(sent.venue, "5");
  EXPECT_EQ(sent.race, "11");
  EXPECT_EQ(sent.buyer, PurchaseBuyer::Planner);
  EXPECT_EQ(sent.buyerName, "RP4200");
  EXPECT_EQ(sent.label, "東京11R");
  EXPECT_EQ(sent.stake, 1000);
  ASSERT_EQ(sent.tickets.size(), 1);
  EXPECT_EQ(sent.tickets[0].betType, "3");
  EXPECT_EQ(sent.tickets[0].combination, "1-2");
  EXPECT_EQ(sent.tickets[0].amount, 1000);

  const QList<JournalRecord> after = journal::readAll();
  ASSERT_EQ(after.size(), 1);
  EXPECT_EQ(after[0].outcome, JournalOutcome::Bought);
  EXPECT_EQ(after[0].receipt, 42);
  // The day file's lines are those it always had.
  EXPECT_EQ(todaysLines(), QStringList{"PAT,01=10005B10380001000000000000A&:BUY/42"});
}

TEST_F(PurchaseJournal, EachEndOfTheConfirmationHasItsOutcome) {
  struct Case {
    const char* name;
    std::function<void(standin::BettingStandin&)> fault;
    JournalOutcome outcome;
    VoteOutcome vote;
  };
  const Case cases[] = {
      {"answer lost", [](auto& s) { s.failAt(Step::Confirm, Fault::TakenThenDropped, 1); },
       JournalOutcome::MayHaveBought, VoteOutcome::MayHaveBought},
      {"never reached", [](auto& s) { s.closeAfter(Step::Total); }, JournalOutcome::NotSent,
       VoteOutcome::NotBought},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(journal::path());
    c.fault(standin);
    BetAutos();
    EXPECT_EQ(purchaseResults().Outcome, c.vote);
    const QList<JournalRecord> records = journal::readAll();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].outcome, c.outcome);
  }
}

TEST_F(PurchaseJournal, AJournalThatCannotBeWrittenSendsNoConfirmation) {
  ASSERT_TRUE(QDir().mkpath(journal::path()));  // a folder where the file should be
  for (const bool quiet : {false, true}) {
    runState().autoRunFlag = quiet;
    messages.clear();
    BetAutos();
    EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::NotBought);
    EXPECT_EQ(messages.texts(),
              quiet ? QStringList() : QStringList{"購入記録を書き込めないため、投票を送信しませんでした。"});
    EXPECT_EQ(todaysLines().last(), "ERR,JournalErr :purchase-journal.txtPAT Err");
  }
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
  EXPECT_TRUE(standin.votes().isEmpty());
}

TEST_F(PurchaseJournal, ACutLineAndAnOutcomeWithoutItsRecordArePassedOver) {
  JournalRecord r = journal::recordOf(ticketOrders());
  ASSERT_TRUE(journal::writeSent(r));
  ASSERT_TRUE(journal::writeOutcome(QStringLiteral("no-such-id"), JournalOutcome::Bought, 3));
  QFile file(journal::path());
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("SENT,x,20260510,5,11,runner,東京11R,10");  // a write cut short by a crash
  file.close();
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].id, r.id);
  EXPECT_EQ(records[0].outcome, JournalOutcome::Open);
}

TEST_F(PurchaseJournal, ARecordLeftOpenIsReportedOnceNamingTheRace) {
  ticketOrders().Buyer = PurchaseBuyer::Trio;  // the trio window keeps no KL lines
  const JournalRecord open = journal::recordOf(ticketOrders());
  ASSERT_TRUE(journal::writeSent(open));
  const QList<JournalRecord> found = ReportUnfinishedPurchases();
  ASSERT_EQ(found.size(), 1);
  EXPECT_EQ(messages.texts(),
            QStringList{"2026/05/10 東京11Rの購入は、結果を受け取る前にプログラムが終了しました。\r\n"
                        "投票が受け付けられている可能性があります。IPATの投票履歴をご確認ください。"});
  EXPECT_EQ(journal::readAll()[0].outcome, JournalOutcome::FoundOpen);
  EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());
  EXPECT_EQ(messages.texts().size(), 1);
}
