#include "handover/purchase_journal.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "platform/app_paths.h"
#include "platform/clock.h"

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
                                     {JournalOutcome::FoundOpen, "UNKNOWN"}};

// Appends the line in one write and flushes the file (and, for a new file, its folder) to
// the disk. The line starts on a line of its own: when an earlier write stopped short (a
// full disk, a power cut) and left bytes without a line end, a line end comes first, so
// that the fragment never takes the record with it.
bool appendSynced(const QString& line) {
  const QString file = path();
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
  if (last != '\n') bytes.prepend('\n');
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += n;
  }
  bool ok = ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok && created) {
    const int dir = ::open(QFile::encodeName(paths::appFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ok = ::fsync(dir) == 0;
      ::close(dir);
    }
  }
  return ok;
}

std::optional<JournalTicket> readTicket(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(':'));
  if (parts.size() != 3) return std::nullopt;
  bool ok = false;
  const long long amount = parts[2].toLongLong(&ok);
  if (!ok) return std::nullopt;
  return JournalTicket{plain(parts[0]), plain(parts[1]), amount};
}

std::optional<JournalRecord> readSent(const QStringList& f) {
  // SENT, id, date, venue, race, buyer, label, stake, tickets, and the empty rest.
  if (f.size() != 10) return std::nullopt;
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
  return r;
}

}  // namespace

QString path() { return QDir(paths::appFolder()).filePath(QStringLiteral("purchase-journal.txt")); }

JournalRecord recordOf(const TicketOrderList& orders) {
  static int sequence = 0;
  JournalRecord r;
  r.id = clock::now().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QLatin1Char('-') +
         QString::number(::getpid()) + QLatin1Char('-') + QString::number(++sequence);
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
  return r;
}

bool writeSent(const JournalRecord& r) {
  QStringList tickets;
  for (const JournalTicket& t : r.tickets)
    tickets << field(t.betType) + QLatin1Char(':') + field(t.combination) + QLatin1Char(':') + QString::number(t.amount);
  const QStringList fields = {QStringLiteral("SENT"), field(r.id),   field(r.dateKey),
                              field(r.venue),         field(r.race), buyerText(r.buyer, r.buyerName),
                              field(r.label),         QString::number(r.stake),
                              tickets.join(QLatin1Char(' '))};
  return appendSynced(fields.join(QLatin1Char(',')) + QLatin1Char(','));
}

bool writeOutcome(const QString& id, JournalOutcome outcome, int receipt) {
  for (const OutcomeName& o : kOutcomes) {
    if (o.outcome != outcome) continue;
    const QStringList fields = {QStringLiteral("DONE"), field(id), QLatin1String(o.name), QString::number(receipt)};
    return appendSynced(fields.join(QLatin1Char(',')) + QLatin1Char(','));
  }
  return false;  // Open is no outcome
}

namespace {

// One record of a line: a SENT line of ten fields or a DONE line of five.
std::optional<QStringList> recordFields(QStringView text) {
  const QStringList f = text.toString().split(QLatin1Char(','));
  if (f.first() == QLatin1String("SENT") && f.size() == 10) return f;
  if (f.first() == QLatin1String("DONE") && f.size() == 5) return f;
  return std::nullopt;
}

// The record of a line. A line that is no record may be a fragment left by a write cut
// short, with the record written after it on the same line (a journal written before each
// write started on a line of its own): the record is then taken up at its start, which is
// the head whose comma is the record's first (the ninth from the line's end for SENT, the
// fourth for DONE).
std::optional<QStringList> lineRecord(const QString& line) {
  if (std::optional<QStringList> f = recordFields(line)) return f;
  const struct {
    QStringView head;
    int commas;
  } kinds[] = {{u"SENT,", 9}, {u"DONE,", 4}};
  for (const auto& kind : kinds) {
    qsizetype comma = line.size();
    for (int n = 0; n < kind.commas && comma > 0; ++n) comma = line.lastIndexOf(QLatin1Char(','), comma - 1);
    const qsizetype at = comma - (kind.head.size() - 1);
    if (comma <= 0 || at <= 0 || !QStringView(line).mid(at).startsWith(kind.head)) continue;
    if (std::optional<QStringList> f = recordFields(QStringView(line).mid(at))) return f;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QList<JournalRecord>> read() {
  QList<JournalRecord> records;
  const QString name = path();
  if (!QFileInfo(name).exists()) return records;  // no purchase recorded yet
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  QHash<QString, qsizetype> byId;
  for (const QByteArray& lineBytes : bytes.split('\n')) {
    const std::optional<QStringList> f = lineRecord(QString::fromUtf8(lineBytes));
    if (!f) continue;
    if (f->first() == QLatin1String("SENT")) {
      if (const std::optional<JournalRecord> r = readSent(*f); r && !byId.contains(r->id)) {
        byId.insert(r->id, records.size());
        records << *r;
      }
      continue;
    }
    const QString id = plain((*f)[1]);
    if (!byId.contains(id)) continue;
    JournalRecord& r = records[byId.value(id)];
    for (const OutcomeName& o : kOutcomes) {
      if ((*f)[2] != QLatin1String(o.name)) continue;
      r.outcome = o.outcome;
      r.receipt = (*f)[3].toInt();
    }
  }
  return records;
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

Lock::Lock() {
  const QString file = QDir(paths::appFolder()).filePath(QStringLiteral("purchase-journal.lock"));
  fd_ = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  int locked = -1;
  do {
    locked = ::flock(fd_, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

Lock::~Lock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

QList<JournalRecord> raceRecords(const QString& dateKey, const QString& venue, const QString& race) {
  QList<JournalRecord> out;
  for (const JournalRecord& r : readAll())
    if (r.dateKey == dateKey && r.venue == venue && r.race == race) out << r;
  return out;
}

QString raceText(const JournalRecord& r) {
  const QString date = r.dateKey.size() == 8
                           ? r.dateKey.left(4) + QLatin1Char('/') + r.dateKey.mid(4, 2) + QLatin1Char('/') + r.dateKey.right(2)
                           : r.dateKey;
  const QString race = r.label.isEmpty() ? r.race + QLatin1Char('R') : r.label;
  return date + QLatin1Char(' ') + race;
}

}  // namespace bv::journal
