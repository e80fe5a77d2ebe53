#include "betting/unfinished_purchases.h"

#include <QDate>
#include <QHash>
#include <optional>

#include "platform/app_paths.h"
#include "platform/line_file.h"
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

// The planner's purchase into its date's list with the receipt given (a confirmed one's
// number, or the unconfirmed mark of its own record); lines already in the file are not
// written again.
void keepPlannerPurchase(const JournalRecord& record, const QString& receipt) {
  DayStore& store = runTables().dayStore;
  for (const JournalTicket& t : record.tickets) {
    const PurchaseEntry entry{kindOf(t.betType), t.combination, QString::number(t.amount), QString(),
                              receipt, record.label, QString()};
    if (store.AppendDayLine(record.dateKey, entry.toLine(), false) == DayAppend::Written &&
        store.dateKey() == record.dateKey)
      store.purchases().entries.append(entry);
  }
}

// The start of the purchase log's line of the record when it was confirmed:
// "PAT,<VoteString>:BUY/".
QString confirmedLinePrefix(const JournalRecord& record) {
  TicketOrderList orders;
  orders.OrderVenueCode = record.venue;
  orders.OrderWeekday = OrderWeekdayOf(record.dateKey);
  for (const JournalTicket& t : record.tickets)
    if (!AddTicketOrder(orders, t.betType, record.race, t.combination, t.amount)) break;
  const QString line = PurchaseLogLine(BuildVoteString(orders, nullptr), 0);
  return line.left(line.size() - 1);  // without the receipt "0"
}

// The confirmations that the purchase log holds and no record of the journal has as its
// outcome: a record left without an outcome whose PAT line is among them was confirmed
// (its outcome alone could not be written). A purchase's PAT line is in the day file of
// the day it was sent (its id begins with it) or, past midnight, of the next.
class UnclaimedConfirmations {
 public:
  // The confirmed records claim their lines, in whichever file they are.
  explicit UnclaimedConfirmations(const QList<JournalRecord>& records) {
    for (const JournalRecord& r : records)
      if (r.outcome == JournalOutcome::Bought) --left_[confirmedLinePrefix(r) + QString::number(r.receipt)];
  }

  // The receipt of the record's confirmation, taken so that no other record has it.
  std::optional<int> take(const JournalRecord& record) {
    const QString prefix = confirmedLinePrefix(record);
    const QDate sent = QDate::fromString(record.id.left(8), QStringLiteral("yyyyMMdd"));
    if (!sent.isValid()) return std::nullopt;
    for (const QDate& day : {sent, sent.addDays(1)}) {
      for (const QString& line : logLines(day.toString(QStringLiteral("yyyyMMdd")))) {
        if (!line.startsWith(prefix) || left_.value(line) <= 0) continue;
        --left_[line];
        return line.mid(prefix.size()).toInt();
      }
    }
    return std::nullopt;
  }

 private:
  // The PAT lines of a day file, counted when the file is first read.
  const QStringList& logLines(const QString& dateKey) {
    if (const auto read = lines_.constFind(dateKey); read != lines_.cend()) return *read;
    QStringList pat;
    for (const QString& line : linefile::readLines(paths::dayFilePath(dateKey)).lines)
      if (line.startsWith(QLatin1String("PAT,"))) {
        pat << line;
        ++left_[line];
      }
    return *lines_.insert(dateKey, pat);
  }

  QHash<QString, QStringList> lines_;
  QHash<QString, int> left_;
};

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
  UnclaimedConfirmations confirmations(*records);
  for (const JournalRecord& record : *records) {
    if (record.outcome != JournalOutcome::Open) continue;
    // Confirmed, its outcome not written: the outcome is written now, and the purchase
    // stays what it was.
    if (const std::optional<int> receipt = confirmations.take(record)) {
      journal::writeOutcome(record.id, JournalOutcome::Bought, *receipt);
      if (record.buyer == PurchaseBuyer::Planner) keepPlannerPurchase(record, QString::number(*receipt));
      continue;
    }
    found << record;
    journal::writeOutcome(record.id, JournalOutcome::FoundOpen);
    if (record.buyer == PurchaseBuyer::Planner) keepPlannerPurchase(record, UnconfirmedReceiptOf(record.id));
    messages::show(UnfinishedPurchaseMessage(record), MsgButtons::Ok, MsgIcon::Exclamation);
  }
  return found;
}

}  // namespace bv
