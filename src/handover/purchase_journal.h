#pragma once
// The purchase journal: the file "purchase-journal.txt" of the program folder, in which
// every purchase is recorded before its confirmation is sent (and the record flushed to
// the disk), and its outcome added once the answer is in. A record without an outcome is a
// purchase whose process ended while it was under way: it may have been made. The journal
// tells the automatic runner which purchases of a race are its own.
//
// Lines (UTF-8, LF, one line per write, each on a line of its own):
//   SENT,<id>,<race date>,<venue>,<race>,<buyer>,<label>,<stake>,<tickets>,
//   DONE,<id>,<outcome>,<receipt>,
// venue as OrderVenueCode ("5", "A"), race "1".."12", buyer "runner", "planner <window>" or
// "trio", label the race as shown (東京11R), stake in yen, tickets "<bet type>:<combination>
// :<yen>" joined by blanks; outcome BOUGHT, MAYBE, NOTSENT or UNKNOWN (found without an
// outcome when the program started). In every field (the window's name of the buyer) "%",
// ",", ":", the blank, CR and LF are written %25, %2C, %3A, %20, %0D and %0A, so that a
// record reads back as it was written.
//
// A write cut short (a full disk, a power cut) leaves bytes without a line end: the next
// write puts a line end first, and the reader passes over such a fragment and takes up a
// record written after it on the same line. A journal that exists but cannot be read
// stops every purchase, as one that cannot be written does. The lock file
// "purchase-journal.lock" beside the journal holds the step from reading the journal to
// recording SENT, so that processes on one program folder take that step one at a time.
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
  JournalOutcome outcome = JournalOutcome::Open;
  int receipt = 0;

  // A purchase the service took or may have taken.
  bool mayCount() const { return outcome != JournalOutcome::NotSent; }
  bool uncertain() const {
    return outcome == JournalOutcome::Open || outcome == JournalOutcome::MayHaveBought ||
           outcome == JournalOutcome::FoundOpen;
  }
};

// What the user is told of a purchase that may have been made.
inline const QString kMayHaveBoughtText =
    QStringLiteral("投票が受け付けられている可能性があります。IPATの投票履歴をご確認ください。");

namespace journal {

// The journal's file in the program folder.
QString path();

// The record of the orders about to be confirmed, with a new id. The orders' race is the
// first order's (a purchase is of one race).
JournalRecord recordOf(const TicketOrderList& orders);
// Appends the record's SENT line and flushes it to the disk; false when that failed (the
// confirmation must then not be sent).
bool writeSent(const JournalRecord& record);
// Appends the outcome of the record; false when it could not be written.
bool writeOutcome(const QString& id, JournalOutcome outcome, int receipt = 0);

// Every record of the journal with its outcome, in the order they were sent; none when the
// journal does not exist, nullopt when it exists but cannot be read.
std::optional<QList<JournalRecord>> read();
// read(), an unreadable journal read as empty.
QList<JournalRecord> readAll();
// True when the records hold a purchase by the runner of the record's race, of one of its
// bet types, that the service took or may have taken: the runner does not buy it again.
bool runnerHolds(const QList<JournalRecord>& records, const JournalRecord& record);

// The journal's lock, held while it lives (blocking until the other process lets it go).
class Lock {
 public:
  Lock();
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  // False when the lock file could not be opened or locked.
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
// The records of a race of a date (venue as OrderVenueCode), any buyer.
QList<JournalRecord> raceRecords(const QString& dateKey, const QString& venue, const QString& race);

// The text of a race of a record for messages: "2024/05/26 東京1R".
QString raceText(const JournalRecord& record);

}  // namespace journal

}  // namespace bv
