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

#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/disk_sync.h"

namespace bv::journal {

namespace {

// A field as written: the journal's separators (comma, colon, blank, line ends) and the
// escape character itself are percent-encoded, so that a field is read back exactly as it
// was whatever it holds. Journals written before held none of them.
struct Escape {
  QChar plain;
  const char* coded;
};
constexpr Escape kEscapes[] = {{u'%', "%25"}, {u',', "%2C"}, {u':', "%3A"},
                               {u' ', "%20"}, {u'\r', "%0D"}, {u'\n', "%0A"}};

QString field(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const auto e = std::find_if(std::begin(kEscapes), std::end(kEscapes), [c](const Escape& x) { return x.plain == c; });
    if (e == std::end(kEscapes)) {
      out += c;
    } else {
      out += QLatin1String(e->coded);
    }
  }
  return out;
}

QString plain(const QString& text) {
  if (!text.contains(QLatin1Char('%'))) return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QStringView rest = QStringView(text).mid(i, 3);
    const auto e = std::find_if(std::begin(kEscapes), std::end(kEscapes), [rest](const Escape& x) {
      return rest.compare(QLatin1String(x.coded), Qt::CaseInsensitive) == 0;
    });
    if (e == std::end(kEscapes)) {
      out += text[i];
    } else {
      out += e->plain;
      i += 2;
    }
  }
  return out;
}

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

struct OutcomeName {
  JournalOutcome outcome;
  const char* name;
};
constexpr OutcomeName kOutcomes[] = {{JournalOutcome::Bought, "BOUGHT"},
                                     {JournalOutcome::MayHaveBought, "MAYBE"},
                                     {JournalOutcome::NotSent, "NOTSENT"},
                                     {JournalOutcome::FoundOpen, "UNKNOWN"},
                                     {JournalOutcome::Refused, "REFUSED"},
                                     {JournalOutcome::Deposited, "DEPOSITED"}};

std::optional<JournalOutcome> outcomeNamed(const QString& name) {
  for (const OutcomeName& o : kOutcomes)
    if (name == QLatin1String(o.name)) return o.outcome;
  return std::nullopt;
}

const char* nameOf(JournalOutcome outcome) {
  for (const OutcomeName& o : kOutcomes)
    if (o.outcome == outcome) return o.name;
  return nullptr;  // Open is no outcome
}

// What closes the fragment of a write cut short: a carriage return before the line end.
// A whole line never holds a carriage return (a field's is written %0D), so a line that
// ends in one is a fragment closed by a later write.
constexpr char kFragmentEnd[] = "\r\n";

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
  if (last != '\n') bytes.prepend(kFragmentEnd);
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
const QLatin1String kUnwritten("UNWRITTEN");

// The whole lines of a file's bytes: a line counts only when it was written whole, its line
// end included, so the bytes after the last line end and a fragment that a later write closed
// (kFragmentEnd) are none.
QList<QByteArray> wholeLines(const QByteArray& bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  lines.removeLast();
  lines.removeIf([](const QByteArray& line) { return line.endsWith('\r'); });
  return lines;
}

// The answers that the file beside the journal keeps, by id (none when it is missing or
// cannot be read: the records read as they would without it). A line of an earlier version
// (UNWRITTEN,<id>,) or one whose outcome is no known one names its record without an
// answer; of two lines of one record the later answer counts.
QHash<QString, UnwrittenAnswer> unwrittenAnswers() {
  QFile file(unwrittenPath());
  QHash<QString, UnwrittenAnswer> answers;
  if (!file.open(QIODevice::ReadOnly)) return answers;
  for (const QByteArray& line : wholeLines(file.readAll())) {
    const QStringList f = QString::fromUtf8(line).split(QLatin1Char(','));
    if ((f.size() != 3 && f.size() != 5) || f[0] != kUnwritten || f[1].isEmpty() || !f.last().isEmpty()) continue;
    UnwrittenAnswer answer;
    if (f.size() == 5) {
      answer.outcome = outcomeNamed(f[2]).value_or(JournalOutcome::Open);
      answer.receipt = f[3].toInt();
    }
    UnwrittenAnswer& kept = answers[plain(f[1])];
    if (answer.outcome != JournalOutcome::Open || kept.outcome == JournalOutcome::Open) kept = answer;
  }
  return answers;
}

std::optional<JournalTicket> readTicket(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(':'));
  if (parts.size() != 3) return std::nullopt;
  bool ok = false;
  const long long amount = parts[2].toLongLong(&ok);
  if (!ok) return std::nullopt;
  return JournalTicket{plain(parts[0]), plain(parts[1]), amount};
}

// Whether a vote string is the one of the tickets: a 31-character segment per ticket,
// each numbered and ended as BuildVoteString writes it.
bool voteStringFits(const QString& vote, qsizetype tickets) {
  if (vote.size() != 31 * tickets) return false;
  for (qsizetype i = 0; i < vote.size(); i += 31)
    if (vote[i + 2] != QLatin1Char('=') || vote[i + 30] != QLatin1Char('&')) return false;
  return true;
}

