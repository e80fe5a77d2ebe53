/*
 * Matches a date's planner lines to journal tickets, each line taken at most once. take first
 * looks for a line whose receipt carries the record's id and that has the ticket's combination and
 * race. For a confirmed record without the id mark, it falls back to a line with the bare receipt
 * number and the ticket's kind and stake. The taken_ flags last across calls, so a line one record
 * took stays out of reach of every later record.
 */
#include "betting/owned_purchase_lines.h"

#include <algorithm>

namespace bv {

// Bet type codes 1, 3 and 4 become captions; any other code comes back unchanged, so its lines are
// compared by the raw code.
QString PlannerKindOf(const QString& betType) {
  if (betType == QLatin1String("1")) return QStringLiteral("単");
  if (betType == QLatin1String("3")) return QStringLiteral("枠");
  if (betType == QLatin1String("4")) return QStringLiteral("馬");
  return betType;
}

// taken_ is sized from entries_ after the move, which works because entries_ is declared first.
OwnedPurchaseLines::OwnedPurchaseLines(QList<PurchaseEntry> entries)
    : entries_(std::move(entries)), taken_(entries_.size(), false) {}

bool OwnedPurchaseLines::takeFirst(const std::function<bool(const PurchaseEntry&)>& owns) {
  for (qsizetype i = 0; i < entries_.size(); ++i) {
    if (taken_[i] || !owns(entries_[i])) continue;
    taken_[i] = true;
    return true;
  }
  return false;
}

bool OwnedPurchaseLines::take(const JournalRecord& record, int receipt, const JournalTicket& ticket) {
  const auto ticketsRow = [&](const PurchaseEntry& e) {
    return e.combination == ticket.combination && e.raceLabel == record.label;
  };
  // Its own line, by its id, whatever its kind and stake read.
  const auto ownLine = [&](const PurchaseEntry& e) { return PurchaseIdOf(e.receipt) == record.id && ticketsRow(e); };
  if (takeFirst(ownLine)) return true;
  // A line an earlier version wrote for a confirmed purchase of its time.
  if (record.linesCarryId() || receipt == 0) return false;
  const QString bare = QString::number(receipt);
  const QString kind = PlannerKindOf(ticket.betType);
  const QString stake = QString::number(ticket.amount);
  return takeFirst([&](const PurchaseEntry& e) {
    return e.receipt == bare && e.kind == kind && e.stake == stake && ticketsRow(e);
  });
}

qsizetype OwnedPurchaseLines::takeEach(const JournalRecord& record, int receipt) {
  return std::count_if(record.tickets.begin(), record.tickets.end(),
                       [&](const JournalTicket& t) { return take(record, receipt, t); });
}

}  // namespace bv
