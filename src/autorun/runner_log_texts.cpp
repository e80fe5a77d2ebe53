/*
 * Composes the runner's log lines. Each line puts the outcome first and then the purchase's report
 * or the affected tickets.
 */
#include "autorun/runner_log_texts.h"

#include "handover/purchase_journal.h"

namespace bv {

QString PurchaseLogText(PurchaseOutcome outcome, const QString& reported) {
  switch (outcome) {
    case PurchaseOutcome::Uncertain: {
      // The report ends its account of what failed with the same warning: said once, first.
      QString details = reported;
      // The warning is removed both after a CRLF and on its own, then put once in front. For
      // example, "X\r\n" followed by the warning becomes the warning followed by "X".
      details.remove(QStringLiteral("\r\n") + kMayHaveBoughtText).remove(kMayHaveBoughtText);
      return kMayHaveBoughtText + details.trimmed();
    }
    case PurchaseOutcome::Unrecorded: {
      // A report that already begins with the outcome is logged as it is.
      const QString outcome = QStringLiteral("購入しましたが、");
      // Without the check, a report that begins with the outcome would carry the outcome prefix
      // twice.
      return reported.startsWith(outcome) ? reported : outcome + QStringLiteral("記録できませんでした：") + reported;
    }
    case PurchaseOutcome::Busy: return QStringLiteral("次の機会に購入します。") + reported;
    case PurchaseOutcome::Bought:
    case PurchaseOutcome::NotBought:
    case PurchaseOutcome::NotSent: break;
  }
  // Bought, NotBought and NotSent log the report's text unchanged.
  return reported;
}

QString TicketsBeyondRowsLogText(const QStringList& tickets) {
  QStringList named;
  for (const QString& ticket : tickets)
    named << ticket.section(QLatin1Char(':'), 0, 0) + QLatin1Char(' ') + ticket.section(QLatin1Char(':'), 2, 2) +
                 QStringLiteral("円");
  return QStringLiteral("購入した買い目%1点は表示されません（買い目の欄に入らないため）。"
                        "購入金額と払戻金額には含まれます：")
             .arg(tickets.size()) +
         named.join(QStringLiteral("、"));
}

QString TicketBeyondRowsHitLogText(const QString& combination, qint64 amount, qint64 paid) {
  return QStringLiteral("的中しました（買い目の欄に入らない買い目）：%1 %2円、払戻%3円").arg(combination).arg(amount).arg(paid);
}

QString UnreadableJournalLogText() {
  return QStringLiteral("以前の購入は計上しません。purchase-journal.txtを読み込めないため、"
                        "どの購入が自動購入のものか分かりません。IPATの投票履歴をご確認ください。");
}

QString DepositUnrecordedLogText() {
  // The deposit's wording is completed by the journal's own text for an unwritten outcome.
  return QStringLiteral("結果を記録できませんでした：入金の") + journal::outcomeUnwrittenText();
}

QString ChildKilledLogText(int signal, const QString& why) {
  return QStringLiteral("分析プロセスがシグナル%1で終了しました（%2）").arg(signal).arg(why);
}

}  // namespace bv
