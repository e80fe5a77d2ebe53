// A planner's purchase made by a second process on this program folder, through the
// stand-in betting service this process serves: whatever moment that process ends at, and
// whatever another process's start does meanwhile, the day's purchase list counts the
// purchase once at every start after it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <QRegularExpression>

#include "betting/standin_fixture.h"
#include "betting/unfinished_purchases.h"
#include "betting/vote_purchase.h"
#include "handover/purchase_journal.h"
#include "planners/planner_fixture.h"
#include "planners/purchase_orders.h"
#include "platform/app_paths.h"
#include "platform/disk_sync.h"
#include "platform/line_file.h"
#include "racedata/day_store.h"
#include "run/run_tables.h"
#include "support/file_size_limit.h"
#include "support/qt_printers.h"
#include "support/test_child.h"

using namespace bv;
using namespace bv::test;

namespace {

// The program folder of the buying process, where it stops ("message" while the message
// that the votes may have been taken is shown, "outcome" once a confirmed purchase's outcome
// is in the journal, "sending" when the confirmation is about to be sent; none: it runs to
// its end), and whether it waits there or is killed.
const ChildStop kBuyer{"BV_TEST_PLANNER_BUYER_FOLDER", "BV_TEST_PLANNER_BUYER_STOP", "BV_TEST_PLANNER_BUYER_WAITS"};

const QString kDate = QStringLiteral("20260510");

class PlannerPurchaseProcess : public StandinFixture {
 protected:
  PlannerPurchaseProcess() {
    ResetSharedPlannerState();
    race.Sources.purchaseRace = [this] { return chosen; };
    runTables().dayStore.load(kDate);
  }
  ~PlannerPurchaseProcess() override { setPurchaseProbe(nullptr); }

  // The two rows every purchase of these tests buys: 1,000 and 700 yen.
  void showRows() {
    for (auto& l : quinella.Display.Lines) l = AccountLine();
    const QStringList rows[] = {{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}};
    for (size_t i = 0; i < 2; ++i) {
      quinella.Display.Lines[i].Kbn = rows[i][0];
      quinella.Display.Lines[i].Kaime = rows[i][1];
      quinella.Display.Lines[i].Tousi = rows[i][2];
    }
  }

  // A buying process on this program folder, started.
  std::unique_ptr<QProcess> startBuyer(const QString& stop, bool waits) {
    return StartStoppingChild(QStringLiteral("PlannerPurchaseProcess.BuyingProcess"), kBuyer, home.path(), stop, waits);
  }

  // A start of the program: the unfinished purchases looked at, then the day's purchase
  // list read from the day file as a window reads it; the invested total.
  QString start() { return StartAgain(quinella, kDate); }
  QStringList klLines() const {
    QStringList out;
    for (const QString& l : todaysLines())
      if (l.startsWith("KL")) out << l;
    return out;
  }

  PlannerRace race;
  PurchaseRace chosen{true, kDate, "05", "東京", "11R"};
  PlannerModel quinella{QuinellaPlannerConfig(), &race.Sources};
};

void stopAtProbe(PurchasePoint point) {
  if ((StopsAt(kBuyer, "sending") && point == PurchasePoint::ConfirmationAboutToBeSent) ||
      (StopsAt(kBuyer, "outcome") && point == PurchasePoint::OutcomeRecorded))
    StopAsTold(kBuyer);
}

// The buying process's messages: "Yes" to the question, and its stop at the message that
// the votes may have been taken when told so.
class BuyerMessages : public ScriptedMessages {
 public:
  MsgAnswer show(const MessageRequest& request) override {
    if (request.text.contains(kMayHaveBoughtText) && StopsAt(kBuyer, "message")) StopAsTold(kBuyer);
    return ScriptedMessages::show(request);  // the first button: "Yes" to the question
  }
};

}  // namespace

TEST_F(PlannerPurchaseProcess, BuyingProcess) {
  const QString folder = qEnvironmentVariable(kBuyer.folder);
  if (folder.isEmpty()) GTEST_SKIP() << "the second process of the PlannerPurchaseProcess tests";
  const BuyerMessages answers;
  paths::setAppFolder(folder);
  settings::setStore(std::make_unique<SettingsStore>(folder + QStringLiteral("/settings.ini")));
  BettingExchange::setDefaultTimeoutMs(30000);  // the first process decides when it ends
  setPurchaseProbe(stopAtProbe);
  runTables().dayStore.load(kDate);
  runTables().dayStore.RebuildPurchaseList();
  quinella.Setup();
  showRows();
  quinella.ImageClick(0);
}

