#pragma once
// The purchase journal's lines as its first versions wrote them, for the tests of how this
// version reads what they left: a purchase's SENT before its confirmation, its DONE after the
// answer, each written with its line end in one append and flushed; a comma, CR or LF of a
// field written as a blank and nothing else escaped; no check. Nothing closed what a write cut
// short left: when the disk was full, a write left its first bytes and failed (a SENT so cut
// sent nothing), and the next write went on after them on the same line.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "handover/purchase_journal.h"

namespace bv::test::first_versions {

// A purchase of a race of 東京 (venue "5") as those versions recorded it: its label as the
// race was shown (東京01R), its stake the sum of its tickets, a planner's from its window RP4000.
inline JournalRecord purchase(const QString& id, const QString& dateKey, const QString& race, PurchaseBuyer buyer,
                              const QList<JournalTicket>& tickets) {
  JournalRecord r;
  r.id = id;
  r.dateKey = dateKey;
  r.venue = QStringLiteral("5");
  r.race = race;
  r.buyer = buyer;
  if (buyer == PurchaseBuyer::Planner) r.buyerName = QStringLiteral("RP4000");
  r.label = QStringLiteral("東京%1R").arg(race, 2, QLatin1Char('0'));
  r.tickets = tickets;
  for (const JournalTicket& t : tickets) r.stake += t.amount;
  return r;
}

// A field as those versions wrote it.
inline QString field(QString text) {
  text.replace(QLatin1Char(','), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return text;
}

// SENT,<id>,<race date>,<venue>,<race>,<buyer>,<label>,<stake>,<tickets>, and its line end.
inline QByteArray sentLine(const JournalRecord& r) {
  QStringList tickets;
  for (const JournalTicket& t : r.tickets)
    tickets << field(t.betType) + QLatin1Char(':') + field(t.combination) + QLatin1Char(':') + QString::number(t.amount);
  QString buyer = QStringLiteral("planner");
  if (r.buyer == PurchaseBuyer::Runner) buyer = QStringLiteral("runner");
  if (r.buyer == PurchaseBuyer::Trio) buyer = QStringLiteral("trio");
  if (r.buyer == PurchaseBuyer::Planner && !r.buyerName.isEmpty()) buyer += QLatin1Char(' ') + r.buyerName;
  const QStringList fields = {QStringLiteral("SENT"), field(r.id),   field(r.dateKey),         field(r.venue),
                              field(r.race),          field(buyer), field(r.label),           QString::number(r.stake),
                              tickets.join(QLatin1Char(' '))};
  return (fields.join(QLatin1Char(',')) + QStringLiteral(",\n")).toUtf8();
}

// DONE,<id>,<outcome>,<receipt>, and its line end: an outcome of theirs (BOUGHT, MAYBE, NOTSENT,
// or UNKNOWN for a record found without one at a start).
inline QByteArray doneLine(const QString& id, JournalOutcome outcome, int receipt = 0) {
  const char* name = outcome == JournalOutcome::Bought          ? "BOUGHT"
                     : outcome == JournalOutcome::MayHaveBought ? "MAYBE"
                     : outcome == JournalOutcome::NotSent       ? "NOTSENT"
                                                                : "UNKNOWN";
  return QStringLiteral("DONE,%1,%2,%3,\n").arg(field(id), QLatin1String(name)).arg(receipt).toUtf8();
}

// The journal's bytes once a write of the line is made on them: the line whole, or (a full disk)
// its first `written` bytes.
inline QByteArray append(const QByteArray& journal, const QByteArray& line, qsizetype written = -1) {
  return journal + (written < 0 ? line : line.first(written));
}

}  // namespace bv::test::first_versions
