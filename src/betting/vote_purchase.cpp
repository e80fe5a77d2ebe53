#include "betting/vote_purchase.h"

#include <QFileInfo>

#include "betting/betting_account.h"
#include "betting/betting_exchange_guard.h"
#include "betting/purchase_log.h"
#include "betting/purchase_window.h"
#include "betting/told_outcome.h"
#include "handover/purchase_journal.h"
#include "handover/ticket_orders.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/work_scope.h"
#include "platform/vb_strings.h"
#include "run/run_state.h"

namespace bv {

namespace {

const QString kLimitExceeded = QStringLiteral("購入限度額を超えました");
const QString kUnjournaled =
    QStringLiteral("購入記録を書き込めないため、投票を送信しませんでした。");
const QString kUnreadableJournal =
    QStringLiteral("購入記録を読み込めないため、投票を送信しませんでした。");

const QString kUnsoundOrders = QStringLiteral("投票内容に誤りがあるため購入できませんでした。");

// The outcome codes beyond ConnectErr's 1 .. 7, each with nothing sent: the journal's
// record could not be written; the journal could not be read; the journal holds the race's
// purchase by the runner of another process.
constexpr int kJournalFailed = 8;
constexpr int kJournalUnreadable = 9;
constexpr int kRaceHeld = 10;

PurchaseProbe probe = nullptr;

void reach(PurchasePoint point) {
  if (probe) probe(point);
}

// A purchase refused at once: another purchase or a deposit runs.
void refuseAsBusy(PurchaseResults& results) {
  results.PurchaseResult = 0;
  results.Outcome = VoteOutcome::Busy;
  results.Report = BusyPurchaseReport();
}

bool holds(const QString& page, const QString& words) {
  return page.contains(words, Qt::CaseInsensitive);
}

// The window of one purchase: shown at the start, unloaded on every way out.
class WindowScope {
 public:
  WindowScope() : window_(purchase_window::load()) {
    if (window_) window_->showWindow();
  }
  ~WindowScope() {
    if (window_) window_->unloadWindow();
  }
  void status(const QString& text) const {
    if (window_) window_->setStatus(text);
  }