// A SENT line's record. Taken up after a fragment (`afterFragment`), its vote string must
// also be the one of its tickets, so that no fragment is read as a part of the record.
std::optional<JournalRecord> readSent(const QStringList& f, bool afterFragment) {
  // SENT, id, date, venue, race, buyer, label, stake, tickets, the vote string (not in a
  // record written before it was kept), and the empty rest after the last comma.
  if ((f.size() != 10 && f.size() != 11) || !f.last().isEmpty()) return std::nullopt;
  JournalRecord r;
  r.id = plain(f[1]);
  r.dateKey = plain(f[2]);
  r.venue = plain(f[3]);
  r.race = plain(f[4]);
  readBuyer(f[5], r);
  r.label = plain(f[6]);
  bool ok = false;
  r.stake = f[7].toLongLong(&ok);
  if (!ok || r.id.isEmpty()) return std::nullopt;
  for (const QString& t : f[8].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const std::optional<JournalTicket> ticket = readTicket(t);
    if (!ticket) return std::nullopt;
    r.tickets << *ticket;
  }
  if (f.size() == 11) {
    r.voteString = plain(f[9]);
    if (afterFragment && !voteStringFits(r.voteString, r.tickets.size())) return std::nullopt;
  }
  return r;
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
  const QStringList fields = {QStringLiteral("SENT"), field(r.id),   field(r.dateKey),
                              field(r.venue),         field(r.race), buyerText(r.buyer, r.buyerName),
                              field(r.label),         QString::number(r.stake),
                              tickets.join(QLatin1Char(' ')), field(r.voteString)};
  return appendSynced(fields.join(QLatin1Char(',')) + QLatin1Char(','));
}

// "<head>,<id>,<outcome>,<receipt>,": an outcome's line, in the journal (DONE) or in the file
// beside it (UNWRITTEN).
QString outcomeLine(QLatin1String head, const QString& id, JournalOutcome outcome, int receipt) {
  const QStringList fields = {head, field(id), QLatin1String(nameOf(outcome)), QString::number(receipt)};
  return fields.join(QLatin1Char(',')) + QLatin1Char(',');
}

bool writeOutcome(const QString& id, JournalOutcome outcome, int receipt) {
  if (!nameOf(outcome)) return false;  // Open is no outcome
  return appendSynced(outcomeLine(QLatin1String("DONE"), id, outcome, receipt));
}

bool writeAnsweredOutcome(const QString& id, JournalOutcome outcome, int receipt) {
  if (writeOutcome(id, outcome, receipt) || writeOutcome(id, outcome, receipt)) return true;
  if (nameOf(outcome)) appendSyncedTo(unwrittenPath(), outcomeLine(kUnwritten, id, outcome, receipt));
  return false;
}

QString outcomeUnwrittenText() {
  return QStringLiteral("結果を購入記録（%1）に書き込めませんでした。").arg(QFileInfo(path()).fileName());
}

namespace {

const QLatin1String kDeposit("DEPOSIT");

// The lines that name a record and hold nothing else: KEPT, TELL and TOLD.
struct MarkName {
  const char* name;
  QStringView head;
};
constexpr MarkName kKept{"KEPT", u"KEPT,"};
constexpr MarkName kTell{"TELL", u"TELL,"};
constexpr MarkName kTold{"TOLD", u"TOLD,"};

bool writeMark(const MarkName& mark, const QString& id) {
  return appendSynced(QLatin1String(mark.name) + QLatin1Char(',') + field(id) + QLatin1Char(','));
}

}  // namespace

bool writeLinesKept(const QString& id) { return writeMark(kKept, id); }

bool writeToBeTold(const QString& id) { return writeMark(kTell, id); }

bool writeTold(const QString& id) { return writeMark(kTold, id); }

