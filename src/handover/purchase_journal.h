#pragma once
// The purchase journal: the file "purchase-journal.txt" of the program folder, in which
// every purchase is recorded before its confirmation is sent (and the record flushed to
// the disk), and its outcome added once the answer is in. A record without an outcome may
// have been made: its process ended while it was under way, or its answer came and its
// outcome could not be written (the user was told so at once; the file beside the journal
// then keeps the answer, as far as that could be written). The journal tells the automatic runner
// which purchases of a race are its own, and which tickets they bought.
//
// Lines (UTF-8, LF, one line per write, each on a line of its own, each ending in its check
// "~<link>~<check>": journal_lines.h):
//   SENT,<id>,<race date>,<venue>,<race>,<buyer>,<label>,<stake>,<tickets>,<vote string>,
//   DONE,<id>,<outcome>,<receipt>,
//   KEPT,<id>,
//   TELL,<id>,
//   TOLD,<id>,
//   DEPOSIT,<id>,<date>,<amount>,
// id the moment, the process, a sequence number, the mark "C" (in records written since every
// line carries its check) and (in purchases written since a planner's lines all carry their
// purchase's id) the mark "L", joined by "-";
// venue as OrderVenueCode ("5", "A"), race "1".."12", buyer "runner", "planner <window>" or
// "trio", label the race as shown (東京11R), stake in yen, tickets "<bet type>:<combination>
// :<yen>" joined by blanks, the VoteString sent (records written before it was kept end
// after the tickets); outcome BOUGHT, MAYBE, NOTSENT, REFUSED (the service answered that it
// took nothing) or UNKNOWN (found without an outcome when the program started), and for a
// deposit DEPOSITED. KEPT says that a planner's purchase has its "KL" lines in its day file.
// TELL is written before an uncertain outcome (MAYBE) whose message the user is to see, TOLD
// once the user has answered it: a record with TELL and without TOLD is a purchase (or a
// deposit) whose uncertain outcome nobody saw, said at the next start: its process ended
// under the message, or no message told it (the automatic deposit, which shows its outcome
// only in the runner's status, gets TELL and never TOLD, so that its lost answer is said
// at the next start). DEPOSIT records a deposit before the step that moves the money is
// sent: date the day it was made, amount in yen; its outcome, TELL and TOLD are those of a
// purchase. Journals written before hold none of TELL, TOLD, DEPOSIT and REFUSED, and read as
// they did. In every field (the window's name of the buyer) "%", ",", ":", the blank, CR and
// LF are written %25, %2C, %3A, %20, %0D and %0A, so that a record reads back as it was
// written.
//
// The file "purchase-journal-unwritten.txt" beside the journal holds a line
//   UNWRITTEN,<id>,<outcome>,<receipt>,
// for each record (a purchase or a deposit) whose answer came, or whose request was known
// never to have reached the service, and whose outcome the journal could not take: the
// answer the program had, as a DONE line holds it (BOUGHT with its receipt, MAYBE, NOTSENT,
// REFUSED, and for a deposit DEPOSITED), written the same way as the journal's lines (its
// escapes, its fragments closed and passed over) and read the same way. The next start
// records that answer as the outcome of a record that the journal holds without one
// (betting/unfinished_purchases.h): a purchase bought as bought with its receipt (a
// planner's "KL" lines carrying it), silently, the user having been told at once; one
// refused or not sent as such, nothing booked, and one whose answer was lost as maybe
// bought, each said once as an outcome that was not in the journal, with the answer; a
// deposit as it was answered, said the same way. A line that names no answer
// (UNWRITTEN,<id>, as earlier versions wrote it, or an outcome that is no answer of its
// record: UNKNOWN, a purchase's DEPOSITED, a deposit's BOUGHT, a name not known) makes its
// record one whose outcome is not in the journal and that may have been made: recorded
// UNKNOWN, as one found without an outcome, and said as not in the journal. A record the
// file does not name (it is missing, or the line too could not be written) is said as one
// whose process ended first, which is all that the next start can know of it. A record that
// has its outcome reads as that outcome whatever the file says; of two lines of one record
// the later answer counts; a file that cannot be read names none.
//
// A record counts only when its whole line was written, its line end included. A write cut
// short (a full disk, a power cut) leaves bytes without a line end: the next write closes them
// with a mark of its own first, and the reader passes over a line so closed, and over the
// bytes after the last line end, wherever the write was cut; an outcome, a mark or a kept
// answer whose line end alone is missing holds all it says and reads as written. A line ending
// in CR LF, or in a carriage return alone, reads as with a bare line end. A record that an
// earlier writer appended onto a fragment on the same line is taken up at its start. A line
// that is neither a record nor a fragment, or whose check does not hold, cannot be told from a
// damaged record (journal_lines.h); a line whose check holds and whose link is not the check
// of the last whole line before it tells of a line before it missing, added or moved (by hand,
// or a closing mark deleted); once a line carries its check, every whole record after it must
// (journal_reading.h). Neither can a record that disagrees with itself or with the journal be
// read: a SENT of an earlier version whose vote string is not the one its fields send, or
// whose stake is not the sum of its tickets; a second SENT or DEPOSIT of an id; an outcome,
// KEPT, TELL or TOLD of no record written before it (but NOTSENT, which follows a first line
// that could not be written, and an earlier version's deposit lines written after its DEPOSIT
// could not be), an outcome of the other kind of record (a purchase's DEPOSITED, a deposit's
// BOUGHT), KEPT of a deposit; a line of the file beside the journal naming no record of it.
// The journal (or the file beside it) holding such a line cannot be read until it is mended,
// and is never read as holding fewer or other records than it does. A journal that exists but
// cannot be read stops every purchase, as one that cannot be written does; one holding a
// damaged line every deposit too.
//
// The lock file "purchase-journal.lock" beside the journal holds, by byte-range locks of
// its open file (released by the system when a process ends), the step from reading the
// journal to recording SENT (byte 0), so that processes on one program folder take that
// step one at a time, and each purchase under way from before its SENT line until its
// buyer is done with it (a byte of its own), so that the start of another process leaves
// its record alone.
#include <QList>
#include <QString>
#include <optional>

