#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <optional>

#include "betting/unfinished_purchases.h"
#include "betting/vote_purchase.h"
#include "deposit_fixture.h"
#include "handover/purchase_journal.h"
#include "journal_filling.h"
#include "platform/app_paths.h"
#include "support/file_size_limit.h"
#include "support/qt_printers.h"

using namespace bv;
using bv::standin::Fault;
using bv::standin::Step;

namespace {

const QString kRetryLater = QStringLiteral(
    "入金を完了できませんでした。\rインターネット接続状況、現在の時刻等をご確認ください。");
const QString kAccepted = QStringLiteral(
    "5000円の入金を受け付けました\r入金の処理結果はIPATホームページの入出金履歴で確認してください。");

class Deposit : public test::DepositFixture {};

}  // namespace

TEST_F(Deposit, CreditsTheAccountAndRecordsNkInTheNewestDatesFile) {
  runTables().dayStore.load(QStringLiteral("20260510"));
  IPAT_NyuKin(QStringLiteral("5000"));
  EXPECT_EQ(todaysLines(), QStringList{"NK,5000"});
  EXPECT_EQ(runTables().dayStore.lines(), QStringList{"NK,5000"});
  EXPECT_EQ(messages.texts(), QStringList{kAccepted});
  EXPECT_EQ(standin.balance(), 105000);
  EXPECT_EQ(depositPaths(), (QStringList{"/standin-account/menu", "/standin-account/nyukin",
                                         "/standin-account/nyukin", "/standin-account/nyukin"}));
  EXPECT_EQ(CUlsURL(), "standin-account");
  // The PIN went to the execution step only; the copy of the pages does not hold it.
  EXPECT_TRUE(standin.seen().last().request.body.contains("&PASS_WORD=1234&"));
  EXPECT_FALSE(test::readCp932Lines(home.file("test.txt")).join("").contains("12345678"));
}

TEST_F(Deposit, ALineOfTheNewestDateStaysOutOfAnotherLoadedDate) {
  runTables().dayStore.load(QStringLiteral("20260503"));
  IPAT_NyuKin(QStringLiteral("00500"));
  EXPECT_EQ(todaysLines(), QStringList{"NK,500"});
  EXPECT_TRUE(runTables().dayStore.lines().isEmpty());
  EXPECT_EQ(standin.deposits(), QList<long long>{500});
}

TEST_F(Deposit, EachFailingStepRecordsItsLineAndReportsIt) {
  struct Case {
    Step step;
    Fault fault;
    QString line;  // empty: none
    QString message;
    QString quiet;
  };
  const QString pinMessage = QStringLiteral(
      "暗証番号に誤りがあるため、入金を完了できませんでした。\r「設定」内の「通信設定」をご確認ください。");
  const Case cases[] = {
      {Step::Top, Fault::NoAnswer, "NGH,5000",
       "IPATホームページのメニューが開けませんでした。\rインターネット接続状況、現在の時刻等をご確認ください。",
       "IPAT接続エラー　異常終了"},
      {Step::Menu, Fault::MissingWords, "",
       "加入者番号もしくはINET-IDに誤りがあるため、入金を完了できませんでした。\r「設定」内の「通信設定」をご確認ください。",
       "加入者番号もしくはINET-IDエラー　異常終了"},
      {Step::DepositMenu, Fault::MissingWords, "NGM,5000", kRetryLater,
       "インターネット接続：時間エラー　異常終了"},
      {Step::DepositAmount, Fault::Empty, "NG1,5000", kRetryLater, "インターネット接続エラー　異常終了"},
      {Step::DepositConfirm, Fault::Status500, "NG2,5000", kRetryLater, "暗証番号誤作動　異常終了"},
      {Step::DepositExec, Fault::MissingWords, "NG3,5000", pinMessage, "暗証番号誤作動　異常終了"},
  };
  for (const Case& c : cases) {
    for (int mode = 0; mode < 3; ++mode) {  // messages; quiet with the runner shown; quiet, hidden
      SCOPED_TRACE(c.line.toStdString() + " mode " + std::to_string(mode));
      standin.clearFaults();
      standin.failAt(c.step, c.fault);
      messages.clear();
      resetAutoRun();
      autoRun().setup.Check4 = mode > 0;
      autoRun().runner.visible = mode == 1;
      const int before = todaysLines().size();
      IPAT_NyuKin(QStringLiteral("5000"));
      const QStringList lines = todaysLines().mid(before);
      EXPECT_EQ(lines, c.line.isEmpty() ? QStringList() : QStringList{c.line});
      EXPECT_EQ(messages.texts(), mode == 0 ? QStringList{c.message} : QStringList());
      EXPECT_EQ(autoRun().runner.NKLabel, mode == 1 ? c.quiet : QStringLiteral("未処理"));
    }
  }
  EXPECT_EQ(standin.balance(), 100000);
}