 private:
  PurchaseWindow* window_;
};

// Whether a message is shown: always, or outside the automatic run (whose runner logs it).
bool shown(bool alwaysShown) { return alwaysShown || !runState().autoRunFlag; }

void report(const QString& text, bool alwaysShown) {
  if (shown(alwaysShown)) messages::show(text);
}

}  // namespace

bool VoteSteps::post(const QString& page, const QString& expected) {
  return ex_.PostToVoteSite(page + QStringLiteral(".cgi"), BuildFormBody(page, in_)) &&
         holds(ex_.PageText(), expected);
}

bool VoteSteps::PostLoginPage() { return post(QStringLiteral("pw_080_i"), QStringLiteral("ログイン")); }

bool VoteSteps::PostVoteMenuPage() {
  if (!ex_.PostToVoteSite(QStringLiteral("pw_020_i.cgi"),
                          BuildFormBody(QStringLiteral("pw_020_i"), in_)))
    return false;
  if (holds(ex_.PageText(), QStringLiteral("投票メニュー"))) return true;
  if (!holds(ex_.PageText(), QStringLiteral("お知らせ"))) return false;
  in_.page = ex_.page();
  return ex_.PostToVoteSite(QStringLiteral("pw_020_i.cgi"),
                            BuildFormBody(QStringLiteral("pw_020_i2"), in_)) &&
         holds(ex_.PageText(), QStringLiteral("投票"));
}

bool VoteSteps::PostVoteInputPage() {
  return post(QStringLiteral("pw_050_i"), QStringLiteral("投票入力"));
}

bool VoteSteps::PostTotalAmountPage() {
  return post(QStringLiteral("pw_060_i"), QStringLiteral("合計金額入"));
}

bool VoteSteps::PostConfirmationPage() {
  in_.time = clock::now().time();
  overLimit_ = false;
  if (!ex_.PostToVoteSite(QStringLiteral("pw_070_i.cgi"),
                          BuildFormBody(QStringLiteral("pw_070_i"), in_)))
    return false;
  const QString& page = ex_.PageText();
  if (!holds(page, QStringLiteral("受付時刻")) || !holds(page, QStringLiteral("受付番号"))) {
    overLimit_ = page.contains(kLimitExceeded);
    return false;
  }
  purchaseResults().ReceiptNumber = ReadReceiptNumber(page);
  return true;
}

int ReadReceiptNumber(const QString& page) {
  const int p = vb::InStr(page.toUpper(), QStringLiteral("受付番号"));
  return p == 0 ? 0 : static_cast<int>(vb::ValInt(vb::Mid(page, p + 5, 4)));
}

QString ConnectErrMessage(int code) {
  switch (code) {
    case 1: return QStringLiteral("インターネットに接続出来ませんでした");
    case 2: return QStringLiteral("JRAのHPを開けませんでした");
    case 3: return QStringLiteral("IPAT投票のページに移動出来ませんでした");
    case 4:
    case 5: return QStringLiteral("IPAT投票のページにデータを送信出来ませんでした");
    case 6: return QStringLiteral("IPAT投票のページから返事が来ませんでした");
    case 7: return QStringLiteral("IPAT投票のページから「購入限度額を超えました」と回答が来ました。");
    default: return QString();
  }
}

void setPurchaseProbe(PurchaseProbe p) { probe = p; }

QString UnfinishedJournalReport(int receipt) {
  return QStringLiteral("購入は受付番号%1で完了しましたが、購入記録（%2）を完了できませんでした。")
      .arg(receipt)
      .arg(QFileInfo(journal::path()).fileName());
}

QString BusyPurchaseReport() {
  return QStringLiteral("他の購入または入金を実行中のため、購入できませんでした。");
}

namespace {

void purchase(journal::LivePurchase& live) {
  PurchaseResults& results = purchaseResults();
  results.PurchaseResult = 0;
  results.Outcome = VoteOutcome::NotBought;
  results.Report.clear();
  results.PurchaseId.clear();
  // A purchase is a new step: none begins once the program's end has been asked for: nothing
  // is sent or told, and the bets stay as before it. One begun goes on to its vote.
  if (!work::mayBegin()) {
    results.Outcome = VoteOutcome::NotSent;
    return;
  }
  // Without login data nothing is sent: the user is told what to enter and where.
  if (const std::optional<QString> missing = MissingLoginData(ReadBettingAccount(), LoginUse::Purchase)) {
    results.Outcome = VoteOutcome::NotSent;
    results.Report = *missing;
    report(*missing, false);
    AppendPurchaseLog(QStringLiteral("LoginErr"));
    return;
  }
  BettingExchangeGuard busy;
  if (!busy.acquired()) {
    refuseAsBusy(results);
    return;
  }
  WindowScope window;
  const TicketOrderList& orders = ticketOrders();
  if (orders.OrderLastIndex < 0) return;

  if (const int unsound = FindUnsoundOrder(orders)) {
    results.Report = kUnsoundOrders;
    report(kUnsoundOrders, false);
    AppendPurchaseLog(QStringLiteral("OrderErr :%1").arg(unsound));
    return;
  }

  window.status(QStringLiteral("投票内容を生成しています。"));
  FormInputs in;
  in.voteString = BuildVoteString(orders, &in.orderTotal);
  in.account = ReadBettingAccount();

  BettingExchange ex([&window](const QString& text) { window.status(text); });
  ex.setSecrets(in.account.values());
  VoteSteps steps(ex, in);
  // A step of up to three tries; the body of each try is built from the latest page. A
  // refused service is not tried again: its refusal stays on the status line.
  auto tries = [&](const std::function<bool()>& step, bool clearBetween) {
    for (int t = 0; t < 3; ++t) {
      in.page = ex.page();
      if (step()) return true;
      if (!ex.refusal().isEmpty()) return false;
      if (clearBetween) window.status(QString());
    }
    return false;
  };

  bool mayHaveBought = false;
  bool overLimit = false;
  const JournalRecord record = journal::recordOf(orders);
  bool journaled = false;
  // The confirmation is sent again only when it cannot have reached the service: a
  // confirmation that arrived may have bought, and a second one would buy again. One
  // answered with the purchase limit's text bought nothing.
  auto confirm = [&] {
    for (int t = 0; t < 3; ++t) {
      in.page = ex.page();
      reach(PurchasePoint::ConfirmationAboutToBeSent);
      if (steps.PostConfirmationPage()) return true;
      if (steps.answeredOverLimit()) {
        overLimit = true;
        return false;
      }
      if (!ex.lastRequestNeverReached()) {
        mayHaveBought = true;
        return false;
      }
      window.status(QString());
    }
    return false;
  };
  // What is sent is on the disk before it is sent. The journal is read and the record
  // written under the journal's lock, so that a process on the same folder cannot send
  // the runner's purchase of the race meanwhile; the lock is let go before sending. The
  // purchase stays held as under way until `live` is let go.
  auto journalSent = [&]() -> int {
    switch (journal::recordSent(record, live)) {
      case journal::SentWrite::Written: break;
      case journal::SentWrite::Unreadable: return kJournalUnreadable;
      case journal::SentWrite::Unwritable: return kJournalFailed;
      case journal::SentWrite::RaceHeld: return kRaceHeld;
    }
    journaled = true;
    results.PurchaseId = record.id;
    return 0;
  };
  auto run = [&]() -> int {
    if (!tries([&] { return ex.OpenBettingSession(); }, true)) return 1;
    if (!tries([&] { return ex.GetTopPage(); }, false)) return 2;
    if (!tries([&] { return steps.PostLoginPage(); }, true)) return 2;
    if (!tries([&] { return steps.PostVoteMenuPage(); }, true)) return 3;
    window.status(QStringLiteral("投票を入力しています。"));
    if (!tries([&] { return steps.PostVoteInputPage(); }, true)) return 4;
    window.status(QStringLiteral("金額を入力しています。"));
    if (!tries([&] { return steps.PostTotalAmountPage(); }, true)) return 5;
    window.status(QStringLiteral("投票確認をしています。"));
    if (const int refused = journalSent()) return refused;
    if (!confirm()) return ex.PageText().contains(kLimitExceeded) ? 7 : 6;
    return 0;
  };
  const int code = run();
  ex.CloseBettingSession();
  if (code == 1 && !ex.refusal().isEmpty()) window.status(ex.refusal());

  if (code == 0) {
    reach(PurchasePoint::ConfirmationAnswered);
    // The PAT line comes before the outcome, so that a confirmed outcome always has its
    // line; an outcome that cannot be written is tried once more, and the PAT line tells
    // the next start that the purchase went through (without it, the file beside the
    // journal that its outcome is not there).
    const bool logged = AppendPurchaseLog(in.voteString);
    const bool outcomeKept = journal::writeAnsweredOutcome(record.id, JournalOutcome::Bought, results.ReceiptNumber);
    reach(PurchasePoint::OutcomeRecorded);
    window.status(QString());
    results.PurchaseResult = -1;
    results.Outcome = VoteOutcome::Bought;
    QStringList unrecorded;
    if (!outcomeKept) unrecorded << UnfinishedJournalReport(results.ReceiptNumber);
    if (!logged)
      unrecorded << QStringLiteral("購入しましたが、購入記録を書き込めませんでした。\r\n") +
                        PurchaseLogLine(in.voteString, results.ReceiptNumber);
    if (!unrecorded.isEmpty()) {
      results.Outcome = VoteOutcome::BoughtUnrecorded;
      results.Report = unrecorded.join(QStringLiteral("\r\n"));
      report(results.Report, false);
    }
    return;
  }
  if (code == kRaceHeld) {
    refuseAsBusy(results);
    return;
  }
  if (code == kJournalFailed || code == kJournalUnreadable) {
    const bool unread = code == kJournalUnreadable;
    results.Outcome = VoteOutcome::NotSent;
    results.Report = unread ? kUnreadableJournal : kUnjournaled;
    report(results.Report, false);
    AppendPurchaseLog((unread ? QStringLiteral("JournalReadErr :") : QStringLiteral("JournalErr :")) +
                      QFileInfo(journal::path()).fileName());
    return;
  }
  // The message names the refusal of a service refused before anything was sent to it.
  QString message = ex.withRefusal(ConnectErrMessage(code), QStringLiteral("\r\n"));
  if (mayHaveBought) message += QStringLiteral("\r\n") + kMayHaveBoughtText;
  if (mayHaveBought) results.Outcome = VoteOutcome::MayHaveBought;
  if (overLimit) results.Outcome = VoteOutcome::OverLimit;
  results.Report = message;
  // Should the process end before the user has answered the message of an uncertain
  // outcome, the next start says it.
  const JournalOutcome outcome = mayHaveBought ? JournalOutcome::MayHaveBought
                                 : overLimit   ? JournalOutcome::Refused
                                               : JournalOutcome::NotSent;
  RecordOutcomeAndReport(journaled ? record.id : QString(), outcome,
                         shown(code == 7) ? OutcomeReport::Box : OutcomeReport::Logged, [&](bool outcomeWritten) {
                           if (!outcomeWritten) results.Report += QStringLiteral("\r\n") + journal::outcomeUnwrittenText();
                           report(results.Report, code == 7);
                         });
  AppendPurchaseLog(QStringLiteral("ConnectErr :%1").arg(code) + ex.refusalNote());
}

}  // namespace

journal::LivePurchase BuyOrders(const TicketOrderList& orders) {
  journal::LivePurchase live;
  if (BettingExchangeRunning()) {
    refuseAsBusy(purchaseResults());
    return live;
  }
  ticketOrders() = orders;
  purchase(live);
  return live;
}

void BetAutos() {
  journal::LivePurchase live;
  purchase(live);
}

}  // namespace bv
