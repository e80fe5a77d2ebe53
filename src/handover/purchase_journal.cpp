#include "handover/purchase_journal.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QHash>
#include <QtEndian>

#include "handover/journal_lines.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/disk_sync.h"

namespace bv::journal {

namespace {

using lines::FieldRule;
using lines::LineRead;
using lines::LineShape;
using lines::plain;

QString field(const QString& text) { return lines::escaped(text); }

// The end of the id of a record whose planner lines all carry its id.
const QString kLinesCarryIdMark = QStringLiteral("-L");

const QString kBuyerRunner = QStringLiteral("runner");
const QString kBuyerTrio = QStringLiteral("trio");
const QString kBuyerPlanner = QStringLiteral("planner");

QString buyerText(PurchaseBuyer buyer, const QString& name) {
  switch (buyer) {
    case PurchaseBuyer::Runner: return kBuyerRunner;
    case PurchaseBuyer::Trio: return kBuyerTrio;
    case PurchaseBuyer::Planner: break;
  }
  return name.isEmpty() ? kBuyerPlanner : kBuyerPlanner + QLatin1Char(' ') + field(name);
}

void readBuyer(const QString& text, JournalRecord& r) {
  if (text == kBuyerRunner) {
    r.buyer = PurchaseBuyer::Runner;
  } else if (text == kBuyerTrio) {
    r.buyer = PurchaseBuyer::Trio;
  } else {
    r.buyer = PurchaseBuyer::Planner;
    r.buyerName = plain(text.mid(kBuyerPlanner.size() + 1));
  }
}

// Appends the line to the file (the journal, or the file beside it) in one write and
// flushes the file (and, for a new file, its folder) to the disk. The line starts on a line of its own: when an earlier write stopped short (a
// full disk, a power cut) and left bytes without a line end, the fragment is closed first
// by kFragmentEnd, which no whole line ends in, so that the fragment never takes the record
// with it and is never read as one, wherever it was cut.
bool appendSyncedTo(const QString& file, const QString& line) {
  const bool created = !QFile::exists(file);
  QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
  const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  struct stat st {};
  char last = '\n';
  if (::fstat(fd, &st) != 0 || (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1)) {
    ::close(fd);
    return false;
  }
  if (last != '\n') bytes.prepend(lines::kFragmentEnd);
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += n;
  }
  bool ok = disk::syncFile(fd);
  ok = ::close(fd) == 0 && ok;
  return ok && (!created || disk::syncFolder(paths::appFolder()));
}

bool appendSynced(const QString& line) { return appendSyncedTo(path(), line); }

// The file beside the journal that names the records whose answer came and whose outcome the
// journal could not take.
QString unwrittenPath() {
  return QDir(paths::appFolder()).filePath(QStringLiteral("purchase-journal-unwritten.txt"));
}

// The lines of the journal: a purchase's SENT (also as written before the vote string was
// kept), its outcome, its marks and a deposit's DEPOSIT, each ending in a comma.
constexpr FieldRule kSentFields[] = {FieldRule::Id,      FieldRule::Digits, FieldRule::Venue,
                                     FieldRule::Digits,  FieldRule::Buyer,  FieldRule::Text,
                                     FieldRule::Number,  FieldRule::Tickets, FieldRule::Text};
constexpr FieldRule kOutcomeFields[] = {FieldRule::Text, FieldRule::Outcome, FieldRule::Number};
constexpr FieldRule kMarkFields[] = {FieldRule::Text};
constexpr FieldRule kDepositFields[] = {FieldRule::Id, FieldRule::Digits, FieldRule::Digits};
constexpr size_t kSentFieldsBeforeVoteString = std::size(kSentFields) - 1;

// Whether a vote string is the beginning of the one of the tickets: a 31-character segment per
// ticket, each numbered and ended as BuildVoteString writes it.
bool voteStringBegun(const QString& vote, qsizetype tickets) {
  if (vote.size() > 31 * tickets) return false;
  for (qsizetype i = 0; i < vote.size(); ++i) {
    if ((i % 31 == 2 && vote[i] != QLatin1Char('=')) || (i % 31 == 30 && vote[i] != QLatin1Char('&'))) return false;
  }
  return true;
}

qsizetype ticketCount(const QString& tickets) { return tickets.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(); }

// A SENT line found after a fragment on its line: its vote string must also be the one of its
// tickets, so that no part of the fragment is read as a part of the record.
bool sentWholeAfterFragment(const QStringList& f) {
  const QString vote = plain(f[9]);
  const qsizetype tickets = ticketCount(f[8]);
  return vote.size() == 31 * tickets && voteStringBegun(vote, tickets);
}

// A SENT line cut short in its vote string.
bool sentVoteStringBegun(const QStringList& f) { return voteStringBegun(plain(f[9]), ticketCount(f[8])); }

const LineShape kJournalShapes[] = {
    {u"SENT", kSentFields, sentWholeAfterFragment, sentVoteStringBegun},
    {u"SENT", std::span(kSentFields).first(kSentFieldsBeforeVoteString)},
    {u"DONE", kOutcomeFields, nullptr, nullptr, true},
    {u"KEPT", kMarkFields, nullptr, nullptr, true},
    {u"TELL", kMarkFields, nullptr, nullptr, true},
    {u"TOLD", kMarkFields, nullptr, nullptr, true},
    {u"DEPOSIT", kDepositFields},
};
const LineShape& kSent = kJournalShapes[0];
const LineShape& kSentBeforeVoteString = kJournalShapes[1];
const LineShape& kDone = kJournalShapes[2];
const LineShape& kKept = kJournalShapes[3];
const LineShape& kTell = kJournalShapes[4];
const LineShape& kTold = kJournalShapes[5];
const LineShape& kDepositLine = kJournalShapes[6];

// The lines of the file beside the journal: a record's answer, or (as the version before wrote
// it) its id alone. Its outcome is any name: one that is no answer of its record names it
// without an answer.
constexpr FieldRule kUnwrittenFields[] = {FieldRule::Id, FieldRule::Text, FieldRule::Number};
const LineShape kUnwrittenShapes[] = {
    {u"UNWRITTEN", kUnwrittenFields, nullptr, nullptr, true},
    {u"UNWRITTEN", std::span(kUnwrittenFields).first(1)},
};
const LineShape& kUnwrittenAnswer = kUnwrittenShapes[0];

// A line of the shape holding the fields (each as written), ending in a comma.
QString lineOf(const LineShape& shape, const QStringList& fields) {
  return shape.head.toString() + QLatin1Char(',') + fields.join(QLatin1Char(',')) + QLatin1Char(',');
}

// The records of a file's bytes read with its shapes, in their order, or the number of its
// first damaged line (a line that is neither a record nor what a write cut short leaves).
struct FileLines {
  QList<LineRead> records;
  int damagedLine = 0;
};
FileLines fileLines(const QByteArray& bytes, std::span<const LineShape> shapes) {
  FileLines read;
  for (const lines::FileLine& each : lines::splitLines(bytes)) {
    LineRead line = lines::readLine(each, shapes);
    if (line.kind == LineRead::Kind::Damaged) {
      read.damagedLine = each.number;
      read.records.clear();
      return read;
    }
    line.line = each.number;
    if (line.kind == LineRead::Kind::Record) read.records << std::move(line);
  }
  return read;
}

// The answers that the file beside the journal keeps, line by line (none when it is missing
// or cannot be read: the records read as they would without it). A line of an earlier
// version (UNWRITTEN,<id>,) or one whose outcome is no known one names its record without
// an answer.
struct KeptAnswer {
  QString id;
  UnwrittenAnswer answer;
  int line = 0;
};
struct UnwrittenRead {
  QList<KeptAnswer> answers;
  int damagedLine = 0;
};
UnwrittenRead unwrittenAnswers() {
  QFile file(unwrittenPath());
  UnwrittenRead read;
  if (!file.open(QIODevice::ReadOnly)) return read;
  const FileLines found = fileLines(file.readAll(), kUnwrittenShapes);
  read.damagedLine = found.damagedLine;
  for (const LineRead& line : found.records) {
    const QStringList& f = line.fields;
    KeptAnswer kept{plain(f[1]), {}, line.line};
    if (line.shape == &kUnwrittenAnswer) {
      kept.answer.outcome = lines::outcomeNamed(f[2]).value_or(JournalOutcome::Open);
      kept.answer.receipt = f[3].toInt();
    }
    read.answers << kept;
  }
  return read;
}

// A SENT line's record.
JournalRecord readSent(const QStringList& f) {
  // SENT, id, date, venue, race, buyer, label, stake, tickets, the vote string (not in a
  // record written before it was kept), and the empty rest after the last comma.
  JournalRecord r;
  r.id = plain(f[1]);
  r.dateKey = plain(f[2]);
  r.venue = plain(f[3]);
  r.race = plain(f[4]);
  readBuyer(f[5], r);
  r.label = plain(f[6]);
  r.stake = f[7].toLongLong();
  for (const QString& t : f[8].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QStringList parts = t.split(QLatin1Char(':'));
    r.tickets << JournalTicket{plain(parts[0]), plain(parts[1]), parts[2].toLongLong()};
  }
  if (f.size() == 11) r.voteString = plain(f[9]);
  return r;
}

// Where a vote string names its race's weekday: after "01=1000", the venue and the race.
constexpr qsizetype kVoteWeekdayAt = 9;

// Whether a SENT line's record agrees with itself: its stake is the sum of its tickets' yen,
// and its vote string is the one that the orders of its date, venue, race and tickets send,
// orders that the purchase checked as sound before it wrote them (FindUnsoundOrder), so
// that a change of the race, the venue, the date's weekday, a bet type, a combination or a
// yen amount makes them disagree. A record without a vote string was written before it was
// kept, which was before ids carried the mark: it has only its stake to agree with.
bool sentAgrees(const JournalRecord& r) {
  long long sum = 0;
  for (const JournalTicket& t : r.tickets)
    if (__builtin_add_overflow(sum, t.amount, &sum)) return false;
  if (sum != r.stake) return false;
  if (r.voteString.isEmpty()) return !r.linesCarryId();
  TicketOrderList orders = ordersOf(r);
  // Orders handed without a date send the weekday they were given.
  if (r.dateKey.isEmpty()) orders.OrderWeekday = r.voteString.mid(kVoteWeekdayAt, 1);
  return !r.tickets.isEmpty() && orders.OrderLastIndex + 1 == r.tickets.size() && FindUnsoundOrder(orders) == 0 &&
         BuildVoteString(orders, nullptr) == r.voteString;
}

}  // namespace

