// The purchase journal: what is confirmed is on the disk before the confirmation is sent,
// its outcome after the answer; a journal that cannot be written sends nothing; records
// left without an outcome, and uncertain outcomes that nobody saw, are reported once at the
// start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include "betting/unfinished_purchases.h"
#include "betting/vote_purchase.h"
#include "handover/purchase_journal.h"
#include "journal_filling.h"
#include "standin_fixture.h"
#include "support/file_size_limit.h"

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

TEST_F(PurchaseJournal, AJournalThatCannotBeReadOrWrittenSendsNoConfirmation) {
  struct Case {
    const char* name;
    bool full;  // the disk is full (else a folder stands where the file should be)
    const char* message;
    const char* errLine;
  };
  const Case cases[] = {
      {"a folder in the file's place", false, "購入記録を読み込めないため、投票を送信しませんでした。",
       "ERR,JournalReadErr :purchase-journal.txtPAT Err"},
      {"the disk full", true, "購入記録を書き込めないため、投票を送信しませんでした。",
       "ERR,JournalErr :purchase-journal.txtPAT Err"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(journal::path()).removeRecursively();
    QFile::remove(journal::path());
    const qint64 size = c.full ? test::FillJournal() : 0;
    if (!c.full) {
      ASSERT_TRUE(QDir().mkpath(journal::path()));
    }
    for (const bool quiet : {false, true}) {
      runState().autoRunFlag = quiet;
      messages.clear();
      {
        std::optional<test::FileSizeLimit> full;
        if (c.full) full.emplace(size);
        BetAutos();
      }
      EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::NotSent);  // never booked as a purchase
      EXPECT_EQ(purchaseResults().Report, QString::fromUtf8(c.message));
      EXPECT_EQ(messages.texts(), quiet ? QStringList() : QStringList{QString::fromUtf8(c.message)});
      EXPECT_EQ(todaysLines().last(), c.errLine);
    }
  }
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
  EXPECT_TRUE(standin.votes().isEmpty());
}

// The service takes a confirmation whose answer is then lost, and the journal cannot take
// its outcome (its disk full after the SENT line, or a folder in its place): the message
// says at once that the outcome could not be recorded; the next start says that the outcome
// is not in the journal, not that the program ended before the answer, and says it once.
// Nothing is sent again.
TEST_F(PurchaseJournal, AnOutcomeTheJournalCannotTakeIsSaidAtOnceAndOnceAtTheNextStart) {
  const QString unwritten = QStringLiteral("結果を購入記録（purchase-journal.txt）に書き込めませんでした。");
  for (const auto kind : {test::JournalBreak::Kind::DiskFull, test::JournalBreak::Kind::FolderInPlace}) {
    SCOPED_TRACE(static_cast<int>(kind));
    QFile::remove(journal::path());
    QFile::remove(home.file("purchase-journal-unwritten.txt"));
    if (kind == test::JournalBreak::Kind::DiskFull) test::FillJournal();
    messages.clear();
    const int confirmations = standin.count("/pw_070_i.cgi");
    standin.failAt(Step::Confirm, Fault::TakenThenDropped, 1);
    {
      test::JournalBreak broken(kind);
      standin.setKeeper([&broken](const standin::Ledger&) {
        broken.now();
        return true;
      });
      BetAutos();
      standin.setKeeper({});
    }
    EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::MayHaveBought);
    const QString atOnce = ConnectErrMessage(6) + QStringLiteral("\r\n") + kMayHaveBoughtText + QStringLiteral("\r\n") + unwritten;
    EXPECT_EQ(messages.texts(), QStringList{atOnce});
    EXPECT_EQ(purchaseResults().Report, atOnce);

    messages.clear();
    EXPECT_EQ(ReportUnfinishedPurchases().size(), 1);  // the next start
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("2026/05/10 東京11Rの購入は、") + unwritten +
                                            QStringLiteral("\r\n") + kMayHaveBoughtText});
    messages.clear();
    EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());  // a further start
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);
  }
}

