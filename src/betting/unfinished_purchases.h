#pragma once
// At the program's start: the purchases of the purchase journal that a process left
// without an outcome (it ended while the confirmation was under way) may have been made.
#include <QList>

#include "handover/purchase_journal.h"
#include "racedata/purchase_list.h"

namespace bv {

// A record whose answer came and whose outcome the journal could not take gets the answer
// that the file beside the journal keeps: bought, with its receipt (a planner's purchase
// keeps its "KL" lines with it), silently (its buyer told the user at once); refused or not
// sent, nothing booked, and the user told once, naming the race, that its outcome was not in
// the journal and what the service answered; its answer lost, said the same way, as one that
// may have been made. A record whose confirmation the purchase log holds (its PAT line, not
// claimed by another record) was confirmed and only its outcome could not be written: it
// gets that outcome now, a planner's purchase keeps its "KL" lines with the receipt, and
// nothing is said. Every other such record gets the outcome "found open" (so that it is
// reported once), the user is told, naming the race, that its process ended before its
// answer (or that its outcome could not be written, when the file beside the journal names
// it without an answer) and to check the service's history, and a planner's purchase goes
// into its date's purchase list as "KL" lines marked unconfirmed with the record's id, so
// that the day's invested total counts its stake (even beside another purchase of the same
// rows). A planner's purchase that has its outcome (bought, or maybe bought) but
// whose process ended before its lines were in its day file gets its lines the same way,
// silently. Only the lines of its tickets that the file lacks are written (which line is
// whose: betting/owned_purchase_lines.h). The outcome, and KEPT, are written only once the
// lines are in the file; lines
// that cannot be written are said and tried again at the next start. A record whose
// purchase is under way in another process is left alone. The automatic runner reads
// these records itself when it reaches the race. A purchase whose uncertain outcome was
// never shown to the user is said too (UntoldPurchaseMessage). So is a deposit without an
// outcome, whose process ended before its answer came or whose outcome could not be written
// after it (UnfinishedDepositMessage; it then gets the answer that the file beside the
// journal keeps, else the outcome "found open"), and one whose process ended before the user
// answered the message of its uncertain outcome (UntoldDepositMessage; it then gets TOLD):
// each once. Returns the purchase records said as ones that may have been made.
QList<JournalRecord> ReportUnfinishedPurchases();

// The user saved the planners' purchase list of a date (its lines on the disk): the
// purchases that it holds a line of each ticket of are marked kept, so that no start
// writes them again, not even after the list is cleared. A purchase with a line missing
// stays owed: the next start writes the lines missing, each once.
void MarkSavedPurchasesKept(const QString& dateKey, const PurchaseList& list);
// What of a clear of the planners' purchase list the journal does not hold: the purchases
// whose lines a start will write again, though the user cleared them (or a part of them).
struct UnrecordedClear {
  bool journalUnread = false;         // the journal could not be read: nothing was marked
  QList<JournalRecord> unmarked;      // held whole by the list cleared, not marked (the mark
                                      // could not be written, or the record has no outcome)
  QList<JournalRecord> partlyHeld;    // held in part (a start still owes the rest): owed whole
};
// The user cleared the planners' purchase list of a date (the list as it was before): the
// purchases that it held a line of each ticket of are marked kept, so that no start writes
// their lines again; `clearOnDisk`: the day file without the lines is flushed to the disk,
// else nothing is marked (the journal never vouches for a clear the disk may not hold). A
// purchase that the list did not hold whole (the start still owes its lines) stays owed,
// and one without an outcome is still looked up, reported and listed by the start. Returns what
// was not marked of what the list held (a journal that cannot be read counts only where the
// list held a purchase's line), for the user to be told.
UnrecordedClear MarkClearedPurchasesKept(const QString& dateKey, const PurchaseList& cleared, bool clearOnDisk);
// The message for a clear that the journal does not hold whole; empty when it does.
QString UnrecordedClearMessage(const QString& dateKey, const UnrecordedClear& clear);

// A journal that exists but cannot be read is said once instead (no purchase is sent
// while it stays so), naming its first damaged line (or that of the file beside it) when it
// holds one, the folder that holds it, and the mend: the line put back as the program wrote
// it, not deleted; for a line whose link is not the line before it, the file put back as the
// program wrote it, no line deleted; for copies of other lines, every copy named at once and
// deleted, from the last up.
QString UnreadableJournalMessage();

// The message for such a record: that its process ended before its answer came, or, for a
// record that the file beside the journal names (unwritten), that its outcome is not in the
// journal and then the answer it keeps: the service's refusal (the purchase limit's) and that
// nothing was bought, that the request never reached the service, or (its answer lost, or
// none kept) that it may have been made. A bought one is said by no message.
QString UnfinishedPurchaseMessage(const JournalRecord& record);
// The message for a purchase whose uncertain outcome (MAYBE) its process never showed the
// user (it ended before the message was answered: TELL without TOLD in the journal); said
// once at the next start, which then writes TOLD.
QString UntoldPurchaseMessage(const JournalRecord& record);
// The messages for a deposit whose process ended before its answer came (or whose outcome
// could not be written after it came: said as for a purchase, a wrong PIN as the refusal, a
// deposit taken as one that may have been, with the balance to check), and for one whose
// uncertain outcome its process never showed the user: "<date>の<amount>円の入金は、…".
QString UnfinishedDepositMessage(const DepositRecord& record);
QString UntoldDepositMessage(const DepositRecord& record);
// The message for a record whose lines could not be written to its day file.
QString UnwrittenPurchaseMessage(const JournalRecord& record);

}  // namespace bv
