#pragma once
// The day's purchase list settled against the day's payout lines ("HR"), and the sums the
// purchase panels show. Payouts are never stored: every settlement works them out again
// from the lines held for the selected date.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "racedata/purchase_list.h"

namespace bv {

// One payout of a race: the combination as a purchase entry writes it ("07", "3-5",
// "03-07") and the yen paid per 100 yen staked.
struct PayoutItem {
  QString Combination;
  qint64 Per100 = 0;
  // "3-5:12.30": the combination and the payout per yen, with thousands separators.
  QString text() const;
};

// The payouts of one "HR" line: its race label (東京11R) and up to six items in the
// order win 1, win 2, bracket quinella 1 and 2, quinella 1 and 2 (an absent one empty).
struct DayPayoutRow {
  QString RaceLabel;
  std::array<PayoutItem, 6> Items;
};

// One row per "HR" line of the day's lines, in their order.
std::vector<DayPayoutRow> BuildDayPayoutTable(const QStringList& dayLines);

// Sets the payout of every entry that a row of its race pays (the later of two rows of
// one race decides); an entry that matches nothing keeps its payout. The payout is the
// stake times the payout per 100 yen, divided by 100, in whole yen.
void SettlePurchaseList(PurchaseList& list, const std::vector<DayPayoutRow>& table);

// A stake or payout text as whole yen: digits with thousands separators, a decimal point
// or an exponent allowed (rounded half to even); any other text counts as 0.
qint64 MoneyValue(const QString& text);

// The purchase panel's totals of a list: every stake, the payouts of the hits.
struct PurchaseTotals {
  qint64 Stake = 0;
  qint64 Payout = 0;
};
PurchaseTotals SumPurchaseList(const PurchaseList& list);

}  // namespace bv