TEST_F(Deposit, AnExecutionWhoseAnswerIsLostMayHaveBeenMade) {
  const QString mayHave = QStringLiteral(
      "IPATから入金の結果が届きませんでした。\r入金が受け付けられている可能性があります。"
      "IPATホームページの入出金履歴で残高をご確認ください。");
  // The service credits the deposit, then its answer is lost on the way.
  for (const Fault fault : {Fault::TakenThenDropped, Fault::TakenThenReset, Fault::Late,
                            Fault::TakenThenCut, Fault::TakenUndecodable, Fault::Status500}) {
    for (const bool quiet : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(fault)) + (quiet ? " quiet" : ""));
      standin.clearFaults();
      standin.failAt(Step::DepositExec, fault, 1);
      messages.clear();
      resetAutoRun();
      autoRun().setup.Check4 = quiet;
      autoRun().runner.visible = quiet;
      const long long balance = standin.balance();
      const qsizetype seen = standin.seen().size();
      IPAT_NyuKin(QStringLiteral("2000"));
      EXPECT_EQ(standin.balance(), balance + 2000);  // credited once
      EXPECT_EQ(standin.seen().size(), seen + 6);     // top, vote menu, four deposit steps
      EXPECT_EQ(standin.seen().last().request.body.count("COMMAND=EXEC"), 1);
      EXPECT_EQ(todaysLines().last(), "NG3,2000");
      EXPECT_EQ(messages.texts(), quiet ? QStringList() : QStringList{mayHave});
      EXPECT_EQ(autoRun().runner.NKLabel, quiet ? QStringLiteral("入金結果不明　残高要確認") : QStringLiteral("未処理"));
    }
  }
  EXPECT_EQ(CountDepositLines(QStringLiteral("20260510")), 0);  // none of them counts as made
}

