// A byte of a line that an earlier version wrote (without a check) changed, by a hand edit or
// a byte gone bad, never makes a purchase or deposit that may have been made read as none:
// the line is said as changed, or the purchase or deposit still counts as one that may have
// been made (its record read as written), and the runner's race it holds is never bought again.
#include <gtest/gtest.h>

#include <QFile>

#include "handover/purchase_journal.h"
#include "platform/disk_sync.h"
#include "support/earlier_versions_journal.h"
#include "support/one_order.h"
#include "support/temp_home.h"

namespace bv::test {
namespace {

namespace earlier = earlier_versions;

// A record as it counts: its id, what it bought or deposited, and whether it was or may have
// been made.
QString counted(const JournalRecord& r) {
  QStringList tickets;
  for (const JournalTicket& t : r.tickets) tickets << t.betType + ':' + t.combination + ':' + QString::number(t.amount);
  return r.id + '|' + QString::number(r.stake) + '|' + tickets.join(' ');
}
bool counts(JournalOutcome outcome) { return outcome != JournalOutcome::NotSent && outcome != JournalOutcome::Refused; }

struct Day {
  QList<QByteArray> lines;  // each with its line end
  QList<TicketOrderList> runnersRaces;
};

// A day of the version's: a planner's purchase bought (its lines kept), the runner's race 1
// whose answer was lost (told), a deposit taken and one whose answer never came, and the
// runner's race 2 whose answer never came, each line as the version wrote it.
Day dayOf(const earlier::Version& v) {
  const auto orders = [](const char* race, QList<std::pair<const char*, long long>> tickets, PurchaseBuyer buyer) {
    TicketOrderList o = OneOrder("3", race, tickets[0].first, tickets[0].second);
    for (qsizetype i = 1; i < tickets.size(); ++i) AddTicketOrder(o, "3", race, tickets[i].first, tickets[i].second);
    o.OrderDateKey = "20240526";
    o.OrderLabel = QStringLiteral("東京%1R").arg(race, 2, QLatin1Char('0'));
    o.Buyer = buyer;
    if (buyer == PurchaseBuyer::Planner) o.BuyerName = "RP4000";
    return o;
  };
  const auto record = [&](const TicketOrderList& o, const char* id) {
    JournalRecord r = journal::recordOf(o);
    r.id = QString::fromLatin1(id) + (v.idMarkL ? "-L" : "");
    if (!v.voteString) r.voteString.clear();
    return r;
  };
  Day day;
  const TicketOrderList planner = orders("11", {{"1-2", 1000}}, PurchaseBuyer::Planner);
  const TicketOrderList race1 = orders("1", {{"1-2", 900}, {"3-4", 400}}, PurchaseBuyer::Runner);
  const TicketOrderList race2 = orders("2", {{"5-6", 700}}, PurchaseBuyer::Runner);
  day.runnersRaces = {race1, race2};
  const JournalRecord p = record(planner, "20240526091000000-4242-1");
  const JournalRecord r1 = record(race1, "20240526094500000-4243-1");
  const JournalRecord r2 = record(race2, "20240526101500000-4243-2");
  QList<QByteArray>& l = day.lines;
  l << earlier::sentLine(v, p) << earlier::doneLine(v, p.id, JournalOutcome::Bought, 5);
  if (v.kept) l << earlier::markLine(v, "KEPT", p.id);
  l << earlier::sentLine(v, r1);
  if (v.deposits) l << earlier::markLine(v, "TELL", r1.id);
  l << earlier::doneLine(v, r1.id, JournalOutcome::MayHaveBought);
  if (v.deposits) {
    l << earlier::markLine(v, "TOLD", r1.id);
    l << earlier::depositLine(v, "20240526093000000-4242-2", "20240526", "12000")
      << earlier::doneLine(v, "20240526093000000-4242-2", JournalOutcome::Deposited)
      << earlier::depositLine(v, "20240526095000000-4242-3", "20240526", "5000");
  }
  l << earlier::sentLine(v, r2);
  return day;
}

class JournalByteChanged : public ::testing::Test {
 protected:
  TempHome home;
  // What is read, not when it reaches the disk, is at stake: the flushes are skipped to keep
  // the thousands of states quick.
  JournalByteChanged() { disk::setSyncCall([](int) { return 0; }); }
  ~JournalByteChanged() override { disk::setSyncCall(nullptr); }