#include "handover/ticket_orders.h"

namespace bv {

enum class JournalOutcome {
  Open,           // sent, no outcome yet
  Bought,         // confirmed, with its receipt
  MayHaveBought,  // the confirmation was sent and its answer lost
  NotSent,        // the confirmation never reached the service
  FoundOpen,      // found without an outcome when the program started: may have been made
  Refused,        // the service answered that it took nothing (a purchase over the account's
                  // limit; a deposit with a wrong PIN)
  Deposited,      // a deposit that the service accepted
};

// Whether a purchase of the outcome counts: the service took it or may have taken it.
inline bool OutcomeMayCount(JournalOutcome outcome) {
  return outcome != JournalOutcome::NotSent && outcome != JournalOutcome::Refused;
}

// What the file beside the journal keeps of a record whose outcome the journal could not
// take.
struct UnwrittenAnswer {
  JournalOutcome outcome = JournalOutcome::Open;  // Open: its line names no answer
  int receipt = 0;                                // a bought purchase's
};

struct JournalTicket {
  QString betType;
  QString combination;
  long long amount = 0;
};

struct JournalRecord {
  QString id;
  QString dateKey;
  QString venue;  // OrderVenueCode
  QString race;
  PurchaseBuyer buyer = PurchaseBuyer::Planner;
  QString buyerName;  // the planner's window
  QString label;
  long long stake = 0;
  QList<JournalTicket> tickets;
  QString voteString;  // empty in a record written before the journal kept it
  JournalOutcome outcome = JournalOutcome::Open;
  int receipt = 0;
  bool linesKept = false;  // a KEPT line: the planner's "KL" lines are in its day file
  bool untold = false;     // a TELL line without TOLD: the user has not seen its outcome
  // Named by the file beside the journal (a record without an outcome only): its answer
  // came and its outcome could not be written.
  std::optional<UnwrittenAnswer> unwritten;

  // A record written since every planner "KL" line carries its purchase's id (its id ends
  // in the mark that recordOf gives it): only the lines with its id are its own. A record
  // written before may own a line that carries the bare receipt number instead.
  bool linesCarryId() const;

