// A byte of a line that an earlier version wrote (without a check) changed, by a hand edit or
// a byte gone bad, never makes a purchase or deposit that may have been made read as none:
// the line is said as changed, or the purchase or deposit still counts as one that may have
// been made (its record read as written), and the runner's race it holds is never bought again.
#include <gtest/gtest.h>

#include <QFile>

#include "handover/purchase_journal.h"
#include "platform/disk_sync.h"
#include "support/earlier_versions_day.h"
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

Day linesOf(const earlier::Version& v) {
  Day day;
  for (const earlier::DayLine& line : earlier::dayOf(v)) {
    day.lines << line.bytes;
    if (line.runnersRace) day.runnersRaces << *line.runnersRace;
  }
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
    const Day day = linesOf(v);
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
