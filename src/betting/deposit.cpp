#include "betting/deposit.h"

#include <QRegularExpression>
#include <functional>

#include "autorun/autorun_session.h"
#include "autorun/runner_log_texts.h"
#include "betting/betting_account.h"
#include "betting/betting_exchange_guard.h"
#include "betting/betting_exchange.h"
#include "betting/form_bodies.h"
#include "betting/purchase_window.h"
#include "betting/told_outcome.h"
#include "betting/vote_purchase.h"
#include "handover/purchase_journal.h"
#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "platform/messages.h"
#include "platform/work_scope.h"
#include "racedata/day_file.h"
#include "run/run_tables.h"

namespace bv {

namespace {

const QString kRetryLater = QStringLiteral(
    "入金を完了できませんでした。\rインターネット接続状況、現在の時刻等をご確認ください。");

const QString kMayHaveDeposited = QStringLiteral("IPATから入金の結果が届きませんでした。\r") + kMayHaveDepositedText;

const QString kUnrecorded = QStringLiteral("購入記録を書き込めないため、入金を送信しませんでした。");
const QString kUnreadJournal = QStringLiteral("購入記録を読み込めないため、入金を送信しませんでした。");

// The deposits counted by the dialog when it opened (the fee question reads it).
int dialogDepositCount = 0;

QString newestListedDate() { return NewestListedDateKey(runTables().schedule); }

void closeWindow() {
  if (PurchaseWindow* w = purchase_window::load()) w->unloadWindow();
}

// Whether a deposit is reported by a message box: not while the automatic deposit box is
// ticked.
bool reportedByMessage() { return !autoRun().setup.Check4; }

// The report of a deposit: a message, or while the automatic deposit box is ticked the
// runner's status text (when its window is shown) and nothing else. An outcome that the
// journal could not take (`unrecorded`) is said in the same message, or quietly in the
// runner's log (the status keeps the service's answer as it is).
void report(const QString& message, const QString& quietText, bool unrecorded = false) {
  AutoRunSession& run = autoRun();
  const QString unrecordedText = QStringLiteral("入金の") + journal::outcomeUnwrittenText();
  if (reportedByMessage()) {
    messages::show(unrecorded ? message + QLatin1Char('\r') + unrecordedText : message);
    return;
  }
  if (unrecorded) AddRunnerLogLineOf(QStringLiteral("入金"), DepositUnrecordedLogText());
  if (run.runner.visible) {
    run.runner.NKLabel = quietText;
    if (AutoRunWindows* windows = autorun::windows()) windows->refresh();
  }
}

// How a step of the deposit site ended.
enum class StepEnd {
  Done,     // a page came that is not empty and does not say "エラー"
  Refused,  // a page came that says "エラー"
  NotSent,  // the request cannot have reached the site
  Unknown,  // the request was sent and no usable answer came (closed, reset, timed out,
            // cut short, undecodable, empty or not a success): the site may have acted
};

// One step of the deposit site: the body from the latest page, posted to the site's path
// and page.
StepEnd postDepositStep(BettingExchange& ex, FormInputs& in, const QString& body, const QString& page) {
  in.page = ex.page();
  const QString path = GetDepositSitePath(ex.PageText(), ex.endpoints().depositHost) + page;
  if (ex.PostToDepositSite(path, BuildFormBody(body, in)) && !ex.PageText().isEmpty())
    return ex.PageText().contains(QStringLiteral("エラー")) ? StepEnd::Refused : StepEnd::Done;
  return ex.lastRequestNeverReached() ? StepEnd::NotSent : StepEnd::Unknown;
}

struct Outcome {
  QString tag;  // the record's tag; empty: no record
  QString message;
  QString quietText;
  // How the execution (the step that moves the money) left it, for the purchase journal;
  // Open when the deposit ended before it.
  JournalOutcome executed = JournalOutcome::Open;
};

Outcome failed(const char* tag, const QString& message, const char* quietText,
               JournalOutcome executed = JournalOutcome::Open) {
  return Outcome{QString::fromLatin1(tag), message, QString::fromUtf8(quietText), executed};
}

// Runs the steps of one deposit of the amount (plain digits) on the exchange; the outcome to
// record. `recordExecution` is called just before the execution is sent, which it is only
// when the call says that it was recorded.
Outcome depositSteps(BettingExchange& ex, const QString& amount, const std::function<void(const QString&)>& status,
                     const std::function<journal::SentWrite()>& recordExecution) {
  FormInputs in;
  in.account = ReadBettingAccount();
  in.depositAmount = amount;
  ex.setSecrets(in.account.values());
  if (!ex.OpenBettingSession())
    return failed("NG0",
                  QStringLiteral("インターネットに接続されていないため、入金を完了できませんでした。\r"
                                 "接続状況をご確認ください。"),
                  "インターネット接続エラー　異常終了");
  if (!ex.GetTopPage())
    return failed("NGH",
                  QStringLiteral("IPATホームページのメニューが開けませんでした。\r"
                                 "インターネット接続状況、現在の時刻等をご確認ください。"),
                  "IPAT接続エラー　異常終了");
  in.page = ex.page();
  if (!VoteSteps(ex, in).PostVoteMenuPage())
    return failed("",
                  QStringLiteral("加入者番号もしくはINET-IDに誤りがあるため、入金を完了できませんでした。\r"
                                 "「設定」内の「通信設定」をご確認ください。"),
                  "加入者番号もしくはINET-IDエラー　異常終了");
  status(QStringLiteral("入金メニューを表示しています。"));
  if (postDepositStep(ex, in, QStringLiteral("menu"), QStringLiteral("/menu")) != StepEnd::Done)
    return failed("NGM", kRetryLater, "インターネット接続：時間エラー　異常終了");
  status(QStringLiteral("金額を入力しています。"));
  if (postDepositStep(ex, in, QStringLiteral("nyukin1"), QStringLiteral("/nyukin")) != StepEnd::Done)
    return failed("NG1", kRetryLater, "インターネット接続エラー　異常終了");
  if (postDepositStep(ex, in, QStringLiteral("nyukin2"), QStringLiteral("/nyukin")) != StepEnd::Done)
    return failed("NG2", kRetryLater, "暗証番号誤作動　異常終了");
  // The execution moves the money: it is not sent without its record, which the next start
  // needs should the process end before its answer.
  switch (recordExecution()) {
    case journal::SentWrite::Written: break;
    case journal::SentWrite::Unreadable: return failed("NG3", kUnreadJournal, "購入記録エラー　異常終了");
    case journal::SentWrite::Unwritable:
    case journal::SentWrite::RaceHeld: return failed("NG3", kUnrecorded, "購入記録エラー　異常終了");
  }
  // Only a page that says so is a wrong PIN; a sent request whose answer was lost may have
  // moved the money, so the user is told to look at the balance.
  switch (postDepositStep(ex, in, QStringLiteral("nyukin3"), QStringLiteral("/nyukin"))) {
    case StepEnd::Done: break;
    case StepEnd::Refused:
      return failed("NG3",
                    QStringLiteral("暗証番号に誤りがあるため、入金を完了できませんでした。\r"
                                   "「設定」内の「通信設定」をご確認ください。"),
                    "暗証番号誤作動　異常終了", JournalOutcome::Refused);
    case StepEnd::NotSent:
      return failed("NG3", kRetryLater, "インターネット接続エラー　異常終了", JournalOutcome::NotSent);
    case StepEnd::Unknown:
      return failed("NG3", kMayHaveDeposited, "入金結果不明　残高要確認", JournalOutcome::MayHaveBought);
  }
  status(QStringLiteral("完了"));
  return Outcome{QStringLiteral("NK"),
                 amount + QStringLiteral("円の入金を受け付けました\r"
                                         "入金の処理結果はIPATホームページの入出金履歴で確認してください。"),
                 amount + QStringLiteral("円入金依頼 正常終了"), JournalOutcome::Deposited};
}

// One deposit of the amount (plain digits); a failure's message names the refusal of a
// service refused before anything was sent to it.
Outcome deposit(const QString& amount, PurchaseWindow* window,
                const std::function<journal::SentWrite()>& recordExecution) {
  const auto status = [window](const QString& text) {
    if (window) window->setStatus(text);
  };
  BettingExchange ex(status);
  Outcome outcome = depositSteps(ex, amount, status, recordExecution);
  outcome.message = ex.withRefusal(outcome.message, QStringLiteral("\r"));
  return outcome;
}

void runDeposit(PurchaseWindow* window, const QString& amountText) {
  // A deposit is a new step: none begins once the program's end has been asked for (nothing
  // is sent, recorded or told). One begun goes on to its end.
  if (!work::mayBegin()) return;
  BettingExchangeGuard busy;
  if (!busy.acquired()) return;
  // Without login data nothing is sent and nothing recorded: the user is told what to enter.
  if (const std::optional<QString> missing = MissingLoginData(ReadBettingAccount(), LoginUse::Deposit)) {
    report(*missing, QStringLiteral("ログイン情報未設定　異常終了"));
    if (window) window->unloadWindow();
    return;
  }
  if (window) window->setButtonsEnabled(false);
  const std::optional<QString> amount = DepositAmount(amountText);
  // The execution is in the purchase journal before it is sent, and the deposit held as
  // under way until its message is answered, so that a start finds an outcome nobody saw.
  journal::LivePurchase live;
  QString recordId;
  const auto recordExecution = [&] {
    const DepositRecord record = journal::depositOf(*amount);
    const journal::SentWrite written = journal::recordDeposit(record, live);
    if (written == journal::SentWrite::Written) recordId = record.id;
    return written;
  };
  // An amount that is not plain digits fails as the amount step, before any request.
  const Outcome outcome =
      amount ? deposit(*amount, window, recordExecution)
             : failed("NG1", kRetryLater, "インターネット接続エラー　異常終了");
  const QString dateKey = newestListedDate();
  if (!outcome.tag.isEmpty() && !dateKey.isEmpty())
    runTables().dayStore.RecordDayLine(dateKey, outcome.tag + QLatin1Char(',') +
                                                     amount.value_or(QStringLiteral("0")));
  // An uncertain outcome that no box tells (the automatic deposit) is said at the next start.
  // An outcome that the journal could not take is said at once, in the same report.
  RecordOutcomeAndReport(recordId, outcome.executed,
                         reportedByMessage() ? OutcomeReport::Box : OutcomeReport::AtNextStart,
                         [&](bool outcomeWritten) { report(outcome.message, outcome.quietText, !outcomeWritten); });
  if (window) {
    if (outcome.tag != QLatin1String("NK")) window->setStatus(QString());
    window->unloadWindow();
  }
}

}  // namespace

QString& CUlsURL() {
  static QString path;
  return path;
}

QString GetDepositSitePath(const QString& page, const QUrl& depositHost) {
  QString& path = CUlsURL();
  if (!path.isEmpty()) return path;
  const QString host = depositHost.host();
  QString authority = host;
  if (depositHost.port() > 0) authority += QLatin1Char(':') + QString::number(depositHost.port());
  const QString prefix = QStringLiteral("https://") + authority + QLatin1Char('/');
  for (const QString& piece : page.split(QLatin1Char('"'))) {
    if (host.isEmpty() || !piece.contains(prefix, Qt::CaseInsensitive)) continue;
    const QStringList parts = piece.split(QLatin1Char('/'));
    for (int k = 0; k + 1 < parts.size(); ++k) {
      if (!parts[k].contains(host, Qt::CaseInsensitive)) continue;
      static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_.-]+$"));
      const QString found = parts[k + 1];
      if (safe.match(found).hasMatch() && found != QLatin1String(".") && found != QLatin1String(".."))
        path = found;
      break;
    }
    break;
  }
  if (path.isEmpty()) path = QString::fromLatin1(kDefaultDepositPath);
  return path;
}