  // Its outcome as far as it is known, with its receipt: the journal's, else the answer
  // that the file beside the journal keeps (Open when neither gives one). A purchase whose
  // refusal the journal could not take counts as refused before the next start records it.
  UnwrittenAnswer known() const {
    return outcome == JournalOutcome::Open && unwritten ? *unwritten : UnwrittenAnswer{outcome, receipt};
  }
  // A purchase the service took or may have taken.
  bool mayCount() const { return OutcomeMayCount(known().outcome); }
  bool uncertain() const {
    const JournalOutcome o = known().outcome;
    return o == JournalOutcome::Open || o == JournalOutcome::MayHaveBought || o == JournalOutcome::FoundOpen;
  }
};

// A deposit whose step that moves the money was sent: recorded before it is sent, so that
// the next start finds a deposit whose outcome nobody saw.
struct DepositRecord {
  QString id;
  QString dateKey;  // the day it was made (Japan time)
  QString amount;   // in yen, plain digits
  JournalOutcome outcome = JournalOutcome::Open;
  bool untold = false;  // a TELL line without TOLD: the user has not seen its outcome
  std::optional<UnwrittenAnswer> unwritten;  // as a purchase's
};

// What the user is told of a purchase that may have been made.
inline const QString kMayHaveBoughtText =
    QStringLiteral("投票が受け付けられている可能性があります。IPATの投票履歴をご確認ください。");

namespace journal {

// The journal's file in the program folder, and the file beside it that keeps the answers
// whose outcome the journal could not take.
QString path();
QString unwrittenPath();

// The record of the orders about to be confirmed, with a new id. The orders' race is the
// first order's (a purchase is of one race).
JournalRecord recordOf(const TicketOrderList& orders);
// The orders that a record's fields say were sent: its venue, race and tickets, the weekday
// of its date (as every buyer gives it), its buyer and label.
TicketOrderList ordersOf(const JournalRecord& record);
// The record of a deposit of the amount (yen, plain digits) made today, with a new id.
DepositRecord depositOf(const QString& amount);

enum class SentWrite {
  Written,     // on the disk; the purchase is held as under way
  Unreadable,  // the journal exists and cannot be read: nothing written
  Unwritable,  // the record (or its lock) could not be written: not sent
  RaceHeld,    // a runner's purchase of a race the journal holds as the runner's
};

// A purchase under way in this process: the lock of its record, from before its SENT line
// until its buyer is done with it (its outcome written, and a planner's lines in its day
// file). Let go when it ends, or when the process ends.
class LivePurchase {
 public:
  LivePurchase() = default;
  ~LivePurchase();
  LivePurchase(LivePurchase&& other) noexcept;
  LivePurchase& operator=(LivePurchase&& other) noexcept;
  LivePurchase(const LivePurchase&) = delete;
  LivePurchase& operator=(const LivePurchase&) = delete;

  bool held() const { return fd_ >= 0; }
  // Records that the purchase's lines are in its day file (KEPT) and lets it go; false
  // when the line could not be written (the next start then looks at the day file).
  bool markLinesKept();
  void release();