// The execution is in the journal, on the disk, before it is sent, and its outcome after
// the answer: accepted DEPOSITED, a wrong PIN REFUSED, a lost answer MAYBE, marked to be told
// while its message is shown and told once it is answered (in the quiet deposit, whose
// status text is no box, left to be told at the next start). A deposit that ends before its
// execution leaves no record. No start says anything of the others.
TEST_F(Deposit, TheExecutionIsInTheJournalBeforeItIsSentAndItsOutcomeAfter) {
  struct Case {
    const char* name;
    std::optional<std::pair<Step, Fault>> fault;
    bool quiet;
    std::optional<JournalOutcome> outcome;  // none: no record
    const char* marks;                      // the TELL and TOLD lines written
    bool saidAtStart = false;
  };
  const Case cases[] = {
      {"accepted", std::nullopt, false, JournalOutcome::Deposited, ""},
      {"a wrong PIN", std::pair{Step::DepositExec, Fault::MissingWords}, false, JournalOutcome::Refused, ""},
      {"answer lost", std::pair{Step::DepositExec, Fault::TakenThenDropped}, false, JournalOutcome::MayHaveBought,
       "TELL TOLD"},
      {"answer lost, quiet", std::pair{Step::DepositExec, Fault::TakenThenDropped}, true,
       JournalOutcome::MayHaveBought, "TELL", true},
      {"the confirmation failed", std::pair{Step::DepositConfirm, Fault::Status500}, false, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(journal::path());
    standin.clearFaults();
    if (c.fault) standin.failAt(c.fault->first, c.fault->second, 1);
    resetAutoRun();
    autoRun().setup.Check4 = c.quiet;
    autoRun().runner.visible = c.quiet;
    std::optional<QList<DepositRecord>> whenCredited;
    standin.setKeeper([&whenCredited](const standin::Ledger&) {
      whenCredited = journal::readContents()->deposits;
      return true;
    });
    IPAT_NyuKin(QStringLiteral("5000"));
    standin.setKeeper(nullptr);
    const QList<DepositRecord> deposits = journal::readContents()->deposits;
    if (!c.outcome) {
      EXPECT_TRUE(deposits.isEmpty());
      EXPECT_FALSE(QFile::exists(journal::path()));
      continue;
    }
    if (whenCredited) {
      ASSERT_EQ(whenCredited->size(), 1);
      EXPECT_EQ(whenCredited->value(0).outcome, JournalOutcome::Open);
    }
    ASSERT_EQ(deposits.size(), 1);
    EXPECT_EQ(deposits[0].dateKey, "20260510");
    EXPECT_EQ(deposits[0].amount, "5000");
    EXPECT_EQ(deposits[0].outcome, *c.outcome);
    EXPECT_EQ(deposits[0].untold, c.saidAtStart);
    QStringList marks;
    for (const QByteArray& line : test::readBytes(journal::path()).split('\n'))
      if (line.startsWith("TELL,") || line.startsWith("TOLD,")) marks << QString::fromLatin1(line.left(4));
    EXPECT_EQ(marks.join(' '), c.marks);
    messages.clear();
    ReportUnfinishedPurchases();
    EXPECT_EQ(messages.texts(), c.saidAtStart ? QStringList{UntoldDepositMessage(deposits[0])} : QStringList());
  }
}

// The automatic deposit reports by the runner's status text at most, which is no box: one
// whose answer was lost, the money maybe taken, is said once at the next start, naming its
// date and amount, whether or not the runner's window showed the status; a further start
// says nothing.
TEST_F(Deposit, AnAutomaticDepositWhoseAnswerIsLostIsSaidOnceAtTheNextStart) {
  for (const bool runnerShown : {false, true}) {
    SCOPED_TRACE(runnerShown ? "the runner shown" : "the runner hidden");
    QFile::remove(journal::path());
    standin.clearFaults();
    standin.failAt(Step::DepositExec, Fault::TakenThenDropped, 1);
    messages.clear();
    resetAutoRun();
    autoRun().setup.Check4 = true;
    autoRun().runner.visible = runnerShown;
    const long long balance = standin.balance();
    IPAT_NyuKin(QStringLiteral("5000"));
    EXPECT_EQ(standin.balance(), balance + 5000);
    EXPECT_TRUE(messages.texts().isEmpty());

    ReportUnfinishedPurchases();  // the next start
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("2026/05/10の5000円の入金は、")))
        << messages.texts()[0].toStdString();
    EXPECT_TRUE(messages.texts()[0].contains(kMayHaveDepositedText));
    messages.clear();
    ReportUnfinishedPurchases();  // a further start
    EXPECT_TRUE(messages.texts().isEmpty());
  }
}

