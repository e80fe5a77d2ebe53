#include "handover/purchase_journal.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QtEndian>

#include "handover/journal_append.h"
#include "handover/journal_lines.h"
#include "handover/journal_reading.h"
#include "handover/journal_shapes.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/disk_sync.h"

namespace bv::journal {

namespace {

using lines::LineShape;

bool appendToJournal(const QString& line) { return appendSynced(path(), line); }

}  // namespace

QString path() { return QDir(paths::appFolder()).filePath(QStringLiteral("purchase-journal.txt")); }

QString unwrittenPath() {
  return QDir(paths::appFolder()).filePath(QStringLiteral("purchase-journal-unwritten.txt"));
}

namespace {

// A new record's id: the moment (Japan time, to the millisecond), the process, a sequence
// number of the process and the mark that every line of the record carries its check.
QString newId() {
  static int sequence = 0;
  return clock::now().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QLatin1Char('-') +
         QString::number(::getpid()) + QLatin1Char('-') + QString::number(++sequence) + QLatin1Char('-') +
         shapes::kChecksMark;
}

}  // namespace

JournalRecord recordOf(const TicketOrderList& orders) {
  JournalRecord r;
  r.id = newId() + shapes::kLinesCarryIdMark;
  r.dateKey = orders.OrderDateKey;
  r.venue = orders.OrderVenueCode;
  r.race = orders.OrderLastIndex >= 0 ? orders.OrderRaceNumbers[0] : QString();
  r.buyer = orders.Buyer;
  r.buyerName = orders.BuyerName;
  r.label = orders.OrderLabel;
  for (int i = 0; i <= orders.OrderLastIndex && i < kMaxOrders; ++i) {
    const auto k = static_cast<size_t>(i);
    r.tickets << JournalTicket{orders.OrderBetTypes[k], orders.OrderCombinations[k], orders.OrderAmounts[k]};
    r.stake += orders.OrderAmounts[k];
  }
  r.voteString = BuildVoteString(orders, nullptr);
  return r;
}

TicketOrderList ordersOf(const JournalRecord& record) {
  TicketOrderList orders;
  orders.OrderVenueCode = record.venue;
  orders.OrderWeekday = OrderWeekdayOf(record.dateKey);
  orders.OrderDateKey = record.dateKey;
  orders.OrderLabel = record.label;
  orders.Buyer = record.buyer;
  orders.BuyerName = record.buyerName;
  for (const JournalTicket& t : record.tickets)
    if (!AddTicketOrder(orders, t.betType, record.race, t.combination, t.amount)) break;
  return orders;
}

DepositRecord depositOf(const QString& amount) {
  DepositRecord r;
  r.id = newId();
  r.dateKey = clock::todayKey();
  r.amount = amount;
  return r;
}

bool writeSent(const JournalRecord& r) { return appendToJournal(shapes::sentLine(r)); }

bool writeOutcome(const QString& id, JournalOutcome outcome, int receipt) {
  if (!lines::outcomeName(outcome)) return false;  // Open is no outcome
  return appendToJournal(shapes::outcomeLine(shapes::kDone, id, outcome, receipt));
}

bool writeAnsweredOutcome(const QString& id, JournalOutcome outcome, int receipt) {
  if (writeOutcome(id, outcome, receipt) || writeOutcome(id, outcome, receipt)) return true;
  if (lines::outcomeName(outcome))
    appendSynced(unwrittenPath(), shapes::outcomeLine(shapes::kUnwrittenAnswer, id, outcome, receipt));
  return false;
}

QString outcomeUnwrittenText() {
  return QStringLiteral("結果を購入記録（%1）に書き込めませんでした。").arg(QFileInfo(path()).fileName());
}

namespace {

bool writeMark(const LineShape& mark, const QString& id) { return appendToJournal(shapes::markLine(mark, id)); }

}  // namespace

bool writeLinesKept(const QString& id) { return writeMark(shapes::kKept, id); }

bool writeToBeTold(const QString& id) { return writeMark(shapes::kTell, id); }

bool writeTold(const QString& id) { return writeMark(shapes::kTold, id); }

using reading::JournalReading;

std::optional<Contents> readContents() {
  JournalReading read = reading::readAfresh();
  if (read.state != JournalReading::State::Read) return std::nullopt;
  return std::move(read.contents);
}

std::optional<DamagedLine> damagedLine() {
  JournalReading read = reading::readAfresh();
  if (read.state != JournalReading::State::Damaged) return std::nullopt;
  return read.damaged;
}

std::optional<QList<JournalRecord>> read() {
  std::optional<Contents> contents = readContents();
  if (!contents) return std::nullopt;
  return std::move(contents->purchases);
}

QList<JournalRecord> readAll() { return read().value_or(QList<JournalRecord>()); }

bool runnerHolds(const QList<JournalRecord>& records, const JournalRecord& record) {
  return std::any_of(records.begin(), records.end(), [&record](const JournalRecord& r) {
    if (r.buyer != PurchaseBuyer::Runner || !r.mayCount() || r.dateKey != record.dateKey ||
        r.venue != record.venue || r.race != record.race)
      return false;
    return std::any_of(r.tickets.begin(), r.tickets.end(), [&record](const JournalTicket& t) {
      return std::any_of(record.tickets.begin(), record.tickets.end(),
                         [&t](const JournalTicket& own) { return own.betType == t.betType; });
    });
  });
}

namespace {

QString lockPath() { return QDir(paths::appFolder()).filePath(QStringLiteral("purchase-journal.lock")); }

int openLockFile() {
  return ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

// The byte of the lock file that stands for a record: a stable hash of its id, past the
// byte of the journal's lock.
off_t recordByte(const QString& id) {
  const QByteArray digest = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1);
  const quint64 value = qFromBigEndian<quint64>(digest.constData());
  return static_cast<off_t>(1 + (value & 0x3fffffffffffffffULL));
}

// A write lock (or, with F_UNLCK, its end) on one byte of the lock file, owned by the open
// file: locks of two opens conflict, also within one process.
bool lockByte(int fd, off_t byte, short type, bool wait) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  int done = -1;
  do {
    done = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
  } while (done != 0 && errno == EINTR);
  return done == 0;
}

// The journal's lock, held while it lives (waiting until another process lets it go).
class JournalLock {
 public:
  JournalLock() : fd_(openLockFile()) {
    if (fd_ >= 0 && !lockByte(fd_, 0, F_WRLCK, true)) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~JournalLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  JournalLock(const JournalLock&) = delete;
  JournalLock& operator=(const JournalLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

LivePurchase::~LivePurchase() { release(); }

LivePurchase::LivePurchase(LivePurchase&& other) noexcept : id_(std::move(other.id_)), fd_(other.fd_) {
  other.fd_ = -1;
}

LivePurchase& LivePurchase::operator=(LivePurchase&& other) noexcept {
  if (this != &other) {
    release();
    id_ = std::move(other.id_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool LivePurchase::hold(const QString& id) {
  release();
  fd_ = openLockFile();
  id_ = id;
  if (fd_ < 0 || !lockByte(fd_, recordByte(id), F_WRLCK, false)) {
    release();
    return false;
  }
  return true;
}

void LivePurchase::release() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  fd_ = -1;
}

bool LivePurchase::markLinesKept() {
  const bool written = held() && writeLinesKept(id_);
  release();
  return written;
}

namespace {

// Whether a record's first line (SENT, DEPOSIT) is on the disk. A line that was not written
// whole and flushed may be in the file without being on the disk: nothing is to be sent, so
// the record says so as far as it can (NOTSENT) and its lock is let go.
bool firstLineOnDisk(bool written, const QString& id, LivePurchase& live) {
  if (written) return true;
  writeOutcome(id, JournalOutcome::NotSent);
  live.release();
  return false;
}

}  // namespace

SentWrite recordSent(const JournalRecord& record, LivePurchase& live) {
  live.release();
  const JournalLock lock;
  if (!lock.held()) return SentWrite::Unwritable;
  // The journal as read before, with the lines written since.
  const reading::Latest latest = reading::latest(record);
  if (latest.state != JournalReading::State::Read) return SentWrite::Unreadable;
  if (latest.raceHeld) return SentWrite::RaceHeld;
  // The purchase is held as under way before its record can be read by another process.
  if (!live.hold(record.id)) return SentWrite::Unwritable;
  return firstLineOnDisk(writeSent(record), record.id, live) ? SentWrite::Written : SentWrite::Unwritable;
}

SentWrite recordDeposit(const DepositRecord& record, LivePurchase& live) {
  live.release();
  // A journal holding a damaged line is mended before anything is sent: a deposit recorded in
  // it could not be read back by the next start. (The journal as read before, with the lines
  // written since.)
  if (reading::latest(JournalRecord{}).state == JournalReading::State::Damaged) return SentWrite::Unreadable;
  // Held as under way before its record can be read by another process.
  if (!live.hold(record.id)) return SentWrite::Unwritable;
  const bool written =
      appendToJournal(shapes::depositLine(record));
  return firstLineOnDisk(written, record.id, live) ? SentWrite::Written : SentWrite::Unwritable;
}

IdleRecords::IdleRecords() : fd_(openLockFile()) {}

IdleRecords::~IdleRecords() {
  if (fd_ >= 0) ::close(fd_);
}

bool IdleRecords::take(const QString& id) {
  if (taken_.contains(id)) return true;
  // A lock file that cannot be opened holds no purchase either: none is sent without it.
  if (fd_ >= 0 && !lockByte(fd_, recordByte(id), F_WRLCK, false)) return false;
  taken_ << id;
  return true;
}

std::optional<QList<JournalRecord>> raceRecords(const QString& dateKey, const QString& venue, const QString& race) {
  const std::optional<QList<JournalRecord>> records = read();
  if (!records) return std::nullopt;
  QList<JournalRecord> out;
  for (const JournalRecord& r : *records)
    if (r.dateKey == dateKey && r.venue == venue && r.race == race) out << r;
  return out;
}

QString dateText(const QString& dateKey) {
  return dateKey.size() == 8
             ? dateKey.left(4) + QLatin1Char('/') + dateKey.mid(4, 2) + QLatin1Char('/') + dateKey.right(2)
             : dateKey;
}

QString raceText(const JournalRecord& r) {
  const QString race = r.label.isEmpty() ? r.race + QLatin1Char('R') : r.label;
  return dateText(r.dateKey) + QLatin1Char(' ') + race;
}

}  // namespace bv::journal

namespace bv {

bool JournalRecord::linesCarryId() const { return id.endsWith(journal::shapes::kLinesCarryIdMark); }

}  // namespace bv