 private:
  friend SentWrite recordSent(const JournalRecord& record, LivePurchase& live);
  friend SentWrite recordDeposit(const DepositRecord& record, LivePurchase& live);
  // Takes the lock of the record; false when it could not be taken.
  bool hold(const QString& id);
  QString id_;
  int fd_ = -1;
};

// Under the journal's lock (waiting for another process): reads the journal, refuses a
// runner's purchase of a race that the runner holds (runnerHolds), takes the record's lock
// into `live` and appends its SENT line, flushed to the disk. A SENT line that could not
// be flushed is followed by its outcome NOTSENT (as far as that can be written), so that
// the purchase it never sent is never counted.
SentWrite recordSent(const JournalRecord& record, LivePurchase& live);

// Takes the deposit's lock into `live` (held until the caller lets it go: its outcome
// written and its message answered) and appends its DEPOSIT line, flushed to the disk.
// Unreadable when the journal holds a damaged line (nothing written); Unwritable when the
// lock could not be taken (nothing written) or the line could not be written whole and
// flushed (it is followed by its outcome NOTSENT, as far as that can be written, and the lock
// let go): the deposit is not to be sent.
SentWrite recordDeposit(const DepositRecord& record, LivePurchase& live);

// Appends the record's SENT line and flushes it to the disk, without the lock or a look
// at the journal; false when that failed.
bool writeSent(const JournalRecord& record);
// Appends the outcome of the record; false when it could not be written.
bool writeOutcome(const QString& id, JournalOutcome outcome, int receipt = 0);
// Appends the outcome of a record once the service has answered (or the request is known
// never to have reached it), tried twice; when it could not be written, the file beside the
// journal keeps it (UNWRITTEN, with the outcome and the receipt), as far as that can be
// written, so that the next start records it and says that it was not in the journal. False
// when the outcome was not written.
bool writeAnsweredOutcome(const QString& id, JournalOutcome outcome, int receipt = 0);
// What the user is told, at once and at the next start, of an outcome that could not be
// written: "結果を購入記録（purchase-journal.txt）に書き込めませんでした。"
QString outcomeUnwrittenText();
// Appends KEPT for the record; false when it could not be written.
bool writeLinesKept(const QString& id);
// Appends TELL for the record (its uncertain outcome is to be shown to the user), and TOLD
// (the user has answered its message); false when it could not be written.
bool writeToBeTold(const QString& id);
bool writeTold(const QString& id);

// Every record of the journal with its outcome, in the order they were written; none when
// the journal does not exist, nullopt when it exists but cannot be read, or when it or the
// file beside it holds a damaged line (see damagedLine).
struct Contents {
  QList<JournalRecord> purchases;
  QList<DepositRecord> deposits;
};
std::optional<Contents> readContents();
// A line of the journal or of the file beside it that is neither a record nor what a write
// cut short leaves, and so cannot be told from a damaged record: the file's name and the
// line's number (from 1).
struct DamagedLine {
  // What is wrong with it: it is not as the program wrote it (Changed); or it is, and the line
  // before it that it links to is not there (LinkBroken: a line deleted, added or moved at it or
  // before it); or it is, byte for byte, another line of the file, before or after it, and
  // deleting it and the other such lines (`copies`) alone leaves every line as the program wrote
  // it, in its order (Copy: a line copied after its original or before it, once or more).
  enum class Kind { Changed, LinkBroken, Copy };
  // A line of the file to delete (its number) and the line it repeats, which stays.
  struct Copy {
    int line = 0;
    int original = 0;
    bool operator==(const Copy&) const = default;
  };
  QString file;
  int line = 0;
  Kind kind = Kind::Changed;
  QList<Copy> copies;  // Copy: every copy in the file, in the order of their lines (the first at `line`)
};
// The first damaged line of the journal (else of the file beside it); nullopt when there is
// none, or the journal cannot be read for another reason. Until it is mended the journal
// cannot be read: no purchase or deposit is sent.
std::optional<DamagedLine> damagedLine();
// The purchases of readContents().
std::optional<QList<JournalRecord>> read();
// read(), an unreadable journal read as empty.
QList<JournalRecord> readAll();
// True when the records hold a purchase by the runner of the record's race, of one of its
// bet types, that the service took or may have taken: the runner does not buy it again.
bool runnerHolds(const QList<JournalRecord>& records, const JournalRecord& record);

// The records a start works on, each taken unless a purchase under way in another process
// holds it; all are let go when this ends.
class IdleRecords {
 public:
  IdleRecords();
  ~IdleRecords();
  IdleRecords(const IdleRecords&) = delete;
  IdleRecords& operator=(const IdleRecords&) = delete;
  // False when the record's purchase is under way in another process: the record is to
  // be left alone. (A lock file that cannot be opened holds none: no purchase is sent
  // without it.)
  bool take(const QString& id);
  bool holds(const QString& id) const { return taken_.contains(id); }

 private:
  int fd_ = -1;
  QStringList taken_;
};

// The records of a race of a date (venue as OrderVenueCode), any buyer; none when the
// journal does not exist, nullopt when it exists but cannot be read.
std::optional<QList<JournalRecord>> raceRecords(const QString& dateKey, const QString& venue, const QString& race);

// A date yyyymmdd for messages: "2024/05/26" (any other text as it is).
QString dateText(const QString& dateKey);
// The text of a race of a record for messages: "2024/05/26 東京1R".
QString raceText(const JournalRecord& record);

}  // namespace journal

}  // namespace bv
