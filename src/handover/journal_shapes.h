#pragma once
// The kinds of line of the purchase journal and of the file beside it (journal_lines.h says how
// any line reads), and the records they hold.
#include <QString>
#include <QStringList>
#include <span>

#include "handover/journal_lines.h"
#include "handover/purchase_journal.h"

namespace bv::journal::shapes {

// The journal's lines: a purchase's SENT (also as written before the vote string was kept),
// its outcome (DONE), its marks and a deposit's DEPOSIT.
std::span<const lines::LineShape> journal();
extern const lines::LineShape& kSent;
extern const lines::LineShape& kSentBeforeVoteString;
extern const lines::LineShape& kDone;
extern const lines::LineShape& kKept;
extern const lines::LineShape& kTell;
extern const lines::LineShape& kTold;
extern const lines::LineShape& kDeposit;

// The lines of the file beside the journal: a record's answer, or (as an earlier version wrote
// it) its id alone.
std::span<const lines::LineShape> unwritten();
extern const lines::LineShape& kUnwrittenAnswer;

// The buyer's field of a SENT line: "runner", "trio", "planner" or "planner <window>".
QString buyerText(PurchaseBuyer buyer, const QString& name);

// A line of the shape holding the fields (each as written), ending in a comma.
QString lineOf(const lines::LineShape& shape, const QStringList& fields);

// The lines of a record as the program writes them, each ending in its comma (the append adds
// its check): a purchase's SENT, an outcome (DONE, or UNWRITTEN beside the journal), a mark
// (KEPT, TELL, TOLD) and a deposit's DEPOSIT.
QString sentLine(const JournalRecord& record);
QString outcomeLine(const lines::LineShape& shape, const QString& id, JournalOutcome outcome, int receipt);
QString markLine(const lines::LineShape& mark, const QString& id);
QString depositLine(const DepositRecord& record);

// The record of a SENT line's fields (as read: its head first).
JournalRecord readSent(const QStringList& fields);
// Whether a SENT line's record agrees with itself: its stake is the sum of its tickets' yen,
// and its vote string is the one that the orders of its date, venue, race and tickets send.
bool sentAgrees(const JournalRecord& record);

// Whether a record's id says that every line of it carries its check (JournalRecord ids made
// by this version do).
bool idCarriesChecks(const QString& id);
// The part of such an id after its moment, process and sequence number ("-C"), which the
// mark of linesCarryId follows in a purchase's.
extern const QString kChecksMark;
// The end of the id of a record whose planner lines all carry its id.
extern const QString kLinesCarryIdMark;

}  // namespace bv::journal::shapes
