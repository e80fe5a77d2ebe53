/*
 * Builds a payout table from the day's HR lines by fixed character positions. TallyTrioPurchaseTab
 * then checks each bought bet against that table and totals the investment, the payouts and the
 * recovery rate. CheckTrioAmount normalises an entered amount into a multiple of 100 between 100
 * and 9999999, with a warning.
 */
#include "views/trio_bet_tally.h"

#include <QSet>
#include <algorithm>

#include "platform/number_text.h"
#include "platform/vb_strings.h"
#include "racedata/code_tables.h"
#include "views/race_keys.h"

namespace bv {

using vb::Mid;

QList<TrioPayoutEntry> BuildTrioPayoutTable(const QStringList& dayLines) {
  QList<TrioPayoutEntry> table;
  QSet<QString> labels;
  for (const QString& line : dayLines) {
    // Only payout lines ("HR") feed the table.
    if (line.isEmpty() || !line.startsWith(QStringLiteral("HR"))) continue;
    TrioPayoutEntry e;
    // The label is matched against the first four characters of a bought bet's label.
    e.label = GetVenueNameByCode(Mid(line, 12, 2)) + Mid(line, 18, 2);
    // Later lines for a race already in the table are skipped.
    if (labels.contains(e.label)) continue;  // the first line of a race counts
    labels.insert(e.label);
    // Each kind holds two combination and payout pairs, the second used for a dead heat.
    e.trio[0] = Mid(line, 223, 8);
    e.trioPayout[0] = Mid(line, 232, 9);
    e.trio[1] = Mid(line, 242, 8);
    e.trioPayout[1] = Mid(line, 251, 9);
    e.trifecta[0] = Mid(line, 261, 8);
    e.trifectaPayout[0] = Mid(line, 270, 9);
    e.trifecta[1] = Mid(line, 280, 8);
    e.trifectaPayout[1] = Mid(line, 289, 9);
    table.append(e);
  }
  return table;
}

namespace {

long long whole(const QString& text) { return vb::ValInt(text); }

// A trio combination with its horses in ascending order, "00-00-00".
QString sortedTrio(const QString& combination) {
  // Reads the two-digit horses at positions 1, 4 and 7 of "00-00-00".
  int h[3] = {static_cast<int>(whole(Mid(combination, 1, 2))), static_cast<int>(whole(Mid(combination, 4, 2))),
              static_cast<int>(whole(Mid(combination, 7, 2)))};
  std::sort(h, h + 3);
  // "12-03-07" gives "03-07-12".
  return TwoDigits(h[0]) + QLatin1Char('-') + TwoDigits(h[1]) + QLatin1Char('-') + TwoDigits(h[2]);
}

}  // namespace

TrioPurchaseTab TallyTrioPurchaseTab(const TrioPendingBets& pending,
                                       const TrioPurchaseList& bought,
                                       const QList<TrioPayoutEntry>& payouts) {
  TrioPurchaseTab tab;
  for (int n = 0; n < pending.count(); ++n) {
    TrioPendingBet b = pending.entries[n];
    b.kind = GetTrioKindName(b.kind);
    tab.pending.append(b);
  }
  for (int n = 0; n < bought.count(); ++n) {
    const TrioPurchaseEntry& b = bought.entries[n];
    // An entry without a kind gives no row and adds nothing to the investment.
    if (b.kind.isEmpty()) continue;
    TrioBoughtRow row{n, b.label, GetTrioKindName(b.kind), b.combination, b.odds,
                      QString::number(whole(b.amount)), QStringLiteral("0"), false};
    const long long amount = whole(b.amount);
    tab.tousi += amount;
    const bool trio = b.kind == QLatin1String("1");
    // A bought trio combination is sorted ascending before comparing; a trifecta combination is
    // compared as written.
    const QString mine = trio ? sortedTrio(b.combination) : b.combination;
    for (const TrioPayoutEntry& e : payouts) {
      if (e.label != b.label.left(4)) continue;
      // The second combination is checked only when the first did not match.
      for (int k = 0; k < 2 && !row.hit; ++k) {
        const QString& combination = trio ? e.trio[k] : e.trifecta[k];
        if (combination != mine) continue;
        // Payout per 100 yen times the amount: 64-bit.
        const long long payout = whole(trio ? e.trioPayout[k] : e.trifectaPayout[k]);
        // Payouts are per 100 yen: a payout of 1520 on 300 yen gives 1520 * 300 / 100 = 4560.
        row.payout = vb::CStr(payout * amount / 100);
        row.hit = true;
      }
      // The first payout entry that hits ends the search for this bet.
      if (row.hit) break;
    }
    // A bet with no hit adds its payout of "0".
    tab.harai += whole(row.payout);
    tab.bought.append(row);
  }
  // A rate is shown only when both totals are non-zero. For example, 4560 paid on 3000 invested
  // gives "152.0％".
  if (tab.harai != 0 && tab.tousi != 0)
    tab.recoveryRate = vb::Format(static_cast<double>(tab.harai) / static_cast<double>(tab.tousi) * 100.0,
                                  QStringLiteral("0.0")) +
                       QStringLiteral("％");
  return tab;
}

TrioAmountCheck CheckTrioAmount(const QString& input) {
  TrioAmountCheck r{input, QString()};
  // An empty or blank input is read as 1000.
  if (r.text.trimmed().isEmpty()) r.text = QStringLiteral("1000");
  // A number in any form BASIC reads (also one too large for 32 bits).
  const QString t = r.text.trimmed();
  bool isNumber = false;
  const double value = t.toDouble(&isNumber);
  if (!isNumber) {
    r.warning = QStringLiteral("数値のみ入力可能です。");
    r.text = QStringLiteral("1000");
  } else if (vb::RoundHalfEven(value) > 9999999.0) {
    // The 3K item holds seven digits of amount.
    r.warning = QStringLiteral("金額が大きすぎます。");
    r.text = QStringLiteral("1000");
  } else if (vb::RoundHalfEven(value) < 100.0) {
    r.warning = QStringLiteral("金額は100円からです");
    r.text = QStringLiteral("100");
  }
  const long long v = vb::CLng(r.text.trimmed().toDouble());
  // The amount is cut down to whole hundreds: "1250" becomes 1200.
  r.text = QString::number(v / 100 * 100);
  return r;
}

}  // namespace bv
