#include "handover/purchase_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QHash>

#include "platform/app_paths.h"
#include "platform/clock.h"

namespace bv::journal {

namespace {

const QString kBuyerRunner = QStringLiteral("runner");
const QString kBuyerTrio = QStringLiteral("trio");
const QString kBuyerPlanner = QStringLiteral("planner");

QString buyerText(PurchaseBuyer buyer, const QString& name) {
  switch (buyer) {
    case PurchaseBuyer::Runner: return kBuyerRunner;
    case PurchaseBuyer::Trio: return kBuyerTrio;
    case PurchaseBuyer::Planner: break;
  }
  return name.isEmpty() ? kBuyerPlanner : kBuyerPlanner + QLatin1Char(' ') + name;
}

void readBuyer(const QString& text, JournalRecord& r) {
  if (text == kBuyerRunner) {
    r.buyer = PurchaseBuyer::Runner;
  } else if (text == kBuyerTrio) {
    r.buyer = PurchaseBuyer::Trio;
  } else {
    r.buyer = PurchaseBuyer::Planner;
    r.buyerName = text.mid(kBuyerPlanner.size() + 1);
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

// A field holds no comma and no line end: the journal's separators.
QString field(QString text) {
  text.replace(QLatin1Char(','), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return text;
}

// Appends the line in one write and flushes the file (and, for a new file, its folder) to
// the disk.
bool appendSynced(const QString& line) {
  const QString file = path();
  const bool created = !QFile::exists(file);
  const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
  const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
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
  return JournalTicket{parts[0], parts[1], amount};
}

std::optional<JournalRecord> readSent(const QStringList& f) {
  // SENT, id, date, venue, race, buyer, label, stake, tickets, and the empty rest.
  if (f.size() != 10) return std::nullopt;
  JournalRecord r;
  r.id = f[1];
  r.dateKey = f[2];
  r.venue = f[3];
  r.race = f[4];
  readBuyer(f[5], r);
  r.label = f[6];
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
                              field(r.venue),         field(r.race), field(buyerText(r.buyer, r.buyerName)),
                              field(r.label),         QString::number(r.stake),
                              tickets.join(QLatin1Char(' '))};
  return appendSynced(fields.join(QLatin1Char(',')) + QLatin1Char(','));
}

bool writeOutcome(const QString& id, JournalOutcome outcome, int receipt) {
  for (const OutcomeName& o : kOutcomes) {
    if (o.outcome != outcome) continue;
    return appendSynced(QStringLiteral("DONE,%1,%2,%3,").arg(field(id), QLatin1String(o.name)).arg(receipt));
  }
  return false;  // Open is no outcome
}

QList<JournalRecord> readAll() {
  QList<JournalRecord> records;
  QFile file(path());
  if (!file.open(QIODevice::ReadOnly)) return records;
  QHash<QString, qsizetype> byId;
  for (const QByteArray& bytes : file.readAll().split('\n')) {
    const QStringList f = QString::fromUtf8(bytes).split(QLatin1Char(','));
    if (f.first() == QLatin1String("SENT")) {
      if (const std::optional<JournalRecord> r = readSent(f); r && !byId.contains(r->id)) {
        byId.insert(r->id, records.size());
        records << *r;
      }
    } else if (f.first() == QLatin1String("DONE") && f.size() == 5 && byId.contains(f[1])) {
      JournalRecord& r = records[byId.value(f[1])];
      for (const OutcomeName& o : kOutcomes) {
        if (f[2] != QLatin1String(o.name)) continue;
        r.outcome = o.outcome;
        r.receipt = f[3].toInt();
      }
    }
  }
  return records;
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