std::optional<QString> DepositAmount(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  if (!digits.match(text).hasMatch()) return std::nullopt;
  QString value = text;
  while (value.startsWith(QLatin1Char('0'))) value.remove(0, 1);
  if (value.isEmpty()) return std::nullopt;
  return value;
}

int CountDepositLines(const QString& dateKey) {
  const QString path = paths::dayFilePath(dateKey);
  if (path.isEmpty()) return 0;
  int count = 0;
  for (const QString& line : linefile::readLines(path).lines)
    if (line.contains(QLatin1String("NK,"))) ++count;
  return count;
}

QString DepositCountText(int count) {
  return count == 0 ? QStringLiteral("I-PAT入金処理  本日初回")
                    : QStringLiteral("I-PAT入金処理  本日%1回入金済み").arg(count);
}

void IPAT_HP() {
  const QString newest = newestListedDate();
  if (newest.isEmpty() || newest != ComputerDateKey()) {
    messages::show(QStringLiteral("本日は開催日ではありません。\r\rB-PATを終了します。"));
    closeWindow();
    return;
  }
  PurchaseWindow* window = purchase_window::load();
  // Missing login data disable the deposit; the second PIN alone has its own message.
  const BettingAccount account = ReadBettingAccount();
  const std::optional<QString> missing = MissingLoginData(account, LoginUse::Deposit);
  if (missing && !MissingLoginData(account, LoginUse::Purchase))
    messages::show(QStringLiteral("オプション画面の通信設定画面内の暗証番号を設定して下さい。\r"
                                  "現在未記載の為、PATの入金依頼は出来ません。"));
  else if (missing)
    messages::show(*missing);
  dialogDepositCount = CountDepositLines(newest);
  if (window) window->showDepositDialog(DepositCountText(dialogDepositCount), !missing);
}