// The service answers and the journal cannot take the outcome (its disk full, or a folder in
// its place, once the SENT line is written): the file beside the journal keeps the answer,
// and the next start records it as it was, saying once that it was not in the journal: a
// refusal and a request that never reached the service as bought nothing, a purchase bought
// (its purchase log line lost too) as bought with its receipt, silently. Only a line that
// keeps no answer (as earlier versions wrote it, or one naming no answer) is said as a
// purchase that may have been made; a record with its outcome in the journal reads as that.
TEST_F(PurchaseJournal, AnAnswerTheJournalCannotTakeIsRecordedAsItWasAtTheNextStart) {
  ticketOrders().Buyer = PurchaseBuyer::Trio;  // the trio window keeps no KL lines
  const QString unwritten = QStringLiteral("2026/05/10 東京11Rの購入は、結果を購入記録（purchase-journal.txt）に書き込めませんでした。\r\n");
  const QString unwrittenFile = home.file("purchase-journal-unwritten.txt");
  enum class Way { Refused, Bought, LineWithoutAnswer, LineNamingNoAnswer, OutcomeInTheJournal, NeverReached };
  const struct {
    const char* name;
    Way way;
    test::JournalBreak::Kind kind;
    VoteOutcome vote;        // told at once (the lines' cases buy nothing)
    JournalOutcome outcome;  // recorded at the next start
    int receipt;
    QString said;            // at the next start
    bool mayHaveBought;      // among the records found open
  } cases[] = {
      {"refused, the disk full", Way::Refused, test::JournalBreak::Kind::DiskFull, VoteOutcome::OverLimit,
       JournalOutcome::Refused, 0, unwritten + ConnectErrMessage(7) + QStringLiteral("購入はされていません。"), false},
      {"refused, a folder in its place", Way::Refused, test::JournalBreak::Kind::FolderInPlace, VoteOutcome::OverLimit,
       JournalOutcome::Refused, 0, unwritten + ConnectErrMessage(7) + QStringLiteral("購入はされていません。"), false},
      {"bought, its purchase log line lost", Way::Bought, test::JournalBreak::Kind::DiskFull,
       VoteOutcome::BoughtUnrecorded, JournalOutcome::Bought, 42, QString(), false},
      {"a line of an earlier version", Way::LineWithoutAnswer, test::JournalBreak::Kind::DiskFull, VoteOutcome::Bought,
       JournalOutcome::FoundOpen, 0, unwritten + kMayHaveBoughtText, true},
      {"a line naming no answer", Way::LineNamingNoAnswer, test::JournalBreak::Kind::DiskFull, VoteOutcome::Bought,
       JournalOutcome::FoundOpen, 0, unwritten + kMayHaveBoughtText, true},
      {"its outcome in the journal", Way::OutcomeInTheJournal, test::JournalBreak::Kind::DiskFull, VoteOutcome::Bought,
       JournalOutcome::Bought, 5, QString(), false},
      // Last: the stand-in's vote site stays closed.
      {"never reached the service", Way::NeverReached, test::JournalBreak::Kind::DiskFull, VoteOutcome::NotBought,
       JournalOutcome::NotSent, 0, unwritten + QStringLiteral("投票はIPATに届かなかったため、購入はされていません。"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(journal::path());
    QFile::remove(unwrittenFile);
    // The day's lines, more bytes than the journal holds once its SENT line is written: the
    // disk full at the journal's size takes no purchase log line either.
    test::writeCp932Lines(home.file("Data/20260510.data"), QStringList(20, QString("RA,%1,").arg(QString(40, 'x'))));
    standin::Ledger ledger = standin.ledger();
    ledger.balance = c.way == Way::Refused ? 500 : 100000;
    standin.restore(ledger);
    messages.clear();
    if (c.way == Way::Refused || c.way == Way::Bought || c.way == Way::NeverReached) {
      if (c.way == Way::Bought) standin.setNextReceipt(42);
      if (c.way == Way::NeverReached) standin.closeAfter(Step::Total);
      const int confirmations = standin.count("/pw_070_i.cgi");
      {
        test::JournalBreak broken(c.kind);
        broken.whenSent();
        BetAutos();
      }
      EXPECT_EQ(purchaseResults().Outcome, c.vote);
      EXPECT_TRUE(purchaseResults().Report.contains(QStringLiteral("購入記録（purchase-journal.txt）")))
          << purchaseResults().Report.toStdString();
      EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + (c.way == Way::NeverReached ? 0 : 1));
    } else {
      JournalRecord r = journal::recordOf(ticketOrders());
      // The lines written by hand are an earlier version's, of a record it made (its id
      // without the mark that its lines carry their checks).
      if (c.way != Way::OutcomeInTheJournal) r.id.replace(QStringLiteral("-C-"), QStringLiteral("-"));
      ASSERT_TRUE(journal::writeSent(r));
      if (c.way == Way::OutcomeInTheJournal) {
        ASSERT_TRUE(journal::writeOutcome(r.id, JournalOutcome::Bought, 5));
        test::KeepAnswerBesideTheJournal(r.id, JournalOutcome::Refused);
      } else {
        QFile file(unwrittenFile);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("UNWRITTEN," + r.id.toUtf8() + (c.way == Way::LineWithoutAnswer ? "," : ",UNKNOWN,0,") + "\n");
      }
    }
    ASSERT_EQ(journal::readAll().size(), 1);
    EXPECT_EQ(journal::readAll()[0].outcome == JournalOutcome::Open, c.way != Way::OutcomeInTheJournal);
    // Before the next start records it, the runner and the journal's lock already read the
    // record as the service answered it.
    EXPECT_EQ(journal::readAll()[0].mayCount(), OutcomeMayCount(c.outcome));
    EXPECT_EQ(journal::readAll()[0].uncertain(), c.mayHaveBought);

    messages.clear();
    EXPECT_EQ(ReportUnfinishedPurchases().size(), c.mayHaveBought ? 1 : 0);  // the next start
    EXPECT_EQ(messages.texts(), c.said.isEmpty() ? QStringList() : QStringList{c.said});
    const QList<JournalRecord> records = journal::readAll();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].outcome, c.outcome);
    EXPECT_EQ(records[0].receipt, c.receipt);
    messages.clear();
    EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());  // a further start
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(journal::readAll()[0].outcome, c.outcome);
  }
}

