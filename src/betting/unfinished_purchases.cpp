#include "betting/unfinished_purchases.h"

#include <QDate>
#include <QFileInfo>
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
// written again. False when a line could not be written.
bool keepPlannerPurchase(const JournalRecord& record, const QString& receipt) {
  DayStore& store = runTables().dayStore;
  bool kept = true;
  for (const JournalTicket& t : record.tickets) {
    const PurchaseEntry entry{kindOf(t.betType), t.combination, QString::number(t.amount), QString(),
                              receipt, record.label, QString()};
    const DayAppend append = store.AppendDayLine(record.dateKey, entry.toLine(), false);
    if (append == DayAppend::Written && store.dateKey() == record.dateKey) store.purchases().entries.append(entry);
    kept = kept && append != DayAppend::Failed;
  }
  return kept;
}

// The start of the purchase log's line of the record when it was confirmed:
// "PAT,<VoteString>:BUY/". A record written before the journal kept the vote string has
// it built again from its tickets.
QString confirmedLinePrefix(const JournalRecord& record) {
  if (!record.voteString.isEmpty()) return QStringLiteral("PAT,") + record.voteString + QStringLiteral(":BUY/");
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

QString UnwrittenPurchaseMessage(const JournalRecord& record) {
  return journal::raceText(record) + QStringLiteral("の購入を購入リスト（") +
         QFileInfo(paths::dayFilePath(record.dateKey)).fileName() +
         QStringLiteral("）に書き込めませんでした。次回の起動時にもう一度書き込みます。");
}

namespace {

// A record the start works on: one without an outcome, or a planner's purchase that may
// count whose lines its day file may lack. A record written before the journal kept the
// vote string (and KEPT) had its lines written by its buyer.
bool needsOutcome(const JournalRecord& r) { return r.outcome == JournalOutcome::Open; }
bool needsLines(const JournalRecord& r) {
  return r.buyer == PurchaseBuyer::Planner && r.mayCount() && !r.linesKept &&
         (needsOutcome(r) || !r.voteString.isEmpty());
}
bool needsWork(const JournalRecord& r) { return needsOutcome(r) || needsLines(r); }

}  // namespace

QList<JournalRecord> ReportUnfinishedPurchases() {
  QList<JournalRecord> found;
  const auto unreadable = [] { messages::show(UnreadableJournalMessage(), MsgButtons::Ok, MsgIcon::Exclamation); };
  const std::optional<QList<JournalRecord>> first = journal::read();
  if (!first) {
    unreadable();
    return found;
  }
  // A purchase still under way in another process is left alone; the records taken are
  // read again, so that one that finished meanwhile is seen finished.
  journal::IdleRecords idle;
  bool any = false;
  for (const JournalRecord& record : *first)
    if (needsWork(record) && idle.take(record.id)) any = true;
  if (!any) return found;
  const std::optional<QList<JournalRecord>> records = journal::read();
  if (!records) {
    unreadable();
    return found;
  }
  UnclaimedConfirmations confirmations(*records);
  for (const JournalRecord& record : *records) {
    if (!idle.holds(record.id) || !needsWork(record)) continue;
    // Confirmed, its outcome not written: the outcome is written now, and the purchase
    // stays what it was. Every other record without an outcome is reported once.
    JournalOutcome outcome = record.outcome;
    int receipt = record.receipt;
    if (needsOutcome(record)) {
      const std::optional<int> confirmed = confirmations.take(record);
      outcome = confirmed ? JournalOutcome::Bought : JournalOutcome::FoundOpen;
      receipt = confirmed.value_or(0);
    }
    const bool reported = outcome == JournalOutcome::FoundOpen && needsOutcome(record);
    if (reported) {
      found << record;
      messages::show(UnfinishedPurchaseMessage(record), MsgButtons::Ok, MsgIcon::Exclamation);
    }
    // The lines first, then what the journal says of them: a record whose lines could not
    // be written is taken up again at the next start.
    if (needsLines(record)) {
      const QString kl = outcome == JournalOutcome::Bought ? ConfirmedReceiptOf(receipt, record.id)
                                                           : UnconfirmedReceiptOf(record.id);
      if (!keepPlannerPurchase(record, kl)) {
        messages::show(UnwrittenPurchaseMessage(record), MsgButtons::Ok, MsgIcon::Exclamation);
        continue;
      }
    }
    if (needsOutcome(record)) journal::writeOutcome(record.id, outcome, receipt);
    if (needsLines(record)) journal::writeLinesKept(record.id);
  }
  return found;
}

}  // namespace bv
