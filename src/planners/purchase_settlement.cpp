/*
 * Turns each "HR" line of a day into a DayPayoutRow of up to six payouts, then settles a purchase
 * list by matching each entry's race label and combination text against those rows.
 * BuildDayPayoutTable has to run on the day's lines before SettlePurchaseList, which only reads
 * the table. MoneyValue reads every money text here: stakes, stored payouts and the HR payout
 * fields.
 */
#include "planners/purchase_settlement.h"

#include "platform/vb_strings.h"
#include "racedata/code_tables.h"

namespace bv {

QString PayoutItem::text() const {
  // Yen and sen come from one integer. Per100 123450 gives "1234" here, a comma goes in every
  // three digits from the right but never before a leading minus, and the two-digit remainder ends
  // it: "x:1,234.50".
  QString yen = QString::number(Per100 / 100);
  for (qsizetype at = yen.size() - 3; at > (yen.startsWith(QLatin1Char('-')) ? 1 : 0); at -= 3)
    yen.insert(at, QLatin1Char(','));
  return Combination + QLatin1Char(':') + yen + QLatin1Char('.') +
         QStringLiteral("%1").arg(Per100 % 100, 2, 10, QLatin1Char('0'));
}

namespace {

// The comma-ended fields after the race key (the first comma from character 4 on).
QStringList payoutFields(const QString& line) {
  QStringList fields;
  // Each field is the text between two commas, so the text after the last comma is never a field,
  // and at most 101 fields are kept.
  int at = line.indexOf(QLatin1Char(','), 3);
  while (at >= 0 && fields.size() < 101) {
    const int next = line.indexOf(QLatin1Char(','), at + 1);
    if (next < 0) break;
    fields << line.mid(at + 1, next - at - 1);
    at = next;
  }
  return fields;
}

PayoutItem item(const QString& combination, const QString& payout, bool absent,
                bool twoDigits) {
  if (absent) return {};
  PayoutItem p;
  // Win numbers are padded so they equal entries written "07": " 7" becomes "07". Text that is not
  // a number is kept as it stands.
  if (twoDigits) {
    bool ok = false;
    const int horse = combination.trimmed().toInt(&ok);
    p.Combination = ok ? QStringLiteral("%1").arg(horse, 2, 10, QLatin1Char('0')) : combination;
  } else {
    p.Combination = combination;
  }
  p.Per100 = MoneyValue(payout);
  return p;
}

}  // namespace

std::vector<DayPayoutRow> BuildDayPayoutTable(const QStringList& dayLines) {
  std::vector<DayPayoutRow> table;
  for (const QString& line : dayLines) {
    if (!line.startsWith(QStringLiteral("HR"))) continue;
    const QStringList f = payoutFields(line);
    auto field = [&f](int i) { return i < f.size() ? f[i] : QString(); };
    DayPayoutRow row;
    // The label is built the way entries write it: the venue name of the two characters at index
    // 11, the race number at index 17, then "R".
    row.RaceLabel = GetVenueName(line.mid(11, 2)) + line.mid(17, 2) + QLatin1Char('R');
    const QString noWin = QStringLiteral("  ");
    const QString noQuinella = QStringLiteral("  -  ");
    auto noBracket = [](const QString& c) {
      return c == QStringLiteral(" - ") || c == QStringLiteral("0-0");
    };
    // A field the line lacks counts as empty, so its item stays empty.
    auto absent = [](const QString& c, bool blank) { return c.isEmpty() || blank; };
    row.Items[0] = item(field(0), field(1), absent(field(0), field(0) == noWin), true);
    row.Items[1] = item(field(2), field(3), absent(field(2), field(2) == noWin), true);
    row.Items[2] = item(field(12), field(13), absent(field(12), noBracket(field(12))), false);
    row.Items[3] = item(field(14), field(15), absent(field(14), noBracket(field(14))), false);
    row.Items[4] = item(field(16), field(17), absent(field(16), field(16) == noQuinella), false);
    row.Items[5] = item(field(18), field(19), absent(field(18), field(18) == noQuinella), false);
    table.push_back(row);
  }
  return table;
}

void SettlePurchaseList(PurchaseList& list, const std::vector<DayPayoutRow>& table) {
  for (PurchaseEntry& e : list.entries) {
    for (const DayPayoutRow& row : table) {
      if (row.RaceLabel != e.raceLabel) continue;
      for (const PayoutItem& p : row.Items) {
        if (p.Combination.isEmpty() || p.Combination != e.combination) continue;
        // A stake of 500 on 1230 per 100 gives 500 * 1230 / 100 = 6150. The break stops at the
        // first matching item of this row, but a later row of the same race still overwrites the
        // payout.
        e.payout = QString::number(MoneyValue(e.stake) * p.Per100 / 100);
        break;
      }
    }
  }
}

qint64 MoneyValue(const QString& text) {
  QString t = text.trimmed();
  t.remove(QLatin1Char(','));
  if (t.isEmpty()) return 0;
  bool ok = false;
  const qint64 whole = t.toLongLong(&ok);
  if (ok) return whole;
  const double d = t.toDouble(&ok);
  if (!ok || !(d > -9.2e18 && d < 9.2e18)) return 0;
  return static_cast<qint64>(vb::RoundHalfEven(d));
}

PurchaseTotals SumPurchaseList(const PurchaseList& list) {
  PurchaseTotals t;
  for (const PurchaseEntry& e : list.entries) {
    t.Stake += MoneyValue(e.stake);
    if (!e.payout.isEmpty()) t.Payout += MoneyValue(e.payout);
  }
  return t;
}
}  // namespace bv