// The service takes a deposit and the journal cannot take its outcome (its disk full after
// the DEPOSIT line, or a folder in its place): the user is told at once, in the same report
// (quietly, the runner's status), that the outcome could not be recorded; the next start
// records it deposited and says that the outcome is not in the journal and that the service
// took the amount, never that it may have (nor that the program ended before the answer),
// and says it once. Nothing is sent again.
TEST_F(Deposit, AnOutcomeTheJournalCannotTakeIsSaidAtOnceAndOnceAtTheNextStart) {
  const QString unwritten = QStringLiteral("結果を購入記録（purchase-journal.txt）に書き込めませんでした。");
  for (const auto kind : {test::JournalBreak::Kind::DiskFull, test::JournalBreak::Kind::FolderInPlace}) {
    for (const bool quiet : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + (quiet ? " quiet" : ""));
      QFile::remove(journal::path());
      QFile::remove(home.file("purchase-journal-unwritten.txt"));
      if (kind == test::JournalBreak::Kind::DiskFull) test::FillJournal();
      messages.clear();
      resetAutoRun();
      autoRun().setup.Check4 = quiet;
      autoRun().runner.visible = quiet;
      const qsizetype deposits = standin.deposits().size();
      {
        test::JournalBreak broken(kind);
        standin.setKeeper([&broken](const standin::Ledger&) {
          broken.now();
          return true;
        });
        IPAT_NyuKin(QStringLiteral("5000"));
        standin.setKeeper({});
      }
      EXPECT_EQ(standin.deposits().size(), deposits + 1);
      EXPECT_EQ(todaysLines().last(), "NK,5000");
      EXPECT_EQ(messages.texts(), quiet ? QStringList() : QStringList{kAccepted + QStringLiteral("\r入金の") + unwritten});
      if (quiet) {
        // The status keeps the service's answer; the runner's log names the unwritten outcome.
        EXPECT_EQ(autoRun().runner.NKLabel, QStringLiteral("5000円入金依頼 正常終了"));
        ASSERT_FALSE(autoRun().runner.log.isEmpty());
        EXPECT_TRUE(autoRun().runner.log.last().endsWith(QStringLiteral(" 入金: 結果を記録できませんでした：入金の") + unwritten))
            << autoRun().runner.log.last().toStdString();
      } else {
        EXPECT_TRUE(autoRun().runner.log.isEmpty()) << autoRun().runner.log.join('|').toStdString();
      }

      messages.clear();
      ReportUnfinishedPurchases();  // the next start
      EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("2026/05/10の5000円の入金は、") + unwritten +
                                              QStringLiteral("\r\nIPATは5000円の入金を受け付けました。")});
      EXPECT_EQ(journal::readContents()->deposits.value(0).outcome, JournalOutcome::Deposited);
      messages.clear();
      ReportUnfinishedPurchases();  // a further start
      EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
      EXPECT_EQ(standin.deposits().size(), deposits + 1);
    }
  }
}

// The service refuses a deposit (a wrong PIN) and the journal cannot take the outcome (its
// disk full once the DEPOSIT line is written, or a folder in its place): the user is told at
// once (quietly, no box); the next start records it refused and says once that its outcome
// was not in the journal and that nothing was deposited, never that it may have been.
TEST_F(Deposit, ARefusalTheJournalCannotTakeIsRecordedRefusedAtTheNextStart) {
  const QString unwritten = QStringLiteral("結果を購入記録（purchase-journal.txt）に書き込めませんでした。");
  for (const auto kind : {test::JournalBreak::Kind::DiskFull, test::JournalBreak::Kind::FolderInPlace}) {
    for (const bool quiet : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + (quiet ? " quiet" : ""));
      QFile::remove(journal::path());
      QFile::remove(home.file("purchase-journal-unwritten.txt"));
      if (kind == test::JournalBreak::Kind::DiskFull) test::FillJournal();
      messages.clear();
      resetAutoRun();
      autoRun().setup.Check4 = quiet;
      autoRun().runner.visible = quiet;
      const long long balance = standin.balance();
      standin.failAt(Step::DepositExec, Fault::MissingWords, 1);
      {
        test::JournalBreak broken(kind);
        standin.setOnStep([&broken](Step step) {
          if (step == Step::DepositExec) broken.now();
        });
        IPAT_NyuKin(QStringLiteral("5000"));
        standin.setOnStep({});
      }
      EXPECT_EQ(standin.balance(), balance);
      EXPECT_EQ(todaysLines().last(), "NG3,5000");
      if (quiet) {
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
      } else {
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts()[0].endsWith(QStringLiteral("\r入金の") + unwritten)) << messages.texts()[0].toStdString();
      }

      messages.clear();
      ReportUnfinishedPurchases();  // the next start
      EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("2026/05/10の5000円の入金は、") + unwritten +
                                              QStringLiteral("\r\n暗証番号に誤りがあるため、入金はされていません。")});
      EXPECT_EQ(journal::readContents()->deposits.value(0).outcome, JournalOutcome::Refused);
      messages.clear();
      ReportUnfinishedPurchases();  // a further start
      EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    }
  }
}

