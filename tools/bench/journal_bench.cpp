// journal_bench: the purchase journal's reads at 10^3 to 10^6 lines, as medians of several
// repetitions of the processor time of this thread:
//   - the start's read (the whole journal read afresh, as every start reads it), beside the
//     reading of the file's bytes alone; and the same journal as earlier versions wrote it
//     (its lines without their checks);
//   - a purchase's journal step (journal::recordSent, a runner's purchase of a race of its
//     own: the read of what was written since the last read, the runner's look at its race,
//     the SENT line written), the journal having been read by the start first. Its flush to the
//     disk is left out, the disk's time being no part of the journal's length.
// The journal holds races' purchases (a planner's bought and kept, the runner's bought) and
// deposits, each race of its own, as the program writes them.
// Writes a Markdown table (scripts/bench-journal puts it into docs/journal-bench.md).
//
//   journal_bench [--reps N] [--steps N] [--largest LINES] [--out FILE]

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

#include "handover/journal_lines.h"
#include "handover/journal_shapes.h"
#include "handover/purchase_journal.h"
#include "platform/app_paths.h"
#include "platform/disk_sync.h"
#include "platform/heap_settings.h"
#include "thread_time.h"

using namespace bv;
using bench::median;
using bench::medianMs;
using bench::threadMs;

namespace {

const char* const kVenues[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};

TicketOrderList orders(PurchaseBuyer buyer, const QString& venue, int race, const QDate& day) {
  TicketOrderList o;
  const char* const combinations[] = {"1-2", "3-4", "5-6"};
  for (const char* c : combinations)
    AddTicketOrder(o, QStringLiteral("3"), QString::number(race), QString::fromLatin1(c), 400);
  o.OrderVenueCode = venue;
  o.OrderDateKey = day.toString(QStringLiteral("yyyyMMdd"));
  o.OrderWeekday = OrderWeekdayOf(o.OrderDateKey);
  o.OrderLabel = QStringLiteral("東京%1R").arg(race);
  o.Buyer = buyer;
  if (buyer == PurchaseBuyer::Planner) o.BuyerName = QStringLiteral("RP4200");
  return o;
}

// A journal of at least `count` lines as the program writes them: a race's purchases (a
// planner's bought and kept, the runner's bought) and a deposit, for every race of every venue
// of a Sunday after another; with the checks that link each line to the one before, or as an
// earlier version wrote it (its ids without the mark that their lines carry checks).
QByteArray journalOf(qsizetype count, bool checked) {
  using namespace journal::shapes;
  QByteArray bytes;
  quint32 link = 0;
  const auto add = [&](const QString& line) {
    QByteArray text = line.toUtf8();
    if (checked) {
      text = journal::lines::withCheck(text, link);
      link = journal::lines::checkAtEnd(text)->check;
    }
    bytes += text + '\n';
  };
  const auto ownId = [checked](const QString& id) {
    QStringList parts = id.split(QLatin1Char('-'));
    if (!checked) parts.removeAll(kChecksMark);
    return parts.join(QLatin1Char('-'));
  };
  for (qsizetype race = 0, lines = 0; lines < count; ++race, lines += 8) {
    const QDate day = QDate(2000, 1, 2).addDays(7 * (race / 120));
    const QString venue = QString::fromLatin1(kVenues[race / 12 % 10]);
    JournalRecord planner = journal::recordOf(orders(PurchaseBuyer::Planner, venue, int(race % 12 + 1), day));
    planner.id = ownId(planner.id);
    add(sentLine(planner));
    add(outcomeLine(kDone, planner.id, JournalOutcome::Bought, int(race % 9999 + 1)));
    add(markLine(kKept, planner.id));
    JournalRecord runner = journal::recordOf(orders(PurchaseBuyer::Runner, venue, int(race % 12 + 1), day));
    runner.id = ownId(runner.id);
    add(sentLine(runner));
    add(outcomeLine(kDone, runner.id, JournalOutcome::Bought, int(race % 9999 + 1)));
    DepositRecord deposit = journal::depositOf(QStringLiteral("10000"));
    deposit.id = ownId(deposit.id);
    add(depositLine(deposit));
    add(outcomeLine(kDone, deposit.id, JournalOutcome::Deposited, 0));
    add(markLine(kTold, deposit.id));
  }
  return bytes;
}

struct Row {
  qsizetype lines = 0;
  qint64 bytes = 0;
  double startRead = 0;
  double bytesAlone = 0;
  double earlierRead = 0;
  double step = 0;
};

// Writes the bytes as the journal of the folder (made when missing).
void writeJournal(const QString& folder, const QByteArray& bytes) {
  QDir().mkpath(folder);
  QFile file(QDir(folder).filePath(QFileInfo(journal::path()).fileName()));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

Row measure(qsizetype lines, int reps, int steps, const QString& folder, const QString& kept) {
  Row row;
  paths::setAppFolder(folder);
  // Kept, when asked, in <kept>/<lines>-earlier and <kept>/<lines>.
  const auto keep = [&](const QString& name, const QByteArray& bytes) {
    if (!kept.isEmpty()) writeJournal(kept + QLatin1Char('/') + name, bytes);
  };
  const QByteArray earlier = journalOf(lines, false);
  keep(QStringLiteral("%1-earlier").arg(lines), earlier);
  writeJournal(folder, earlier);
  row.earlierRead = medianMs(reps, [] { journal::readContents(); });
  if (!journal::readContents()) qFatal("the earlier version's journal was not read");

  const QByteArray checked = journalOf(lines, true);
  keep(QString::number(lines), checked);
  writeJournal(folder, checked);
  row.lines = checked.count('\n');
  row.bytes = checked.size();
  row.bytesAlone = medianMs(reps, [] {
    QFile file(journal::path());
    file.open(QIODevice::ReadOnly);
    file.readAll().count('\n');
  });
  row.startRead = medianMs(reps, [] { journal::readContents(); });
  if (!journal::readContents()) qFatal("the journal was not read");

  // The purchases of a day after the start's read: each the runner's, of a race of its own, its
  // outcome written after it.
  std::vector<double> times;
  for (int i = 0; i < steps; ++i) {
    const QDate day = QDate(2100, 1, 3).addDays(7 * (i / 12));
    const JournalRecord r = journal::recordOf(orders(PurchaseBuyer::Runner, QStringLiteral("5"), i % 12 + 1, day));
    journal::LivePurchase live;
    const double start = threadMs();
    const journal::SentWrite written = journal::recordSent(r, live);
    times.push_back(threadMs() - start);
    if (written != journal::SentWrite::Written)
      qFatal("the purchase's step was refused: %d, damaged line %d", int(written),
             journal::damagedLine().value_or(journal::DamagedLine{}).line);
    journal::writeOutcome(r.id, JournalOutcome::Bought, i);
  }
  row.step = median(times);
  return row;
}

}  // namespace

int main(int argc, char* argv[]) {
  ApplyProgramHeapSettings();
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption repsOpt(QStringLiteral("reps"), QStringLiteral("Repetitions of each read (default 5)."),
                                   QStringLiteral("n"), QStringLiteral("5"));
  const QCommandLineOption stepsOpt(QStringLiteral("steps"), QStringLiteral("Purchases at each size (default 40)."),
                                    QStringLiteral("n"), QStringLiteral("40"));
  const QCommandLineOption largestOpt(QStringLiteral("largest"),
                                      QStringLiteral("The largest journal, in lines (default 1000000)."),
                                      QStringLiteral("lines"), QStringLiteral("1000000"));
  const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("Markdown file to write."),
                                  QStringLiteral("file"));
  const QCommandLineOption keepOpt(
      QStringLiteral("keep"),
      QStringLiteral("Folder to keep the journals in (<lines>/purchase-journal.txt, and <lines>-earlier/ as earlier "
                     "versions wrote it), for another build's reads."),
      QStringLiteral("folder"));
  parser.addOptions({repsOpt, stepsOpt, largestOpt, outOpt, keepOpt});
  parser.process(app);
  const int reps = std::max(1, parser.value(repsOpt).toInt());
  const int steps = std::max(1, parser.value(stepsOpt).toInt());
  const qsizetype largest = parser.value(largestOpt).toLongLong();