namespace {

// One line of the journal as read.
struct JournalLine {
  enum class Kind { Sent, Deposit, Done, Kept, Tell, Told } kind = Kind::Sent;
  JournalRecord sent;     // Sent
  DepositRecord deposit;  // Deposit
  QString id;             // the others
  std::optional<JournalOutcome> outcome;  // Done: nullopt for a name of no known outcome
  int receipt = 0;
};

// The line of a text that is exactly one record (found after a fragment, or a whole line).
std::optional<JournalLine> recordOfText(QStringView text, bool afterFragment) {
  const QStringList f = text.toString().split(QLatin1Char(','));
  JournalLine line;
  if (f.first() == QLatin1String("SENT")) {
    const std::optional<JournalRecord> r = readSent(f, afterFragment);
    if (!r) return std::nullopt;
    line.sent = *r;
    return line;
  }
  if (f.first() == kDeposit && f.size() == 5 && f.last().isEmpty() && !f[1].isEmpty()) {
    line.kind = JournalLine::Kind::Deposit;
    line.deposit.id = plain(f[1]);
    line.deposit.dateKey = plain(f[2]);
    line.deposit.amount = plain(f[3]);
    return line;
  }
  if (f.first() == QLatin1String("DONE") && f.size() == 5 && f.last().isEmpty()) {
    line.kind = JournalLine::Kind::Done;
    line.id = plain(f[1]);
    line.outcome = outcomeNamed(f[2]);
    line.receipt = f[3].toInt();
    return line;
  }
  const struct {
    const MarkName& mark;
    JournalLine::Kind kind;
  } marks[] = {{kKept, JournalLine::Kind::Kept}, {kTell, JournalLine::Kind::Tell}, {kTold, JournalLine::Kind::Told}};
  for (const auto& m : marks) {
    if (f.first() != QLatin1String(m.mark.name) || f.size() != 3 || !f.last().isEmpty()) continue;
    line.kind = m.kind;
    line.id = plain(f[1]);
    return line;
  }
  return std::nullopt;
}

// The record of a line. A line that is no record may be a fragment left by a write cut
// short, with the record written after it on the same line (a journal written before each
// write started on a line of its own): the record is then taken up at its start, which is
// the head whose comma is the record's first (the tenth from the line's end for SENT, the
// ninth for a SENT written before the vote string was kept, the fourth for DONE, the
// second for KEPT, TELL and TOLD).
std::optional<JournalLine> lineRecord(const QString& line) {
  if (std::optional<JournalLine> r = recordOfText(line, false)) return r;
  const struct {
    QStringView head;
    int commas;
  } kinds[] = {{u"SENT,", 10}, {u"SENT,", 9}, {u"DONE,", 4}, {kKept.head, 2}, {kTell.head, 2}, {kTold.head, 2}};
  for (const auto& kind : kinds) {
    qsizetype comma = line.size();
    for (int n = 0; n < kind.commas && comma > 0; ++n) comma = line.lastIndexOf(QLatin1Char(','), comma - 1);
    const qsizetype at = comma - (kind.head.size() - 1);
    if (comma <= 0 || at <= 0 || !QStringView(line).mid(at).startsWith(kind.head)) continue;
    if (std::optional<JournalLine> r = recordOfText(QStringView(line).mid(at), true)) return r;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Contents> readContents() {
  Contents contents;
  QList<JournalRecord>& records = contents.purchases;
  QList<DepositRecord>& deposits = contents.deposits;
  const QString name = path();
  if (!QFileInfo(name).exists()) return contents;  // no purchase recorded yet
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  // Where the record of an id is: a purchase's or a deposit's, and its index.
  struct Place {
    bool deposit = false;
    qsizetype index = 0;
  };
  QHash<QString, Place> byId;
  for (const QByteArray& lineBytes : wholeLines(bytes)) {
    const std::optional<JournalLine> line = lineRecord(QString::fromUtf8(lineBytes));
    if (!line) continue;
    if (line->kind == JournalLine::Kind::Sent) {
      if (!byId.contains(line->sent.id)) {
        byId.insert(line->sent.id, Place{false, records.size()});
        records << line->sent;
      }
      continue;
    }
    if (line->kind == JournalLine::Kind::Deposit) {
      if (!byId.contains(line->deposit.id)) {
        byId.insert(line->deposit.id, Place{true, deposits.size()});
        deposits << line->deposit;
      }
      continue;
    }
    if (!byId.contains(line->id)) continue;  // the line of no known record
    const Place place = byId.value(line->id);
    JournalRecord* purchase = place.deposit ? nullptr : &records[place.index];
    JournalOutcome& outcome = purchase ? purchase->outcome : deposits[place.index].outcome;
    bool& untold = purchase ? purchase->untold : deposits[place.index].untold;
    if (line->kind == JournalLine::Kind::Kept) {
      if (purchase) purchase->linesKept = true;
    } else if (line->kind == JournalLine::Kind::Tell || line->kind == JournalLine::Kind::Told) {
      untold = line->kind == JournalLine::Kind::Tell;
    } else if (line->outcome) {
      outcome = *line->outcome;
      if (purchase) purchase->receipt = line->receipt;
    }
  }
  // Only a record without an outcome can have one that the journal could not take: its
  // answer is taken from the file beside the journal when it is one of its kind of record.
  const auto open = [](const auto& r) { return r.outcome == JournalOutcome::Open; };
  if (std::none_of(records.begin(), records.end(), open) && std::none_of(deposits.begin(), deposits.end(), open))
    return contents;
  const QHash<QString, UnwrittenAnswer> answers = unwrittenAnswers();
  for (auto a = answers.cbegin(); a != answers.cend(); ++a) {
    if (!byId.contains(a.key())) continue;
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
  return contents;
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

bool recordDeposit(const DepositRecord& record, LivePurchase& live) {
  // Held as under way before its record can be read by another process.
  if (!live.hold(record.id)) return false;
  const QStringList fields = {kDeposit, field(record.id), field(record.dateKey), field(record.amount)};
  return firstLineOnDisk(appendSynced(fields.join(QLatin1Char(',')) + QLatin1Char(',')), record.id, live);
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