// Killed while the message that the votes may have been taken is shown (its outcome
// MAYBE written, its lines not), or once its confirmed outcome is written (no "KL" line
// yet): the stand-in took both votes, and each start after counts 1,700 yen once; the
// first start says the message nobody answered. When
// the day file cannot be written at the first start, that start says so, and the next
// one writes the lines.
TEST_F(PlannerPurchaseProcess, AProcessKilledAfterTheOutcomeCountsThePurchaseOnceAtEveryStart) {
  const struct {
    const char* stop;
    bool answerLost;
    bool dayFileFull;  // at the first start
  } cases[] = {
      {"message", true, false},
      {"outcome", false, false},
      {"outcome", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stop) + (c.dayFileFull ? ", the day file full at the first start" : ""));
    QFile::remove(journal::path());
    // Lines of the day before the purchase, more bytes than the journal will hold.
    writeCp932Lines(home.file("Data/20260510.data"), QStringList(20, QString("RA,%1,").arg(QString(40, 'x'))));
    standin.clearFaults();
    if (c.answerLost) standin.failAt(standin::Step::Confirm, standin::Fault::TakenThenDropped, 1);
    const qsizetype votes = standin.votes().size();

    const std::unique_ptr<QProcess> buyer = startBuyer(c.stop, false);
    ServeUntilEnded({buyer.get()});
    EXPECT_EQ(buyer->exitStatus(), QProcess::CrashExit) << buyer->readAllStandardOutput().toStdString();
    ASSERT_EQ(standin.votes().size(), votes + 2);  // the service took 1,000 and 700 yen
    EXPECT_TRUE(klLines().isEmpty());

    messages.clear();
    if (c.dayFileFull) {
      {
        const FileSizeLimit full(QFileInfo(home.file("Data/20260510.data")).size());
        EXPECT_EQ(start(), "0");
      }
      const QList<JournalRecord> records = journal::readAll();
      ASSERT_EQ(records.size(), 1);
      EXPECT_EQ(messages.texts(), QStringList{UnwrittenPurchaseMessage(records[0])});
      EXPECT_EQ(messages.texts()[0],
                "2026/05/10 東京11Rの購入を購入リスト（20260510.data）に書き込めませんでした。次回の起動時にもう一度書き込みます。");
      EXPECT_FALSE(records[0].linesKept);
      messages.clear();
    }
    for (int n = 0; n < 2; ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(start(), "1700");
    }
    const JournalRecord record = journal::readAll().value(0);
    // The message that the votes may have been taken, never answered, is said once.
    EXPECT_EQ(messages.texts(), c.answerLost ? QStringList{UntoldPurchaseMessage(record)} : QStringList{})
        << messages.texts().join('|').toStdString();
    EXPECT_TRUE(record.linesKept);
    const QString receipt = (c.answerLost ? QString("未確認") : QString::number(record.receipt)) + "#" + record.id;
    EXPECT_EQ(klLines(), (QStringList{"KL,馬,03-07,1000,,%1,東京11R,", "KL,馬,05-06,700,,%1,東京11R,"})
                             .replaceInStrings("%1", receipt));
  }
}

// While the buying process is stopped in the middle of its purchase (before the
// confirmation is sent, once its confirmed outcome is written, while the message that the
// votes may have been taken is shown), this process's start leaves the purchase alone:
// nothing said, no line written, the journal as it was. Let go on, the buying process
// books it, and every start after counts it once.
TEST_F(PlannerPurchaseProcess, AStartDuringAPurchaseOfAnotherProcessLeavesItAlone) {
  const struct {
    const char* stop;
    bool answerLost;
  } cases[] = {{"sending", false}, {"outcome", false}, {"message", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stop);
    QFile::remove(journal::path());
    QFile::remove(home.file("Data/20260510.data"));
    standin.clearFaults();
    if (c.answerLost) standin.failAt(standin::Step::Confirm, standin::Fault::TakenThenDropped, 1);

    const std::unique_ptr<QProcess> buyer = startBuyer(c.stop, true);
    ASSERT_TRUE(ServeUntilStopped(*buyer)) << buyer->readAllStandardOutput().toStdString();
    const QByteArray journalThen = readBytes(journal::path());
    messages.clear();
    EXPECT_EQ(start(), "0");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(readBytes(journal::path()), journalThen);
    EXPECT_TRUE(klLines().isEmpty());

    LetGoOn(*buyer);
    ServeUntilEnded({buyer.get()});
    EXPECT_EQ(buyer->exitStatus(), QProcess::NormalExit) << buyer->readAllStandardOutput().toStdString();
    for (int n = 0; n < 2; ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(start(), "1700");
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(klLines().size(), 2);
  }
}

// Two purchases of the same rows whose receipts are no number, each by a process of its
// own: each keeps its lines, told apart by its purchase's id, and a start counts both.
TEST_F(PlannerPurchaseProcess, TwoPurchasesWithReceiptsThatAreNoNumberCountTwice) {
  for (int n = 0; n < 2; ++n) {
    standin.failAt(standin::Step::Confirm, standin::Fault::NonNumericReceipt, 1);
    const std::unique_ptr<QProcess> buyer = startBuyer(QString(), false);
    ServeUntilEnded({buyer.get()});
    EXPECT_EQ(buyer->exitStatus(), QProcess::NormalExit) << buyer->readAllStandardOutput().toStdString();
  }
  ASSERT_EQ(standin.votes().size(), 4);
  messages.clear();
  EXPECT_EQ(start(), "3400");
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 2);
  QStringList expected;
  for (const JournalRecord& r : records)
    expected << "KL,馬,03-07,1000,,0#" + r.id + ",東京11R," << "KL,馬,05-06,700,,0#" + r.id + ",東京11R,";
  EXPECT_EQ(klLines(), expected);
  EXPECT_EQ(quinella.Display.KList[2][7], "0");  // the list shows the receipt as read
}