  // The disk's time is no part of what is measured.
  disk::setSyncCall([](int) { return 0; });
  QList<Row> rows;
  for (qsizetype lines = 1000; lines <= largest; lines *= 10) {
    QTemporaryDir folder;
    rows << measure(lines, lines >= 1000000 ? std::min(reps, 3) : reps, steps, folder.path(), parser.value(keepOpt));
  }

  QString table;
  QTextStream t(&table);
  t << "| lines | bytes | start's read (ms) | the bytes alone (ms) | ratio | earlier versions' lines (ms) | "
       "purchase's step (ms) | step / step at 10^3 |\n";
  t << "|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const Row& r : rows) {
    const auto ms = [](double value, int decimals) { return QString::number(value, 'f', decimals); };
    t << "| " << r.lines << " | " << r.bytes << " | " << ms(r.startRead, 1) << " | " << ms(r.bytesAlone, 1) << " | "
      << ms(r.startRead / std::max(1e-6, r.bytesAlone), 1) << " | " << ms(r.earlierRead, 1) << " | " << ms(r.step, 3)
      << " | " << ms(r.step / std::max(1e-6, rows.first().step), 2) << " |\n";
  }
  t.flush();
  QTextStream(stdout) << table;
  if (parser.isSet(outOpt)) {
    QFile out(parser.value(outOpt));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(table.toUtf8());
  }
  return 0;
}