QString path() { return QDir(paths::appFolder()).filePath(QStringLiteral("purchase-journal.txt")); }

namespace {

// A new record's id: the moment (Japan time, to the millisecond), the process and a
// sequence number of the process.
QString newId() {
  static int sequence = 0;
  return clock::now().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QLatin1Char('-') +
         QString::number(::getpid()) + QLatin1Char('-') + QString::number(++sequence);
}

}  // namespace

JournalRecord recordOf(const TicketOrderList& orders) {
  JournalRecord r;
  r.id = newId() + kLinesCarryIdMark;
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

bool writeSent(const JournalRecord& r) {
  QStringList tickets;
  for (const JournalTicket& t : r.tickets)
    tickets << field(t.betType) + QLatin1Char(':') + field(t.combination) + QLatin1Char(':') + QString::number(t.amount);
  return appendSynced(lineOf(kSent, {field(r.id), field(r.dateKey), field(r.venue), field(r.race),
                                     buyerText(r.buyer, r.buyerName), field(r.label), QString::number(r.stake),
                                     tickets.join(QLatin1Char(' ')), field(r.voteString)}));
}

namespace {

// "<head>,<id>,<outcome>,<receipt>,": an outcome's line, in the journal (DONE) or in the file
// beside it (UNWRITTEN).
QString outcomeLine(const LineShape& shape, const QString& id, JournalOutcome outcome, int receipt) {
  return lineOf(shape, {field(id), QLatin1String(lines::outcomeName(outcome)), QString::number(receipt)});
}

}  // namespace

bool writeOutcome(const QString& id, JournalOutcome outcome, int receipt) {
  if (!lines::outcomeName(outcome)) return false;  // Open is no outcome
  return appendSynced(outcomeLine(kDone, id, outcome, receipt));
}

bool writeAnsweredOutcome(const QString& id, JournalOutcome outcome, int receipt) {
  if (writeOutcome(id, outcome, receipt) || writeOutcome(id, outcome, receipt)) return true;
  if (lines::outcomeName(outcome)) appendSyncedTo(unwrittenPath(), outcomeLine(kUnwrittenAnswer, id, outcome, receipt));
  return false;
}

QString outcomeUnwrittenText() {
  return QStringLiteral("結果を購入記録（%1）に書き込めませんでした。").arg(QFileInfo(path()).fileName());
}

namespace {

bool writeMark(const LineShape& mark, const QString& id) { return appendSynced(lineOf(mark, {field(id)})); }

}  // namespace

bool writeLinesKept(const QString& id) { return writeMark(kKept, id); }

bool writeToBeTold(const QString& id) { return writeMark(kTell, id); }

bool writeTold(const QString& id) { return writeMark(kTold, id); }

namespace {

// What readJournal found.
struct JournalReading {
  enum class State { Read, Unreadable, Damaged } state = State::Read;
  Contents contents;
  DamagedLine damaged;  // Damaged
};

JournalReading damagedAt(const QString& file, int line) {
  JournalReading reading;
  reading.state = JournalReading::State::Damaged;
  reading.damaged = DamagedLine{QFileInfo(file).fileName(), line};
  return reading;
}

// The journal's records with their outcomes, and the answers the file beside it keeps.
JournalReading readJournal() {
  JournalReading reading;
  QList<JournalRecord>& records = reading.contents.purchases;
  QList<DepositRecord>& deposits = reading.contents.deposits;
  const QString name = path();
  if (!QFileInfo(name).exists()) return reading;  // no purchase recorded yet
  QFile file(name);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  if (!file.isOpen() || file.error() != QFileDevice::NoError) {
    reading.state = JournalReading::State::Unreadable;
    return reading;
  }
  const FileLines found = fileLines(bytes, kJournalShapes);
  if (found.damagedLine > 0) return damagedAt(name, found.damagedLine);
  // Where the record of an id is: a purchase's or a deposit's, and its index.
  struct Place {
    bool deposit = false;
    qsizetype index = 0;
  };
  QHash<QString, Place> byId;
  const auto damaged = [&name](const LineRead& line) { return damagedAt(name, line.line); };
  for (const LineRead& line : found.records) {
    const QStringList& f = line.fields;
    const QString id = plain(f[1]);
    const auto at = byId.constFind(id);
    // A record is sent once: its first line (SENT, DEPOSIT) names an id of its own.
    if (line.shape == &kSent || line.shape == &kSentBeforeVoteString) {
      JournalRecord sent = readSent(f);
      if (at != byId.cend() || !sentAgrees(sent)) return damaged(line);
      byId.insert(id, Place{false, records.size()});
      records << std::move(sent);
      continue;
    }
    if (line.shape == &kDepositLine) {
      if (at != byId.cend()) return damaged(line);
      byId.insert(id, Place{true, deposits.size()});
      DepositRecord deposit;
      deposit.id = id;
      deposit.dateKey = plain(f[2]);
      deposit.amount = plain(f[3]);
      deposits << deposit;
      continue;
    }
    // Every other line names a record earlier in the journal, but the NOTSENT that follows a
    // first line that could not be written whole and flushed (passed over as a fragment, or
    // not a byte of it in the file).
    if (at == byId.cend()) {
      if (line.shape == &kDone && lines::outcomeNamed(f[2]) == JournalOutcome::NotSent) continue;
      return damaged(line);
    }
    JournalRecord* purchase = at->deposit ? nullptr : &records[at->index];
    if (line.shape == &kKept) {
      if (!purchase) return damaged(line);  // a deposit has no lines in a day file
      purchase->linesKept = true;
    } else if (line.shape == &kTell || line.shape == &kTold) {
      (purchase ? purchase->untold : deposits[at->index].untold) = line.shape == &kTell;
    } else {  // kDone: an answer of its kind of record
      const JournalOutcome outcome = *lines::outcomeNamed(f[2]);
      if (outcome == (purchase ? JournalOutcome::Deposited : JournalOutcome::Bought)) return damaged(line);
      (purchase ? purchase->outcome : deposits[at->index].outcome) = outcome;
      if (purchase) purchase->receipt = f[3].toInt();
    }
  }
  // Only a record without an outcome can have one that the journal could not take: its
  // answer is taken from the file beside the journal when it is one of its kind of record
  // (the file is read only while there is such a record; a damaged line of it could name no
  // other). The file keeps the answers of the journal's records alone: its line is written
  // only once a record's first line is on the disk.
  const auto open = [](const auto& r) { return r.outcome == JournalOutcome::Open; };
  if (std::none_of(records.begin(), records.end(), open) && std::none_of(deposits.begin(), deposits.end(), open))
    return reading;
  const UnwrittenRead unwritten = unwrittenAnswers();
  if (unwritten.damagedLine > 0) return damagedAt(unwrittenPath(), unwritten.damagedLine);
  // Of two lines of one record the later answer counts; a line that names none takes no
  // answer away.
  QHash<QString, UnwrittenAnswer> answers;
  for (const KeptAnswer& kept : unwritten.answers) {
    if (!byId.contains(kept.id)) return damagedAt(unwrittenPath(), kept.line);
    UnwrittenAnswer& answer = answers[kept.id];
    if (kept.answer.outcome != JournalOutcome::Open || answer.outcome == JournalOutcome::Open) answer = kept.answer;
  }
  for (auto a = answers.cbegin(); a != answers.cend(); ++a) {
    const Place place = byId.value(a.key());
    UnwrittenAnswer answer = a.value();
    const JournalOutcome kinds[] = {place.deposit ? JournalOutcome::Deposited : JournalOutcome::Bought,
                                    JournalOutcome::MayHaveBought, JournalOutcome::NotSent, JournalOutcome::Refused};
    if (std::find(std::begin(kinds), std::end(kinds), answer.outcome) == std::end(kinds)) answer = {};
    if (place.deposit) {
      if (open(deposits[place.index])) deposits[place.index].unwritten = answer;
    } else if (open(records[place.index])) {
      records[place.index].unwritten = answer;
    }
  }
  return reading;
}

}  // namespace

std::optional<Contents> readContents() {
  JournalReading reading = readJournal();
  if (reading.state != JournalReading::State::Read) return std::nullopt;
  return std::move(reading.contents);
}

std::optional<DamagedLine> damagedLine() {
  JournalReading reading = readJournal();
  if (reading.state != JournalReading::State::Damaged) return std::nullopt;
  return reading.damaged;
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
  const std::optional<QList<JournalRecord>> records = read();
  if (!records) return SentWrite::Unreadable;
  if (record.buyer == PurchaseBuyer::Runner && runnerHolds(*records, record)) return SentWrite::RaceHeld;
  // The purchase is held as under way before its record can be read by another process.
  if (!live.hold(record.id)) return SentWrite::Unwritable;
  return firstLineOnDisk(writeSent(record), record.id, live) ? SentWrite::Written : SentWrite::Unwritable;
}

SentWrite recordDeposit(const DepositRecord& record, LivePurchase& live) {
  live.release();
  // A journal holding a damaged line is mended before anything is sent: a deposit recorded in
  // it could not be read back by the next start.
  if (readJournal().state == JournalReading::State::Damaged) return SentWrite::Unreadable;
  // Held as under way before its record can be read by another process.
  if (!live.hold(record.id)) return SentWrite::Unwritable;
  const bool written =
      appendSynced(lineOf(kDepositLine, {field(record.id), field(record.dateKey), field(record.amount)}));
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

bool JournalRecord::linesCarryId() const { return id.endsWith(journal::kLinesCarryIdMark); }

}  // namespace bv