  static void writeJournal(const QByteArray& bytes) {
    QFile file(journal::path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
};

// Each line of each earlier version's day, with each byte from 0x20 to 0xFF put in place of its
// last comma, in place of its line end, or typed before its line end (and a line's head typed
// there): the journal is said to hold a changed line, or every purchase and deposit of the day
// that was or may have been made still counts, as written, and the runner's races it holds are
// refused to the runner (nothing is sent twice).
TEST_F(JournalByteChanged, NoPurchaseOrDepositThatMayHaveBeenMadeReadsAsNone) {
  QStringList faults;
  int states = 0;
  int said = 0;
  for (const earlier::Version& v : earlier::kVersions) {
    const Day day = dayOf(v);
    writeJournal(day.lines.join());
    const std::optional<journal::Contents> written = journal::readContents();
    ASSERT_TRUE(written.has_value()) << v.name;
    QStringList purchases;
    QStringList deposits;
    for (const JournalRecord& r : written->purchases)
      if (counts(r.known().outcome)) purchases << counted(r);
    for (const DepositRecord& d : written->deposits)
      if (counts(d.outcome)) deposits << d.id;
    ASSERT_EQ(purchases.size(), 3) << v.name;
    ASSERT_EQ(deposits.size(), v.deposits ? 2 : 0) << v.name;

    const auto check = [&](const QByteArray& bytes, const QString& name) {
      ++states;
      writeJournal(bytes);
      const std::optional<journal::Contents> read = journal::readContents();
      if (!read) {
        ++said;
        const std::optional<journal::DamagedLine> damaged = journal::damagedLine();
        if (!damaged || damaged->kind != journal::DamagedLine::Kind::Changed) faults << name + ": not said as changed";
        return;
      }
      QStringList found;
      for (const JournalRecord& r : read->purchases)
        if (counts(r.known().outcome)) found << counted(r);
      for (const QString& p : purchases)
        if (!found.contains(p)) faults << name + ": " + p + " read as none or as another";
      QStringList foundDeposits;
      for (const DepositRecord& d : read->deposits)
        if (counts(d.outcome)) foundDeposits << d.id;
      for (const QString& d : deposits)
        if (!foundDeposits.contains(d)) faults << name + ": deposit " + d + " read as none";
      for (const TicketOrderList& race : day.runnersRaces) {
        journal::LivePurchase live;
        if (journal::recordSent(journal::recordOf(race), live) != journal::SentWrite::RaceHeld)
          faults << name + ": the runner's race " + race.OrderRaceNumbers[0] + " not held";
        live.release();
      }
    };

    QList<QByteArray> typed;
    for (int b = 0x20; b <= 0xFF; ++b) typed << QByteArray(1, char(b));
    for (const char* head : {"SENT,", "DONE,", "KEPT,", "TELL,", "DEPOSIT,"}) typed << head;
    for (qsizetype i = 0; i < day.lines.size(); ++i) {
      const QByteArray& line = day.lines[i];
      const qsizetype lastComma = line.size() - 2;
      const auto with = [&](const QByteArray& changed) {
        QList<QByteArray> lines = day.lines;
        lines[i] = changed;
        return lines.join();
      };
      for (const QByteArray& t : typed) {
        const QString name = QStringLiteral("%1 line %2 ").arg(QLatin1String(v.name)).arg(i + 1);
        const QString shown = t.size() == 1 ? QStringLiteral("0x%1").arg(uchar(t[0]), 2, 16, QLatin1Char('0'))
                                            : QString::fromLatin1(t);
        if (t.size() == 1) {
          check(with(line.first(lastComma) + t + '\n'), name + "last comma made " + shown);
          check(with(line.chopped(1) + t), name + "line end made " + shown);
        }
        check(with(line.chopped(1) + t + '\n'), name + shown + " typed before the line end");
      }
    }
  }
  EXPECT_GT(states, 20000);
  EXPECT_GT(said, 0);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << states << " states:\n"
                                << faults.mid(0, 30).join('\n').toStdString();
}

}  // namespace
}  // namespace bv::test