TEST_F(PurchaseJournal, AJournalThatCannotBeReadIsSaidOnceAtTheStart) {
  ASSERT_TRUE(QDir().mkpath(journal::path()));
  EXPECT_FALSE(journal::read().has_value());
  EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());
  EXPECT_EQ(messages.texts(), QStringList{UnreadableJournalMessage()});
}

TEST_F(PurchaseJournal, ARecordAfterAWriteCutShortIsReadBack) {
  // An earlier writer appended records onto fragments of its own.
  test::AppendRawToJournal(
      "SENT,x,2026SENT,old,20260510,5,11,runner,東京11R,1000,3:1-2:1000,\nDONE,y,BOUDONE,old,MAYBE,0,\n");
  // And records with their vote string, and KEPT, after fragments, as the versions that wrote
  // them did: each fragment closed by a line end.
  const QByteArray later = "SENT,z,20\nSENT,new,20260510,5,11,trio,東京11R,1000,3:1-2:1000,01=10005B10380001000000000000A&,\n"
                           "DONE,new,MAY\nDONE,new,BOUGHT,4,\nKEPT\nKEPT,new,\n";
  test::AppendRawToJournal(later);
  // Then this version: a full disk stops the SENT line of a purchase after a few bytes, and
  // the outcome of the next one; the space freed, the next lines are written after the
  // fragments.
  const qint64 filled = test::FillJournal();
  {
    const test::FileSizeLimit full(filled + 12);
    EXPECT_FALSE(journal::writeSent(journal::recordOf(ticketOrders())));
  }
  ASSERT_EQ(QFileInfo(journal::path()).size(), filled + 12);  // the fragment stays
  const JournalRecord after = journal::recordOf(ticketOrders());
  ASSERT_TRUE(journal::writeSent(after));
  {
    const test::FileSizeLimit full(QFileInfo(journal::path()).size() + 5);
    EXPECT_FALSE(journal::writeOutcome(after.id, JournalOutcome::Bought, 9));
  }
  ASSERT_TRUE(journal::writeOutcome(after.id, JournalOutcome::Bought, 9));

  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 3);
  EXPECT_EQ(records[0].id, "old");
  EXPECT_EQ(records[0].buyer, PurchaseBuyer::Runner);
  EXPECT_EQ(records[0].stake, 1000);
  EXPECT_EQ(records[0].outcome, JournalOutcome::MayHaveBought);
  EXPECT_TRUE(records[0].voteString.isEmpty());
  EXPECT_EQ(records[1].id, "new");
  EXPECT_EQ(records[1].buyer, PurchaseBuyer::Trio);
  EXPECT_EQ(records[1].voteString, "01=10005B10380001000000000000A&");
  EXPECT_EQ(records[1].outcome, JournalOutcome::Bought);
  EXPECT_EQ(records[1].receipt, 4);
  EXPECT_TRUE(records[1].linesKept);
  EXPECT_EQ(records[2].id, after.id);
  EXPECT_EQ(records[2].outcome, JournalOutcome::Bought);
  EXPECT_EQ(records[2].receipt, 9);

  // A record with its vote string, or a KEPT, written on after bytes on its line is no line that
  // a version wrote: the line is said as changed.
  for (const QByteArray& line :
       {QByteArray("SENT,z,20SENT,new2,20260510,5,11,trio,東京11R,1000,3:1-2:1000,01=10005B10380001000000000000A&,\n"),
        QByteArray("KEPTKEPT,new,\n")}) {
    SCOPED_TRACE(line.toStdString());
    QFile file(journal::path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("SENT,new,20260510,5,11,trio,東京11R,1000,3:1-2:1000,01=10005B10380001000000000000A&,\n" + line);
    file.close();
    EXPECT_FALSE(journal::readContents().has_value());
    const std::optional<journal::DamagedLine> damaged = journal::damagedLine();
    ASSERT_TRUE(damaged.has_value());
    EXPECT_EQ(damaged->line, 2);
    EXPECT_EQ(damaged->kind, journal::DamagedLine::Kind::Changed);
  }
}

