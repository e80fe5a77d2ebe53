#pragma once
// A race day's purchase journal as each earlier version wrote it (support/earlier_versions_journal.h),
// line by line, each line with the record it is of.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "handover/purchase_journal.h"
#include "support/earlier_versions_journal.h"
#include "support/one_order.h"

namespace bv::test::earlier_versions {

// What a line of the journal records.
enum class LineKind { Sent, Deposit, Outcome, Mark };

// A line of the day: its bytes (with its line end), the id of its record, what it records, and
// for a runner's SENT the race's orders.
struct DayLine {
  QByteArray bytes;
  QString id;
  LineKind kind;
  std::optional<TicketOrderList> runnersRace;
};

// A day of the version's: a planner's purchase bought (its lines kept), the runner's race 1
// whose answer was lost (told), a deposit taken and one whose answer never came, and the
// runner's race 2 whose answer never came, each line as the version wrote it.
inline QList<DayLine> dayOf(const Version& v) {
  const auto orders = [](const char* race, QList<std::pair<const char*, long long>> tickets, PurchaseBuyer buyer) {
    TicketOrderList o = OneOrder("3", race, tickets[0].first, tickets[0].second);
    for (qsizetype i = 1; i < tickets.size(); ++i) AddTicketOrder(o, "3", race, tickets[i].first, tickets[i].second);
    o.OrderDateKey = "20240526";
    o.OrderLabel = QStringLiteral("東京%1R").arg(race, 2, QLatin1Char('0'));
    o.Buyer = buyer;
    if (buyer == PurchaseBuyer::Planner) o.BuyerName = "RP4000";
    return o;
  };
  const auto record = [&](const TicketOrderList& o, const char* id) {
    JournalRecord r = journal::recordOf(o);
    r.id = QString::fromLatin1(id) + (v.idMarkL ? "-L" : "");
    if (!v.voteString) r.voteString.clear();
    return r;
  };
  const TicketOrderList race1 = orders("1", {{"1-2", 900}, {"3-4", 400}}, PurchaseBuyer::Runner);
  const TicketOrderList race2 = orders("2", {{"5-6", 700}}, PurchaseBuyer::Runner);
  const JournalRecord p = record(orders("11", {{"1-2", 1000}}, PurchaseBuyer::Planner), "20240526091000000-4242-1");
  const JournalRecord r1 = record(race1, "20240526094500000-4243-1");
  const JournalRecord r2 = record(race2, "20240526101500000-4243-2");
  const QString taken = QStringLiteral("20240526093000000-4242-2");
  const QString unanswered = QStringLiteral("20240526095000000-4242-3");
  QList<DayLine> l;
  l << DayLine{sentLine(v, p), p.id, LineKind::Sent, {}}
    << DayLine{doneLine(v, p.id, JournalOutcome::Bought, 5), p.id, LineKind::Outcome, {}};
  if (v.kept) l << DayLine{markLine(v, "KEPT", p.id), p.id, LineKind::Mark, {}};
  l << DayLine{sentLine(v, r1), r1.id, LineKind::Sent, race1};
  if (v.deposits) l << DayLine{markLine(v, "TELL", r1.id), r1.id, LineKind::Mark, {}};
  l << DayLine{doneLine(v, r1.id, JournalOutcome::MayHaveBought), r1.id, LineKind::Outcome, {}};
  if (v.deposits) {
    l << DayLine{markLine(v, "TOLD", r1.id), r1.id, LineKind::Mark, {}}
      << DayLine{depositLine(v, taken, "20240526", "12000"), taken, LineKind::Deposit, {}}
      << DayLine{doneLine(v, taken, JournalOutcome::Deposited), taken, LineKind::Outcome, {}}
      << DayLine{depositLine(v, unanswered, "20240526", "5000"), unanswered, LineKind::Deposit, {}};
  }
  l << DayLine{sentLine(v, r2), r2.id, LineKind::Sent, race2};
  return l;
}

}  // namespace bv::test::earlier_versions