namespace {

// The lock file of the purchase journal locked whole by another open of it, as another
// process holding every record's lock would, while it lives.
class JournalLocksHeld {
 public:
  JournalLocksHeld()
      : fd_(::open(QFile::encodeName(QDir(paths::appFolder()).filePath(QStringLiteral("purchase-journal.lock"))),
                   O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &lock) == 0;
  }
  ~JournalLocksHeld() {
    if (fd_ >= 0) ::close(fd_);
  }
  JournalLocksHeld(const JournalLocksHeld&) = delete;
  JournalLocksHeld& operator=(const JournalLocksHeld&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

}  // namespace

// A deposit whose execution cannot be recorded (the disk full, a folder where the journal
// should be, the record's lock held elsewhere) does not send it: no money moves, the user is
// told why (quietly, the runner's status), its attempt ends at the execution step, and no
// start says anything of it.
TEST_F(Deposit, AnExecutionThatCannotBeRecordedIsNotSent) {
  const QString unrecorded = QStringLiteral("購入記録を書き込めないため、入金を送信しませんでした。");
  enum class Block { DiskFull, FolderInPlace, LockHeld };
  for (const Block block : {Block::DiskFull, Block::FolderInPlace, Block::LockHeld}) {
    for (const bool quiet : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(block)) + (quiet ? " quiet" : ""));
      QDir(journal::path()).removeRecursively();
      QFile::remove(journal::path());
      messages.clear();
      resetAutoRun();
      autoRun().setup.Check4 = quiet;
      autoRun().runner.visible = quiet;
      const qint64 size = block == Block::DiskFull ? test::FillJournal() : 0;
      if (block == Block::FolderInPlace) {
        ASSERT_TRUE(QDir().mkpath(journal::path()));
      }
      {
        std::optional<test::FileSizeLimit> full;
        if (block == Block::DiskFull) full.emplace(size);
        std::optional<JournalLocksHeld> locks;
        if (block == Block::LockHeld) {
          ASSERT_TRUE(locks.emplace().held());
        }
        IPAT_NyuKin(QStringLiteral("5000"));
      }
      EXPECT_EQ(standin.balance(), 100000);
      for (const auto& seen : standin.seen()) EXPECT_FALSE(seen.request.body.contains("COMMAND=EXEC"));
      EXPECT_EQ(todaysLines().last(), "NG3,5000");
      EXPECT_EQ(messages.texts(), quiet ? QStringList() : QStringList{unrecorded});
      EXPECT_EQ(autoRun().runner.NKLabel, quiet ? QStringLiteral("購入記録エラー　異常終了") : QStringLiteral("未処理"));
      if (block == Block::FolderInPlace) continue;  // the start says that the journal cannot be read
      messages.clear();
      ReportUnfinishedPurchases();
      EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    }
  }
  EXPECT_TRUE(standin.deposits().isEmpty());
}

TEST_F(Deposit, NoSessionWritesNg0AndAWrongPinNg3) {
  setConfig("BettingDepositHost", "http://127.0.0.1:1");
  IPAT_NyuKin(QStringLiteral("5000"));
  EXPECT_EQ(todaysLines(), QStringList{"NG0,5000"});
  EXPECT_TRUE(standin.seen().isEmpty());

  pointAt(standin, home.file("standin.pem"));
  secrets::store().write("IPAT5", "9999");
  IPAT_NyuKin(QStringLiteral("5000"));
  EXPECT_EQ(todaysLines().last(), "NG3,5000");
  EXPECT_EQ(standin.balance(), 100000);
}

