/*
 * Cross-checks a run's money in three places. The service's balance must equal the start plus
 * deposits minus accepted votes. Each bought journal record must match, by receipt and stake, what
 * the service took under that receipt, and must match its KL lines. The PAT lines' receipts must
 * equal the journal's bought receipts, and the NK lines' sum must equal the deposits. Each
 * mismatch adds one text to problems, and summary gives the figures whether or not any problem was
 * found.
 */
#include "random_input/money_check.h"

#include <QDir>
#include <algorithm>
#include <QHash>
#include <QSet>

#include "handover/purchase_journal.h"
#include "platform/app_paths.h"
#include "support/temp_home.h"

namespace bv::test {

namespace {

long long sumOf(const QList<long long>& values) {
  long long sum = 0;
  for (long long v : values) sum += v;
  return sum;
}

// The receipts of the "PAT,<vote string>:BUY/<receipt>" lines, each as often as written.
QList<int> boughtReceiptsOf(const QStringList& lines) {
  QList<int> out;
  for (const QString& line : lines) {
    const qsizetype at = line.lastIndexOf(QStringLiteral(":BUY/"));
    // mid(at + 5) skips the five characters of ":BUY/", and a receipt that is not a number reads
    // as 0.
    if (line.startsWith(QStringLiteral("PAT,")) && at >= 0) out << line.mid(at + 5).toInt();
  }
  return out;
}

// The sum of the planner's "KL" lines of a record (its id after '#' in the receipt field).
long long plannerLinesStake(const JournalRecord& record) {
  long long sum = 0;
  for (const QString& line : readCp932Lines(paths::dayFilePath(record.dateKey))) {
    const QStringList f = line.split(QLatin1Char(','));
    // A KL line belongs to the record when field 5 ends in '#' plus its id; field 3, its amount,
    // is summed.
    if (f.value(0) == QLatin1String("KL") && f.value(5).endsWith(QLatin1Char('#') + record.id))
      sum += f.value(3).toLongLong();
  }
  return sum;
}

// The lines of every day file of the program folder (a deposit's NK line goes to the newest
// date listed, a purchase's PAT line to the clock's date).
QStringList allDayLines() {
  QStringList lines;
  const QDir data(paths::dataFolder());
  for (const QString& name : data.entryList({QStringLiteral("*.data")}, QDir::Files, QDir::Name))
    lines += readCp932Lines(data.filePath(name));
  return lines;
}

}  // namespace

MoneyCheck CheckMoney(const standin::BettingStandin& service, long long startBalance,
                      const QSet<QString>& clearable) {
  MoneyCheck check;
  QStringList& problems = check.problems;
  // Votes sharing a receipt add their amounts under it, so a record's stake is checked against
  // their total.
  QHash<int, long long> taken;  // the service's receipts and what each took
  long long votes = 0;
  for (const standin::AcceptedVote& v : service.votes()) {
    taken[v.receiptNumber] += v.amount;
    votes += v.amount;
  }
  const long long deposits = sumOf(service.deposits());
  if (service.balance() != startBalance + deposits - votes)
    problems << QStringLiteral("the service's balance %1 is not %2 + deposits %3 - votes %4")
                    .arg(service.balance()).arg(startBalance).arg(deposits).arg(votes);

  const QList<JournalRecord> records = journal::readAll();
  QSet<int> owned;
  int uncertain = 0;
  QHash<PurchaseBuyer, int> boughtBy;
  for (const JournalRecord& r : records) {
    if (r.outcome == JournalOutcome::Open)
      problems << QStringLiteral("purchase %1 has no outcome after the run").arg(r.id);
    // Uncertain records are counted whatever their outcome; that count is how many unowned service
    // votes are tolerated below.
    if (r.uncertain()) ++uncertain;
    if (r.outcome != JournalOutcome::Bought) continue;
    ++boughtBy[r.buyer];
    if (!taken.contains(r.receipt))
      problems << QStringLiteral("purchase %1 is bought with receipt %2, which the service never gave")
                      .arg(r.id).arg(r.receipt);
    else if (taken[r.receipt] != r.stake)
      problems << QStringLiteral("purchase %1 of %2 yen: the service took %3 yen for receipt %4")
                      .arg(r.id).arg(r.stake).arg(taken[r.receipt]).arg(r.receipt);
    // A duplicate receipt is reported, yet owned holds it once, so it is counted once when
    // compared with the PAT lines.
    if (owned.contains(r.receipt))
      problems << QStringLiteral("receipt %1 is bought by two purchases").arg(r.receipt);
    owned.insert(r.receipt);
    // A clear of the list takes a kept purchase's lines out whole, never a part of them, and
    // only of a purchase made before it.
    const long long lines = r.buyer == PurchaseBuyer::Planner && r.linesKept ? plannerLinesStake(r) : r.stake;
    // Missing lines pass only when all are gone and the record is clearable: a 1000 yen stake with
    // 0 in KL lines passes, but 500 never does.
    if (lines != r.stake && !(clearable.contains(r.id) && lines == 0))
      problems << QStringLiteral("purchase %1 of %2 yen has KL lines of %3 yen").arg(r.id).arg(r.stake).arg(lines);
  }
  int unowned = 0;
  for (auto it = taken.cbegin(); it != taken.cend(); ++it)
    if (!owned.contains(it.key())) ++unowned;
  // For example, three unowned receipts with two uncertain records are reported, but two with two
  // are not.
  if (unowned > uncertain)
    problems << QStringLiteral("the service took %1 votes that no purchase of the journal owns").arg(unowned);

  const QStringList dayLines = allDayLines();
  QList<int> patReceipts = boughtReceiptsOf(dayLines);
  std::sort(patReceipts.begin(), patReceipts.end());
  QList<int> ownedReceipts(owned.cbegin(), owned.cend());
  std::sort(ownedReceipts.begin(), ownedReceipts.end());
  // Both lists are sorted, so order is ignored but counts are not: a receipt in two PAT lines
  // differs from the journal's single one.
  if (patReceipts != ownedReceipts) {
    QStringList pat, journaled;
    for (int r : patReceipts) pat << QString::number(r);
    for (int r : ownedReceipts) journaled << QString::number(r);
    problems << QStringLiteral("the PAT lines' receipts (%1) are not the journal's bought ones (%2)")
                    .arg(pat.join(QLatin1Char(' ')), journaled.join(QLatin1Char(' ')));
  }
  long long recorded = 0;
  bool depositUnknown = false;
  for (const QString& line : dayLines) {
    // The amount is the first field after "NK,".
    if (line.startsWith(QStringLiteral("NK,"))) recorded += line.mid(3).section(QLatin1Char(','), 0, 0).toLongLong();
    if (line.startsWith(QStringLiteral("NG3"))) depositUnknown = true;
  }
  // An NG3 line lets the NK total fall short of the deposits but never exceed them; without one,
  // they must match exactly.
  if (depositUnknown ? recorded > deposits : recorded != deposits)
    problems << QStringLiteral("the NK lines hold %1 yen, the service's deposits %2 yen").arg(recorded).arg(deposits);

  // The figures go into the summary whether or not there are problems.
  check.summary = QStringLiteral("money: balance %1, %2 votes of %3 yen, %4 deposits of %5 yen, "
                                 "%6 journal records (%7 bought: %8 planner, %9 trio, %10 runner; %11 uncertain)")
                      .arg(service.balance()).arg(service.votes().size()).arg(votes)
                      .arg(service.deposits().size()).arg(deposits).arg(records.size())
                      .arg(owned.size()).arg(boughtBy.value(PurchaseBuyer::Planner))
                      .arg(boughtBy.value(PurchaseBuyer::Trio)).arg(boughtBy.value(PurchaseBuyer::Runner))
                      .arg(uncertain);
  return check;
}

}  // namespace bv::test
