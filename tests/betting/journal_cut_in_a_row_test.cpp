// Each earlier version's writes cut short by a full disk, one to four of them in a row, each
// after any of its bytes, then the version writing on whole once the disk has room again: the
// journal is never said damaged, every purchase and deposit whose line was written whole still
// counts as made or as one that may have been made, and the runner's races it holds are never
// sent again (the day of support/earlier_versions_day.h).
#include <gtest/gtest.h>

#include <QFile>
#include <random>

#include "handover/purchase_journal.h"
#include "platform/disk_sync.h"
#include "support/earlier_versions_day.h"
#include "support/temp_home.h"

namespace bv::test {
namespace {

namespace earlier = earlier_versions;

using earlier::DayLine;
using earlier::LineKind;

// How much longer than the day's line a write in its place can be (an outcome NOTSENT).
constexpr qsizetype kLonger = 8;

// The writes cut two, three and four in a row: as many states drawn (by a fixed seed) for each
// line the run begins at.
constexpr int kSamples = 200;

class JournalCutInARow : public ::testing::Test {
 protected:
  TempHome home;
  JournalCutInARow() { disk::setSyncCall([](int) { return 0; }); }
  ~JournalCutInARow() override { disk::setSyncCall(nullptr); }
};

TEST_F(JournalCutInARow, EachVersionsWritesCutOneToFourTimesInARowReadAsTheyLeftThem) {
  QStringList faults;
  int states = 0;
  std::mt19937 random(20261217);
  for (const earlier::Version& v : earlier::kVersions) {
    const QList<DayLine> day = earlier::dayOf(v);
    // A write of the version after `file`: its closing first where the file ends without a line end.
    const auto write = [&](const QByteArray& file, const QByteArray& line) {
      return file + (file.isEmpty() || file.endsWith('\n') ? QByteArray() : QByteArray(v.closing)) + line;
    };
    const auto check = [&](qsizetype first, const QList<qsizetype>& cuts) {
      QByteArray file;
      QString name = QStringLiteral("%1 from line %2 cut at").arg(QLatin1String(v.name)).arg(first + 1);
      // The version's writes from the day's lines: a purchase whose SENT could not be written
      // is not sent, its outcome NOTSENT and no mark (a deposit is sent all the same). The
      // writes from the `first` on are cut as `cuts` says, the rest written whole.
      QStringList unsent;
      QStringList cutRecords;
      qsizetype written = 0;
      for (const DayLine& line : day) {
        QByteArray bytes = line.bytes;
        if (unsent.contains(line.id)) {
          if (line.kind != LineKind::Outcome) continue;
          bytes = earlier::doneLine(v, line.id, JournalOutcome::NotSent);
        }
        const QByteArray whole = write(file, bytes);
        const qsizetype k = written++ - first;
        if (k < 0 || k >= cuts.size()) {
          file = whole;
          continue;
        }
        // The write, its closing included, cut after `cuts[k]` of its bytes.
        if (file.size() + cuts[k] >= whole.size()) return;  // a write shorter than that
        file = whole.left(file.size() + cuts[k]);
        name += ' ' + QString::number(cuts[k]);
        if (line.kind == LineKind::Sent) unsent << line.id;
        if (line.kind == LineKind::Sent || line.kind == LineKind::Deposit) cutRecords << line.id;
      }
      ++states;
      QFile out(journal::path());
      if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size()) {
        faults << name + ": not written";
        return;
      }
      out.close();
      const std::optional<journal::Contents> read = journal::readContents();
      if (!read) {
        faults << name + ": said damaged";
        return;
      }
      for (const DayLine& line : day) {
        if ((line.kind != LineKind::Sent && line.kind != LineKind::Deposit) || cutRecords.contains(line.id)) continue;
        bool found = false;
        for (const JournalRecord& r : read->purchases)
          found = found || (r.id == line.id && OutcomeMayCount(r.known().outcome));
        for (const DepositRecord& d : read->deposits) found = found || (d.id == line.id && OutcomeMayCount(d.outcome));
        if (!found) faults << name + ": " + line.id + " read as none";
        if (line.runnersRace) {
          journal::LivePurchase live;
          if (journal::recordSent(journal::recordOf(*line.runnersRace), live) != journal::SentWrite::RaceHeld)
            faults << name + ": " + line.id + "'s race not held";
          live.release();
        }
      }
    };
    for (qsizetype first = 0; first < day.size(); ++first) {
      const qsizetype closing = qsizetype(qstrlen(v.closing));
      for (qsizetype a = 0; a < closing + day[first].bytes.size() + kLonger; ++a) check(first, {a});
      for (qsizetype n = 2; n <= 4 && first + n <= day.size(); ++n)
        for (int sample = 0; sample < kSamples; ++sample) {
          QList<qsizetype> cuts;
          for (qsizetype k = 0; k < n; ++k)
            cuts << std::uniform_int_distribution<qsizetype>(0, closing + day[first + k].bytes.size() + kLonger - 1)(random);
          check(first, cuts);
        }
    }
  }
  EXPECT_GT(states, 10000);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << states << " states:\n"
                                << faults.mid(0, 30).join('\n').toStdString();
}

}  // namespace
}  // namespace bv::test