TEST_F(Deposit, AnAmountThatIsNotPlainDigitsFailsBeforeAnyRequest) {
  for (const QString& amount : {QStringLiteral("5000&x=y"), QStringLiteral("0"), QString(),
                                QStringLiteral("５０００"), QStringLiteral("-5")}) {
    messages.clear();
    IPAT_NyuKin(amount);
    EXPECT_EQ(todaysLines().last(), "NG1,0");
    EXPECT_EQ(messages.texts(), QStringList{kRetryLater});
  }
  EXPECT_TRUE(standin.seen().isEmpty());
}

TEST_F(Deposit, TheSitePathIsFoundOnceAndKeptForTheRun) {
  IPAT_NyuKin(QStringLiteral("5000"));
  standin.setDepositLinkPath(QString());  // the link is gone; the path found stays
  IPAT_NyuKin(QStringLiteral("1000"));
  EXPECT_EQ(depositPaths().last(), "/standin-account/nyukin");
  EXPECT_EQ(standin.deposits(), (QList<long long>{5000, 1000}));
}

TEST_F(Deposit, WithoutALinkOrWithAHostileOneTheDefaultPathServes) {
  for (const QString& link : {QString(), QStringLiteral(".."), QStringLiteral("x?next=/evil")}) {
    CUlsURL().clear();
    standin.setDepositLinkPath(link);
    IPAT_NyuKin(QStringLiteral("5000"));
    EXPECT_EQ(CUlsURL(), "jraaccount2033");
    EXPECT_EQ(depositPaths().last(), "/jraaccount2033/nyukin");
    EXPECT_EQ(todaysLines().last(), "NK,5000");
  }
}

TEST_F(Deposit, TheSitePathIsTakenOnlyWhenItIsAPlainName) {
  const QUrl host("https://bank.example:8443");
  const struct {
    QString page;
    QString path;
  } cases[] = {
      {"<a href=\"https://bank.example:8443/acct-2_x.y/menu\">", "acct-2_x.y"},
      {"<a href=\"HTTPS://BANK.EXAMPLE:8443/Acct/menu\">", "Acct"},
      {"<a href=\"https://bank.example:8443/../menu\">", "jraaccount2033"},
      {"<a href=\"https://bank.example:8443/%2e%2e/menu\">", "jraaccount2033"},
      {"<a href=\"https://bank.example:8443/a?b=c\">", "jraaccount2033"},
      {"<a href=\"https://bank.example:8443/\">", "jraaccount2033"},
      {"<a href=\"https://bank.example/acct/menu\">", "jraaccount2033"},  // another port
      {"<a href=\"https://elsewhere:8443/acct/menu\">", "jraaccount2033"},
      {"no link", "jraaccount2033"},
  };
  for (const auto& c : cases) {
    CUlsURL().clear();
    EXPECT_EQ(GetDepositSitePath(c.page, host), c.path) << c.page.toStdString();
  }
  EXPECT_EQ(GetDepositSitePath("<a href=\"https://bank.example:8443/other/\">", host),
            "jraaccount2033");  // kept for the run
}

TEST_F(Deposit, ASecondDepositOrPurchaseMeanwhileIsRefused) {
  standin.setLog([&](const QString& line) {
    if (!line.startsWith("deposit POST /standin-account/menu")) return;
    IPAT_NyuKin(QStringLiteral("1000"));  // the dialog or the runner meanwhile
    orderOne();
    BetAutos();
  });
  IPAT_NyuKin(QStringLiteral("5000"));
  EXPECT_EQ(todaysLines(), QStringList{"NK,5000"});
  EXPECT_EQ(standin.deposits(), QList<long long>{5000});
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
}

TEST_F(Deposit, CountsTheDepositLinesOfADay) {
  EXPECT_EQ(CountDepositLines("20260510"), 0);
  test::writeCp932Lines(home.file("Data/20260510.data"),
                        {"NK,5000", "NG1,300", "RA,x", "x,NK,1", "NK,100"});
  EXPECT_EQ(CountDepositLines("20260510"), 3);
  EXPECT_EQ(DepositCountText(0), "I-PAT入金処理  本日初回");
  EXPECT_EQ(DepositCountText(3), "I-PAT入金処理  本日3回入金済み");
}
