#pragma once
// The purchase journal's lines as each version before every line carried its check wrote them,
// for the tests of how this version reads what they left (each version's writer as the commit
// named has it): which kinds of line it wrote, whether a SENT carried its vote string, whether a
// purchase's id ended in the mark L, and what its write put before its line when the file ended
// in bytes without a line end (nothing in the first versions, which wrote on after a write cut
// short on the same line). A field is written as the version wrote it: the first versions made a
// comma, CR or LF a blank, the later ones escape them; no line carries a check.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "handover/journal_lines.h"
#include "handover/journal_shapes.h"
#include "handover/purchase_journal.h"
#include "support/first_versions_journal.h"

namespace bv::test::earlier_versions {

struct Version {
  const char* name;     // the commit of its writer
  const char* closing;  // put before its line after bytes without a line end
  bool voteString;      // a SENT ends in the vote string sent
  bool kept;            // KEPT lines
  bool deposits;        // DEPOSIT, TELL and TOLD lines, the outcomes REFUSED and DEPOSITED
  bool idMarkL;         // a purchase's id ends in -L
};

inline const Version kVersions[] = {
    {"b2f7820 (the first versions)", "", false, false, false, false},
    {"1f763b1", "\n", false, false, false, false},
    {"2ed4354", "\n", true, true, false, false},
    {"5d89942", "\r\n", true, true, true, true},
    {"eb1219b", "\x1f\r\n", true, true, true, true},
};

inline bool firstVersions(const Version& v) { return *v.closing == '\0'; }

inline QString field(const Version& v, const QString& text) {
  return firstVersions(v) ? first_versions::field(text) : journal::lines::escaped(text);
}

// SENT,<id>,<race date>,<venue>,<race>,<buyer>,<label>,<stake>,<tickets>,[<vote string>,] and its
// line end.
inline QByteArray sentLine(const Version& v, const JournalRecord& r) {
  if (firstVersions(v)) return first_versions::sentLine(r);
  QStringList tickets;
  for (const JournalTicket& t : r.tickets)
    tickets << field(v, t.betType) + ':' + field(v, t.combination) + ':' + QString::number(t.amount);
  QStringList fields = {QStringLiteral("SENT"),
                        field(v, r.id),
                        field(v, r.dateKey),
                        field(v, r.venue),
                        field(v, r.race),
                        journal::shapes::buyerText(r.buyer, r.buyerName),
                        field(v, r.label),
                        QString::number(r.stake),
                        tickets.join(' ')};
  if (v.voteString) fields << field(v, r.voteString);
  return (fields.join(',') + QStringLiteral(",\n")).toUtf8();
}

// DONE,<id>,<outcome>,<receipt>, and its line end.
inline QByteArray doneLine(const Version& v, const QString& id, JournalOutcome outcome, int receipt = 0) {
  return QStringLiteral("DONE,%1,%2,%3,\n")
      .arg(field(v, id), QLatin1String(journal::lines::outcomeName(outcome)))
      .arg(receipt)
      .toUtf8();
}

// KEPT, TELL or TOLD, <id>, and its line end.
inline QByteArray markLine(const Version& v, const char* head, const QString& id) {
  return (QLatin1String(head) + ',' + field(v, id) + QStringLiteral(",\n")).toUtf8();
}

// DEPOSIT,<id>,<date>,<amount>, and its line end.
inline QByteArray depositLine(const Version& v, const QString& id, const QString& date, const QString& amount) {
  return QStringLiteral("DEPOSIT,%1,%2,%3,\n").arg(field(v, id), field(v, date), field(v, amount)).toUtf8();
}

}  // namespace bv::test::earlier_versions