TEST_F(PurchaseJournal, EveryFieldReadsBackAsItWasWritten) {
  JournalRecord r = journal::recordOf(ticketOrders());
  r.id = QStringLiteral("a%1 b:c,d%25");
  r.label = QStringLiteral("東京 11R,%3A\r\n");
  r.buyerName = QStringLiteral("my window:1");
  // Sound orders (as every purchase sends), a win's horse padded with a blank.
  r.tickets = {{QStringLiteral("1"), QStringLiteral(" 5"), 600}, {QStringLiteral("3"), QStringLiteral("3-4"), 400}};
  r.voteString = BuildVoteString(journal::ordersOf(r), nullptr);  // the orders' own
  // The lines of a journal written before fields were escaped, then this version's.
  test::AppendRawToJournal("SENT,20260510093000000-1-1,20260510,5,11,planner RP4200,東京11R,1000,3:1-2:1000,\n"
            "DONE,20260510093000000-1-1,BOUGHT,5,\n");
  ASSERT_TRUE(journal::writeSent(r));
  ASSERT_TRUE(journal::writeOutcome(r.id, JournalOutcome::Bought, 7));

  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 2);
  const JournalRecord& back = records[1];
  EXPECT_EQ(back.id, r.id);
  EXPECT_EQ(back.label, r.label);
  EXPECT_EQ(back.buyer, PurchaseBuyer::Planner);
  EXPECT_EQ(back.buyerName, r.buyerName);
  ASSERT_EQ(back.tickets.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(back.tickets[i].betType, r.tickets[i].betType);
    EXPECT_EQ(back.tickets[i].combination, r.tickets[i].combination);
    EXPECT_EQ(back.tickets[i].amount, r.tickets[i].amount);
  }
  EXPECT_EQ(back.voteString, r.voteString);
  EXPECT_EQ(back.outcome, JournalOutcome::Bought);
  EXPECT_EQ(back.receipt, 7);
  const JournalRecord& old = records[0];
  EXPECT_EQ(old.id, "20260510093000000-1-1");
  EXPECT_EQ(old.buyerName, "RP4200");
  EXPECT_EQ(old.label, "東京11R");
  ASSERT_EQ(old.tickets.size(), 1);
  EXPECT_EQ(old.tickets[0].combination, "1-2");
  EXPECT_EQ(old.outcome, JournalOutcome::Bought);
  EXPECT_EQ(old.receipt, 5);
}

