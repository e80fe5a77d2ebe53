#pragma once
// The purchase tab of the trio/trifecta window: the payout table of the day's "HR" lines,
// the rows of the pending and bought grids with the hit test and the totals, and the
// amount edit's chain of checks.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "racedata/trio_purchase_list.h"
#include "views/trio_bet_lists.h"

namespace bv {

// One race of the payout table: its label (venue name and race number, 東京11) and the
// combinations and payouts (yen per 100 yen) of its two trio and two trifecta pairs.
struct TrioPayoutEntry {
  QString label;
  QString trio[2], trioPayout[2], trifecta[2], trifectaPayout[2];
};
// One entry per race label, from the first "HR" line of the race in the day's lines.
QList<TrioPayoutEntry> BuildTrioPayoutTable(const QStringList& dayLines);

struct TrioBoughtRow {
  int entry = 0;  // its index in the bought list (the grid row is entry + 2)
  QString label, kindName, combination, odds, amount, payout;
  bool hit = false;
};

struct TrioPurchaseTab {
  QList<TrioPendingBet> pending;  // kind as its name
  QList<TrioBoughtRow> bought;
  long long tousi = 0, harai = 0;
  // L_AT_KRitu: the recovery rate "125.4％"; none when nothing was paid out (the label
  // keeps its text).
  std::optional<QString> recoveryRate;
  long long balance() const { return harai - tousi; }
};

// The tally of the refresh: the pending bets with their kind names, and each bought bet
// with a kind, its payout and hit against the payout table, with the totals.
TrioPurchaseTab TallyTrioPurchaseTab(const TrioPendingBets& pending,
                                       const TrioPurchaseList& bought,
                                       const QList<TrioPayoutEntry>& payouts);

// The amount edit's checks on Enter: the text the box gets and the warning shown on the
// way, if any. The result is a whole number of hundreds from 100 to 9,999,900.
struct TrioAmountCheck {
  QString text;
  QString warning;
};
TrioAmountCheck CheckTrioAmount(const QString& text);

}  // namespace bv