// A journal line cut short at any byte (a full disk, a power cut) is never taken for the
// line it was cut from, whatever is written after it: a purchase whose SENT line was cut
// never reached the service and is neither reported nor counted; one whose outcome or KEPT
// was cut is the purchase its whole lines say, counted once; and a later purchase written
// after the fragment counts once, at every start.
TEST_F(PlannerPurchaseProcess, ALineCutAtAnyByteIsNeverTakenForTheWholeLine) {
  // What is read, not when it reaches the disk, is at stake here: the flushes are skipped
  // to keep the hundreds of starts quick.
  disk::setSyncCall([](int) { return 0; });
  struct Flushing {
    ~Flushing() { disk::setSyncCall(nullptr); }
  } flushing;
  quinella.Setup();
  showRows();
  messages.answer(MsgAnswer::Yes);
  quinella.ImageClick(0);
  const QList<JournalRecord> bought = journal::readAll();
  ASSERT_EQ(bought.size(), 1);
  ASSERT_TRUE(bought[0].linesKept);
  QList<QByteArray> lines = readBytes(journal::path()).split('\n');  // SENT, DONE, KEPT
  ASSERT_EQ(lines.size(), 4);
  const QStringList pat = todaysLines().filter(QRegularExpression("^PAT,"));
  const QStringList kl = klLines();
  ASSERT_EQ(pat.size(), 1);
  ASSERT_EQ(kl.size(), 2);

  TicketOrderList later;
  FillTicketOrders(later, {{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}}, "4", chosen);
  later.OrderDateKey = kDate;
  later.OrderLabel = PurchaseRaceLabel(chosen);
  later.BuyerName = "RP4200";

  const struct {
    const char* line;
    int index;
    const char* total;
  } cases[] = {{"SENT", 0, "1700"}, {"DONE", 1, "3400"}, {"KEPT", 2, "3400"}};
  for (const auto& c : cases) {
    const QByteArray line = lines[c.index] + '\n';
    QByteArray before;
    for (int i = 0; i < c.index; ++i) before += lines[i] + '\n';
    // The day file as it was when the line was written: the purchase log's line before
    // the outcome, the purchase list's lines before KEPT.
    QStringList day = {QStringLiteral("RA,first,")};
    if (c.index >= 1) day << pat;
    if (c.index >= 2) day << kl;
    for (qsizetype cut = 0; cut < line.size(); ++cut) {
      SCOPED_TRACE(std::string(c.line) + " cut after " + std::to_string(cut) + " bytes");
      {
        QFile file(journal::path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(before + line.left(cut));
      }
      writeCp932Lines(home.file("Data/20260510.data"), day);
      // A later purchase of the same rows, confirmed, its lines left to the start.
      const JournalRecord next = journal::recordOf(later);
      {
        journal::LivePurchase live;
        ASSERT_EQ(journal::recordSent(next, live), journal::SentWrite::Written);
        ASSERT_TRUE(journal::writeOutcome(next.id, JournalOutcome::Bought, 99));
      }
      messages.clear();
      for (int n = 0; n < 2; ++n) EXPECT_EQ(start(), c.total) << n;
      EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
      QStringList ids;
      for (const JournalRecord& r : journal::readAll()) ids << r.id;
      EXPECT_EQ(ids, (c.index == 0 ? QStringList{next.id} : QStringList{bought[0].id, next.id}));
      EXPECT_EQ(klLines().size(), c.index == 0 ? 2 : 4);
    }
  }
}