TEST_F(PurchaseJournal, ACutLineAndAnOutcomeWithoutItsRecordArePassedOver) {
  JournalRecord r = journal::recordOf(ticketOrders());
  ASSERT_TRUE(journal::writeSent(r));
  // The outcome of a purchase whose SENT line never reached the file.
  ASSERT_TRUE(journal::writeOutcome(QStringLiteral("no-such-id"), JournalOutcome::NotSent));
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

namespace {

// Message boxes answered as ScriptedMessages does; with `ending`, the program's end arrives
// while the message of an uncertain outcome is open (it returns with nobody's answer).
class EndingMessages : public ScriptedMessages {
 public:
  explicit EndingMessages(bool ending) : ending_(ending) {}
  MsgAnswer show(const MessageRequest& request) override {
    if (ending_ && request.text.contains(kMayHaveBoughtText)) runState().programEnding = true;
    return ScriptedMessages::show(request);
  }

 private:
  bool ending_;
};

}  // namespace

TEST_F(PurchaseJournal, AnUncertainOutcomeThatNobodySawIsSaidOnceAtTheNextStart) {
  ticketOrders().Buyer = PurchaseBuyer::Trio;  // the trio window keeps no KL lines
  const QString said =
      "2026/05/10 東京11Rの購入は、結果をお知らせする前にプログラムが終了しました。\r\n"
      "投票が受け付けられている可能性があります。IPATの投票履歴をご確認ください。";
  struct Case {
    const char* name;
    bool endsWhileItsMessageIsOpen;
  };
  for (const Case c : {Case{"its message answered", false}, Case{"the program ended under its message", true}}) {
    SCOPED_TRACE(c.name);
    QFile::remove(journal::path());
    runState().programEnding = false;
    standin.failAt(Step::Confirm, Fault::TakenThenDropped, 1);
    {
      EndingMessages boxes(c.endsWhileItsMessageIsOpen);
      BetAutos();
      EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::MayHaveBought);
      ASSERT_FALSE(boxes.texts().isEmpty());
      EXPECT_TRUE(boxes.texts().last().contains(kMayHaveBoughtText));
    }
    ASSERT_EQ(journal::readAll().size(), 1);
    EXPECT_EQ(journal::readAll()[0].outcome, JournalOutcome::MayHaveBought);  // as it happened
    messages.clear();
    runState().programEnding = false;  // the next start
    EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());
    EXPECT_EQ(messages.texts(), c.endsWhileItsMessageIsOpen ? QStringList{said} : QStringList{});
    ReportUnfinishedPurchases();  // said once
    EXPECT_EQ(messages.texts().size(), c.endsWhileItsMessageIsOpen ? 1 : 0);
    EXPECT_EQ(journal::readAll()[0].outcome, JournalOutcome::MayHaveBought);
  }
}

// A journal of an earlier version holds uncertain outcomes without TELL: their messages were
// shown by the purchase, and the start says nothing of them.
TEST_F(PurchaseJournal, AnOlderUncertainOutcomeIsNotSaidAgain) {
  ticketOrders().Buyer = PurchaseBuyer::Trio;
  const JournalRecord r = journal::recordOf(ticketOrders());
  ASSERT_TRUE(journal::writeSent(r));
  ASSERT_TRUE(journal::writeOutcome(r.id, JournalOutcome::MayHaveBought));
  EXPECT_FALSE(journal::readAll()[0].untold);
  ReportUnfinishedPurchases();
  EXPECT_TRUE(messages.texts().isEmpty());
}
