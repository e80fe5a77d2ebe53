/*
 * Computes the consolidated bracket ranks that the result windows share, and fills their
 * per-bracket labels. ConsolidatedRanks orders the eight entries by score, gives dense ranks over
 * Key, then blends each dense rank with the bracket's minimum popularity. The remaining functions
 * write captions, visibility, tags and colours into BracketLabels arrays.
 */
#include "analysis/snapshots/consolidated_ranking.h"

#include <cmath>

#include "analysis/exchange_order.h"
#include "platform/vb_strings.h"

namespace bv {

std::array<int, 8> ConsolidatedRanks(const std::array<RankingEntry, 8>& entries,
                                     bool largerIsBetter) {
  std::array<int, 8> order{0, 1, 2, 3, 4, 5, 6, 7};
  // The score decides in the window's direction; equal scores put the smaller MinPop first.
  ExchangeOrder(order, [&](int a, int b) {
    const RankingEntry &x = entries[a], &y = entries[b];
    if (x.Score != y.Score) return largerIsBetter ? x.Score > y.Score : x.Score < y.Score;
    return x.MinPop < y.MinPop;
  });
  std::array<int, 8> dense{};
  int running = 1;
  // The first entry in the order takes dense rank 1 unless it is out of play.
  dense[order[0]] = entries[order[0]].InPlay ? 1 : 9;
  for (int k = 1; k < 8; ++k) {
    const RankingEntry& e = entries[order[k]];
    if (!e.InPlay) {
      dense[order[k]] = 9;
      continue;
    }
    // An entry whose Key equals that of its predecessor in the order shares its dense rank;
    // out-of-play entries get 9 and leave running unchanged.
    if (e.Key != entries[order[k - 1]].Key) ++running;
    dense[order[k]] = running;
  }
  std::array<int, 8> ranks{};
  // Example: MinPop 2 with dense rank 1 gives 5 / 3 = 1.67, rounded to 2; MinPop 1 with dense rank
  // 2 gives 4 / 3, rounded to 1.
  for (int b = 0; b < 8; ++b)
    ranks[b] = entries[b].InPlay
                   ? static_cast<int>(std::lround((2.0 * entries[b].MinPop + dense[b]) / 3.0))
                   : 9;
  return ranks;
}

int MinPopularityOf(const QString& caption) {
  const QString t = caption.trimmed();
  return t.isEmpty() ? 9 : static_cast<int>(vb::ValInt(t));
}

void MarkResultHits(BracketLabels& hitCells, const ResultPairCaptions& result) {
  for (int b = 0; b < 8; ++b) {
    const bool hit = IsResultHit(b + 1, result);
    hitCells[b].Visible = hit;
    hitCells[b].Tag = hit ? QStringLiteral("1") : QStringLiteral("0");
    // A miss sets no colour, so its back colour stays as it was.
    if (hit) hitCells[b].BackColor = colour::kLightGreen;
  }
}

void ShowSnapshotPopularity(BracketLabels& kai1, BracketLabels& kai2,
                            const BracketSnapshot& shown, const BracketPresence& present) {
  for (int b = 0; b < 8; ++b)
    kai1[b].Caption = kai2[b].Caption =
        present[b] == 1 ? QString::number(shown.Brackets[b].Popularity) : QString();
}

}  // namespace bv