void NSet_Click(int index) {
  PurchaseWindow* window = purchase_window::load();
  if (!window) return;
  if (index == 1) {
    window->unloadWindow();
    return;
  }
  if (index != 0) return;
  const std::optional<QString> amount = DepositAmount(window->amountText());
  if (!amount) {
    messages::show(QStringLiteral("入金する金額を1円以上の数字で入力して下さい。"), MsgButtons::Ok,
                   MsgIcon::Exclamation);
    return;
  }
  const QString question =
      dialogDepositCount < 2
          ? *amount + QStringLiteral("円の入金を行います。\r\nよろしいですか？")
          : QStringLiteral("すでに2回以上の入金をしています。\r\r"
                           "これ以上は1回につき入金手数料がかかります。\r\nよろしいですか？");
  if (messages::show(question, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::No) return;
  // The amount the user confirmed, also when the dialog went while the question waited (the
  // automatic run's deposit unloads it): its box is no longer there to read it from.
  IPAT_NyuKin(*amount);
}

void IPAT_NyuKin() {
  PurchaseWindow* window = purchase_window::load();
  runDeposit(window, window ? window->amountText() : QString());
}

void IPAT_NyuKin(const QString& amount) {
  PurchaseWindow* window = purchase_window::load();
  if (window) window->setAmountText(amount);
  runDeposit(window, amount);
}

}  // namespace bv
