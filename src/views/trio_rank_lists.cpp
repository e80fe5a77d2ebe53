/*
 * Turns a race's odds tables into the rank-range choices and the listed rows of the trio/trifecta
 * window. RankRangeItems scans the trio ranks for the highest one, and ParseRankRange reads a
 * chosen item back into bounds. ListTrio filters by those bounds, while ListTrifecta lists every
 * ordered combination; both skip cells without odds.
 */
#include "views/trio_rank_lists.h"

#include <QRegularExpression>

#include "views/odds_texts.h"

namespace bv {

namespace {

QString combination(int a, int b, int c) {
  return TwoDigits(a) + QLatin1Char('-') + TwoDigits(b) + QLatin1Char('-') + TwoDigits(c);
}

}  // namespace

QStringList RankRangeItems(const TrioOddsTables& tables) {
  // Starting at 1 keeps at least one range: with no rank at all, the items are 全表示 and 1～1番目.
  long long highest = 1;
  // Walking only a < b < c reads each trio once, although the tables hold it under all six orders.
  for (int a = 1; a <= 18; ++a)
    for (int b = a + 1; b <= 18; ++b)
      for (int c = b + 1; c <= 18; ++c) {
        if (tables.cell(a, b, c, TrioOddsTables::TrioOdds).isEmpty()) continue;
        const std::optional<long long> rank = DigitsValue(tables.cell(a, b, c, TrioOddsTables::TrioRank));
        if (rank && *rank > highest) highest = *rank;
      }
  QStringList items{kShowAllItem};
  // For a highest rank of 120 the items are 1～50番目, 51～100番目 and 101～120番目. Because s never passes
  // 5000, at most 100 ranges are listed.
  for (long long s = 1; s <= 5000; s += 50) {
    const long long last = highest <= s + 49 ? highest : s + 49;
    items << QStringLiteral("%1～%2番目").arg(s).arg(last);
    if (highest <= s + 49) break;
  }
  return items;
}

RankRange ParseRankRange(const QString& text) {
  // Only leading digits, ～, digits and 番 are matched, so 101～120番目 gives 101 to 120 and the rest
  // of the text is ignored.
  static const QRegularExpression kRange(QStringLiteral("^\\s*(\\d+)～(\\d+)番"));
  const QRegularExpressionMatch m = kRange.match(text);
  RankRange r;
  if (!m.hasMatch()) return r;
  r.all = false;
  r.from = m.captured(1).toInt();
  r.to = m.captured(2).toInt();
  return r;
}

QList<RankListRow> ListTrio(const TrioOddsTables& tables, const RankRange& range) {
  QList<RankListRow> rows;
  for (int a = 1; a <= 18; ++a)
    for (int b = a + 1; b <= 18; ++b)
      for (int c = b + 1; c <= 18; ++c) {
        const QString& odds = tables.cell(a, b, c, TrioOddsTables::TrioOdds);
        if (odds.isEmpty()) continue;
        if (!range.all) {
          const std::optional<long long> rank = DigitsValue(tables.cell(a, b, c, TrioOddsTables::TrioRank));
          if (!rank || *rank < range.from || *rank > range.to) continue;
        }
        rows.append({QStringLiteral("３複"), combination(a, b, c), odds});
      }
  return rows;
}

QList<RankListRow> ListTrifecta(const TrioOddsTables& tables) {
  QList<RankListRow> rows;
  for (int f = 1; f <= 18; ++f)
    for (int s = 1; s <= 18; ++s)
      for (int t = 1; t <= 18; ++t) {
        // Combinations that repeat a horse are skipped, which leaves 4896 ordered triples to look
        // up.
        if (f == s || s == t || f == t) continue;
        const QString& odds = tables.cell(f, s, t, TrioOddsTables::TrifectaOdds);
        if (!odds.isEmpty()) rows.append({QStringLiteral("３単"), combination(f, s, t), odds});
      }
  return rows;
}

}  // namespace bv
