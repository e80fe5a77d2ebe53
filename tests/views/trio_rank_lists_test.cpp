// The rank lists: range items, the trio listing by range and the trifecta listing.
#include <gtest/gtest.h>

#include "views/trio_rank_lists.h"

using namespace bv;

namespace {

// Trio odds for every combination of `horses` horses; ranks 1, 2, ... in horse order up
// to `ranked` combinations, the rest without a rank.
TrioOddsTables trios(int horses, int ranked = 1000) {
  TrioOddsTables t;
  int rank = 0;
  for (int a = 1; a <= horses; ++a)
    for (int b = a + 1; b <= horses; ++b)
      for (int c = b + 1; c <= horses; ++c) {
        // Ranks count the combinations in a < b < c order, so 12 horses give 220 trios and 18
        // horses give 816.
        ++rank;
        // The odds are set equal to the rank, so a listing's odds show which ranks it holds.
        const QString odds = QString::number(rank);
        // Ranks are written with three zero-padded digits, e.g. 7 becomes "007"; past `ranked` no
        // rank is written.
        const QString r = rank <= ranked ? QStringLiteral("%1").arg(rank, 3, 10, QLatin1Char('0')) : QString();
        for (const auto& o : {std::array{a, b, c}, std::array{a, c, b}, std::array{b, a, c},
                              std::array{b, c, a}, std::array{c, a, b}, std::array{c, b, a}}) {
          // All six orders of the three horses get the same odds and rank.
          t.setCell(o[0], o[1], o[2], TrioOddsTables::TrioOdds, odds);
          if (!r.isEmpty()) t.setCell(o[0], o[1], o[2], TrioOddsTables::TrioRank, r);
        }
      }
  return t;
}

}  // namespace

TEST(RankLists, RangeItemsFollowTheHighestTrioRank) {
  const QStringList items = RankRangeItems(trios(18));
  // The 816 ranks of 18 horses make 17 ranges of 50, the last being 801 to 816, plus the "全表示"
  // item.
  ASSERT_EQ(items.size(), 18);
  EXPECT_EQ(items[0], QStringLiteral("全表示"));
  EXPECT_EQ(items[1], QStringLiteral("1～50番目"));
  EXPECT_EQ(items[16], QStringLiteral("751～800番目"));
  EXPECT_EQ(items[17], QStringLiteral("801～816番目"));
  TrioOddsTables t;
  t.setCell(1, 2, 3, TrioOddsTables::TrioOdds, QStringLiteral("5"));
  t.setCell(1, 2, 3, TrioOddsTables::TrioRank, QStringLiteral("050"));
  // A highest rank of exactly 50 fills a single range.
  EXPECT_EQ(RankRangeItems(t), (QStringList{QStringLiteral("全表示"), QStringLiteral("1～50番目")}));
  t.setCell(1, 2, 4, TrioOddsTables::TrioOdds, QStringLiteral("5"));
  t.setCell(1, 2, 4, TrioOddsTables::TrioRank, QStringLiteral("051"));
  // Rank 51 opens a second range that ends at that rank.
  EXPECT_EQ(RankRangeItems(t).last(), QStringLiteral("51～51番目"));
  // A rank without odds does not count.
  t.setCell(1, 2, 5, TrioOddsTables::TrioRank, QStringLiteral("120"));
  EXPECT_EQ(RankRangeItems(t).size(), 3);
  // An empty table still offers one range, from 1 to 1.
  EXPECT_EQ(RankRangeItems(TrioOddsTables{}),
            (QStringList{QStringLiteral("全表示"), QStringLiteral("1～1番目")}));
}

TEST(RankLists, TrioListingByRange) {
  const TrioOddsTables t = trios(12);
  const QList<RankListRow> all = ListTrio(t, ParseRankRange(QStringLiteral("全表示")));
  // 220 is the number of three-horse trios from 12 horses.
  ASSERT_EQ(all.size(), 220);
  EXPECT_EQ(all.first().combination, QStringLiteral("01-02-03"));
  EXPECT_EQ(all.first().kind, QStringLiteral("３複"));
  EXPECT_EQ(all.last().combination, QStringLiteral("10-11-12"));
  const QList<RankListRow> range = ListTrio(t, ParseRankRange(QStringLiteral("51～100番目")));
  ASSERT_EQ(range.size(), 50);
  EXPECT_EQ(range.first().odds, QStringLiteral("51"));
  EXPECT_EQ(range.last().odds, QStringLiteral("100"));
  // A typed text that is no range lists everything.
  EXPECT_EQ(ListTrio(t, ParseRankRange(QStringLiteral("51～1"))).size(), 220);
  // A trio with odds and no rank is in no range.
  const TrioOddsTables unranked = trios(12, 10);
  // Only the first 10 trios carry a rank, so this range holds just those.
  EXPECT_EQ(ListTrio(unranked, ParseRankRange(QStringLiteral("1～50番目"))).size(), 10);
  EXPECT_EQ(ListTrio(unranked, ParseRankRange(QStringLiteral("全表示"))).size(), 220);
  EXPECT_EQ(RankRangeItems(unranked).last(), QStringLiteral("1～10番目"));
}

TEST(RankLists, TrifectaListingInFinishingOrder) {
  TrioOddsTables t;
  t.setCell(3, 1, 2, TrioOddsTables::TrifectaOdds, QStringLiteral("312"));
  t.setCell(1, 3, 2, TrioOddsTables::TrifectaOdds, QStringLiteral("132"));
  t.setCell(2, 2, 2, TrioOddsTables::TrifectaOdds, QStringLiteral("1"));
  t.setCell(4, 5, 6, TrioOddsTables::TrifectaOdds, QStringLiteral("0"));
  const QList<RankListRow> rows = ListTrifecta(t);
  // 2-2-2 repeats a horse and is left out, while 4-5-6 is kept although its odds are "0".
  ASSERT_EQ(rows.size(), 3);
  // Rows follow the finishing order of the combination, so 1-3-2 comes before 3-1-2 whatever their
  // odds.
  EXPECT_EQ(rows[0].combination, QStringLiteral("01-03-02"));
  EXPECT_EQ(rows[0].odds, QStringLiteral("132"));
  EXPECT_EQ(rows[1].combination, QStringLiteral("03-01-02"));
  EXPECT_EQ(rows[1].odds, QStringLiteral("312"));
  EXPECT_EQ(rows[2].odds, QStringLiteral("0"));
  EXPECT_EQ(rows[2].kind, QStringLiteral("３単"));
}
