// A deposit made by a second process on this program folder, through the stand-in betting
// service this process serves: a deposit whose outcome nobody saw (the process ended while
// the message that it may have been made was shown, or before its answer came) is said
// once at the next start, naming its amount and its date; one whose message was answered
// is not said again; and a start while the deposit is under way leaves it alone.
#include <gtest/gtest.h>

#include <memory>

#include "betting/unfinished_purchases.h"
#include "deposit_fixture.h"
#include "handover/purchase_journal.h"
#include "platform/app_paths.h"
#include "support/qt_printers.h"
#include "support/test_child.h"

using namespace bv;
using namespace bv::test;

namespace {

// The program folder of the depositing process, where it stops ("message" while the message
// that the deposit may have been made is shown; none: it runs to its end), and whether it
// waits there or is killed.
const ChildStop kDepositor{"BV_TEST_DEPOSITOR_FOLDER", "BV_TEST_DEPOSITOR_STOP", "BV_TEST_DEPOSITOR_WAITS"};

const QString kUntold = QStringLiteral(
    "2026/05/10の5000円の入金は、結果をお知らせする前にプログラムが終了しました。\r\n"
    "入金が受け付けられている可能性があります。IPATホームページの入出金履歴で残高をご確認ください。");
const QString kUnanswered = QStringLiteral(
    "2026/05/10の5000円の入金は、結果を受け取る前にプログラムが終了しました。\r\n"
    "入金が受け付けられている可能性があります。IPATホームページの入出金履歴で残高をご確認ください。");

class DepositProcess : public DepositFixture {
 protected:
  // A depositing process on this program folder, started.
  std::unique_ptr<QProcess> startDepositor(const QString& stop, bool waits) {
    return StartStoppingChild(QStringLiteral("DepositProcess.DepositingProcess"), kDepositor, home.path(), stop, waits);
  }
  // A start of the program: what it says.
  QStringList start() {
    messages.clear();
    ReportUnfinishedPurchases();
    return messages.texts();
  }
};

// The depositing process's messages: its stop at the message that the deposit may have been
// made when told so, every message answered.
class DepositorMessages : public ScriptedMessages {
 public:
  MsgAnswer show(const MessageRequest& request) override {
    if (request.text.contains(kMayHaveDepositedText) && StopsAt(kDepositor, "message")) StopAsTold(kDepositor);
    return ScriptedMessages::show(request);
  }
};

}  // namespace

TEST_F(DepositProcess, DepositingProcess) {
  const QString folder = qEnvironmentVariable(kDepositor.folder);
  if (folder.isEmpty()) GTEST_SKIP() << "the second process of the DepositProcess tests";
  const DepositorMessages answers;
  paths::setAppFolder(folder);
  settings::setStore(std::make_unique<SettingsStore>(folder + QStringLiteral("/settings.ini")));
  BettingExchange::setDefaultTimeoutMs(30000);  // the first process decides when it ends
  IPAT_NyuKin(QStringLiteral("5000"));
}

// The service credits the deposit and its answer is lost. The process is killed while the
// message that it may have been made is shown: the next start says so once, a further start
// nothing. The process answers the message: no start says anything.
TEST_F(DepositProcess, AnUncertainDepositNobodySawIsSaidOnceAtTheNextStart) {
  for (const bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "killed under its message" : "its message answered");
    QFile::remove(journal::path());
    standin.failAt(standin::Step::DepositExec, standin::Fault::TakenThenDropped, 1);
    const long long balance = standin.balance();
    const std::unique_ptr<QProcess> depositor = startDepositor(killed ? "message" : "", false);
    ServeUntilEnded({depositor.get()});
    EXPECT_EQ(depositor->exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit)
        << depositor->readAllStandardOutput().toStdString();
    EXPECT_EQ(standin.balance(), balance + 5000);  // the service took it
    EXPECT_EQ(todaysLines().last(), "NG3,5000");
    EXPECT_EQ(start(), killed ? QStringList{kUntold} : QStringList());
    EXPECT_TRUE(start().isEmpty());
    const QList<DepositRecord> deposits = journal::readContents()->deposits;
    ASSERT_EQ(deposits.size(), 1);
    EXPECT_EQ(deposits[0].outcome, JournalOutcome::MayHaveBought);
    EXPECT_TRUE(journal::readAll().isEmpty());  // no purchase among the records
  }
}

// While the depositing process waits under its message, this process's start leaves the
// deposit alone: nothing said, the journal as it was. Let go on, the depositing process has
// its message answered, and no start says anything.
TEST_F(DepositProcess, AStartWhileTheDepositIsUnderWayLeavesItAlone) {
  standin.failAt(standin::Step::DepositExec, standin::Fault::TakenThenDropped, 1);
  const std::unique_ptr<QProcess> depositor = startDepositor("message", true);
  ASSERT_TRUE(ServeUntilStopped(*depositor)) << depositor->readAllStandardOutput().toStdString();
  const QByteArray journalThen = readBytes(journal::path());
  EXPECT_TRUE(start().isEmpty());
  EXPECT_EQ(readBytes(journal::path()), journalThen);
  LetGoOn(*depositor);
  ServeUntilEnded({depositor.get()});
  EXPECT_EQ(depositor->exitStatus(), QProcess::NormalExit) << depositor->readAllStandardOutput().toStdString();
  EXPECT_TRUE(start().isEmpty());
}

// The process is killed while the execution waits for its answer (the service took the
// deposit): the next start says that the program ended before the result came, once.
TEST_F(DepositProcess, ADepositWhoseProcessEndedBeforeItsAnswerIsSaidOnce) {
  standin.failAt(standin::Step::DepositExec, standin::Fault::Late, 1);
  standin.setLateMs(20000);
  const std::unique_ptr<QProcess> depositor = startDepositor("", false);
  ServeUntilEnded({depositor.get()}, [this] { return !standin.deposits().isEmpty(); });
  EXPECT_EQ(depositor->exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(standin.deposits(), QList<long long>{5000});
  EXPECT_TRUE(todaysLines().isEmpty());  // no line: the deposit never ended
  EXPECT_EQ(start(), QStringList{kUnanswered});
  EXPECT_TRUE(start().isEmpty());
  EXPECT_EQ(journal::readContents()->deposits.value(0).outcome, JournalOutcome::FoundOpen);
}
