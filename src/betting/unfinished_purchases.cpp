#include "betting/unfinished_purchases.h"

#include "platform/messages.h"
#include "racedata/purchase_list.h"
#include "run/run_tables.h"

namespace bv {

namespace {

// The kind caption of a planner's account row of the bet type.
QString kindOf(const QString& betType) {
  if (betType == QLatin1String("1")) return QStringLiteral("単");
  if (betType == QLatin1String("3")) return QStringLiteral("枠");
  if (betType == QLatin1String("4")) return QStringLiteral("馬");
  return betType;
}

// The planner's purchase into its date's list, as the planner keeps one whose answer was
// lost; lines already in the file are not written again.
void keepPlannerPurchase(const JournalRecord& record) {
  DayStore& store = runTables().dayStore;
  for (const JournalTicket& t : record.tickets) {
    const PurchaseEntry entry{kindOf(t.betType), t.combination, QString::number(t.amount), QString(),
                              kUnconfirmedReceipt, record.label, QString()};
    if (store.AppendDayLine(record.dateKey, entry.toLine(), false) == DayAppend::Written &&
        store.dateKey() == record.dateKey)
      store.purchases().entries.append(entry);
  }
}

}  // namespace

QString UnfinishedPurchaseMessage(const JournalRecord& record) {
  return journal::raceText(record) +
         QStringLiteral("の購入は、結果を受け取る前にプログラムが終了しました。\r\n") + kMayHaveBoughtText;
}

QString UnreadableJournalMessage() {
  return QStringLiteral("購入記録（purchase-journal.txt）を読み込めません。読み込めるようになるまで投票は送信されません。");
}

QList<JournalRecord> ReportUnfinishedPurchases() {
  QList<JournalRecord> found;
  const std::optional<QList<JournalRecord>> records = journal::read();
  if (!records) {
    messages::show(UnreadableJournalMessage(), MsgButtons::Ok, MsgIcon::Exclamation);
    return found;
  }
  for (const JournalRecord& record : *records) {
    if (record.outcome != JournalOutcome::Open) continue;
    found << record;
    journal::writeOutcome(record.id, JournalOutcome::FoundOpen);
    if (record.buyer == PurchaseBuyer::Planner) keepPlannerPurchase(record);
    messages::show(UnfinishedPurchaseMessage(record), MsgButtons::Ok, MsgIcon::Exclamation);
  }
  return found;
}

}  // namespace bv
