/*
 * Pins the bracket-statistics rules with hand-worked cases: the level tables, the horse-to-bracket
 * rule, vote shares built from inverse pair odds, the presence rule, popularity and pair ranks,
 * win favourites, judgement marks, fallbacks for missing reference rows and the spread of level
 * totals. Most cases build an OddsSnapshot with WithPairs, mark brackets present and call
 * AnalyseRacePattern into a BracketSnapshot. That snapshot is often pre-filled with stale values
 * or reused between calls, so each check also proves the field is rewritten. Floats are compared
 * exactly against their one-decimal results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "analysis/exchange_order.h"
#include "analysis/snapshots/bracket_statistics.h"

namespace bv {
namespace {

// Pair index 0 to 35 of brackets a <= b.
int Pair(int a, int b) { return (19 * a - a * a - 18) / 2 + (b - a); }

// An odds snapshot with the given pair odds; every other pair "----" (-2.0).
OddsSnapshot WithPairs(std::initializer_list<std::tuple<int, int, float>> priced) {
  // Only the listed pairs overwrite the marker fill below, so a test names just the pairs it
  // prices.
  OddsSnapshot o;
  o.CaptureTime = QStringLiteral("093000");
  o.BracketQuinellaOdds.fill(-2.0f);
  // Win odds of 10.0 make no horse a win favourite unless a test lowers one, as WinFavourites
  // does.
  o.WinOdds.fill(10.0f);
  // Pair(2, 3) = (38 - 4 - 18) / 2 + 1 = 9 and Pair(8, 8) = (152 - 64 - 18) / 2 + 0 = 35, so the
  // 36 pairs run 1-1..1-8, 2-2..2-8 and so on.
  for (const auto& [a, b, odds] : priced) o.BracketQuinellaOdds[Pair(a, b)] = odds;
  return o;
}

// Only the two horse counts are set; every other field keeps its default.
AnalysedRace Race(int registered, int starters) {
  AnalysedRace r;
  r.RegisteredCount = static_cast<qint16>(registered);
  r.StarterCount = static_cast<qint16>(starters);
  return r;
}

// Each value goes through all three level functions. The rows sit on both sides of each boundary
// (40.0/39.9, 30.0/29.9, 150.0/149.9, 100.0/99.9, 59.1/59.0), so moving any threshold by a tenth
// fails a row. RatioLevel gives -1 below its lowest boundary, so most rows expect -1 there.
TEST(LevelTables, VoteSharePatternTableAndRatio) {
  const struct {
    float value;
    int shareLevel, shareColour, tableLevel, tableColour, ratioLevel, ratioFlag;
  } cases[] = {
      {40.0f, 3, 2, 2, 2, -1, 0}, {39.9f, 2, 2, 2, 1, -1, 0}, {30.0f, 2, 2, 2, 1, -1, 0},
      {29.9f, 1, 1, 1, 0, -1, 0}, {20.0f, 1, 1, 1, 0, -1, 0}, {19.9f, 0, 0, 1, 0, -1, 0},
      {10.0f, 0, 0, 1, 0, -1, 0}, {9.9f, 0, 0, 0, 0, -1, 0},
      // Between two ranges: the last row.
      {39.95f, 0, 0, 0, 0, -1, 0}, {29.95f, 0, 0, 0, 0, -1, 0},
      {150.0f, 3, 2, 2, 2, 2, 1}, {149.9f, 3, 2, 2, 2, 1, 1}, {100.0f, 3, 2, 2, 2, 1, 1},
      {99.9f, 3, 2, 2, 2, 0, 0}, {59.1f, 3, 2, 2, 2, 0, 0}, {59.0f, 3, 2, 2, 2, -1, 0},
      {0.0f, 0, 0, 0, 0, -1, 0},
  };
  for (const auto& c : cases) {
    const LevelAndColour share = VoteShareLevel(c.value);
    const LevelAndColour table = PatternTableLevel(c.value);
    const LevelAndColour ratio = RatioLevel(c.value);
    EXPECT_EQ(share.level, c.shareLevel) << c.value;
    EXPECT_EQ(share.colour, c.shareColour) << c.value;
    EXPECT_EQ(table.level, c.tableLevel) << c.value;
    EXPECT_EQ(table.colour, c.tableColour) << c.value;
    EXPECT_EQ(ratio.level, c.ratioLevel) << c.value;
    EXPECT_EQ(ratio.colour, c.ratioFlag) << c.value;
  }
}

// With 9 horses, brackets 1 to 7 get one horse each and bracket 8 gets horses 8 and 9. Each extra
// horse moves the split one bracket lower until 16 horses give two per bracket. Horse 17 then
// makes bracket 8 a three, and horse 18 does the same for bracket 7.
TEST(HorseBracket, TheBracketRuleForNineToEighteenHorses) {
  // First horse number of brackets 1 to 8, then one past the last.
  const struct {
    int count;
    std::vector<int> starts;
  } rows[] = {
      {9, {1, 2, 3, 4, 5, 6, 7, 8, 10}},        {10, {1, 2, 3, 4, 5, 6, 7, 9, 11}},
      {11, {1, 2, 3, 4, 5, 6, 8, 10, 12}},      {12, {1, 2, 3, 4, 5, 7, 9, 11, 13}},
      {13, {1, 2, 3, 4, 6, 8, 10, 12, 14}},     {14, {1, 2, 3, 5, 7, 9, 11, 13, 15}},
      {15, {1, 2, 4, 6, 8, 10, 12, 14, 16}},    {16, {1, 3, 5, 7, 9, 11, 13, 15, 17}},
      {17, {1, 3, 5, 7, 9, 11, 13, 15, 18}},    {18, {1, 3, 5, 7, 9, 11, 13, 16, 19}},
  };
  // Every horse from a bracket's first number up to the next bracket's first is checked, so both
  // gaps and overlaps between brackets fail.
  for (const auto& row : rows)
    for (int bracket = 1; bracket <= 8; ++bracket)
      for (int horse = row.starts[bracket - 1]; horse < row.starts[bracket]; ++horse)
        EXPECT_EQ(GetHorseBracket(static_cast<qint16>(row.count), static_cast<qint16>(horse)),
                  bracket)
            << row.count << " horses, horse " << horse;
  // Up to 8 horses, horse n is in bracket n. Horse 0, a negative horse, a horse above the count,
  // 19 horses and a count of 0 all give bracket 0.
  const struct {
    int count, horse, bracket;
  } cases[] = {{9, 9, 8},  {17, 14, 7}, {17, 15, 8}, {18, 15, 7}, {18, 16, 8}, {8, 8, 8},
               {5, 3, 3},  {10, 0, 0},  {10, 11, 0}, {19, 1, 0},  {10, -1, 0}, {0, 1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(GetHorseBracket(static_cast<qint16>(c.count), static_cast<qint16>(c.horse)),
              c.bracket)
        << c.count << " " << c.horse;
}

TEST(BracketShares, InverseOddsOfPairsOfOneAndTwoBrackets) {
  // 3-3 at 5.0 adds 0.4 to bracket 3 and 0.4 to the total; 2-3 adds 0.2 to each.
  const auto one = BracketVoteShares(WithPairs({{3, 3, 5.0f}, {1, 2, 2.5f}}));
  EXPECT_EQ(one[2], 33.3f);  // 0.4 / 1.2
  EXPECT_EQ(one[0], 33.3f);
  // 2-3 at 5.0 gives 0.2 to brackets 2 and 3, and 1-1 at 10.0 gives 0.1 twice to bracket 1. That
  // makes a total of 0.6 and three equal shares.
  const auto two = BracketVoteShares(WithPairs({{2, 3, 5.0f}, {1, 1, 10.0f}}));
  EXPECT_EQ(two[1], 33.3f);  // 0.2 / 0.6
  EXPECT_EQ(two[2], 33.3f);
  EXPECT_EQ(two[0], 33.3f);
}

TEST(BracketShares, ShareRoundingDecidesPresence) {
  // Bracket 8 holds 0.04 % of the total: share 0.0, out of play; at 0.06 %: 0.1, in play.
  const struct {
    float odds;  // of pair 7-8; three pairs at 1.0 carry the rest
    float share;
    int present;
  } cases[] = {{416.0f, 0.0f, 0}, {277.0f, 0.1f, 1}};
  for (const auto& c : cases) {
    // The three pairs at 1.0 give brackets 1 to 6 a sum of 1.0 each. 7-8 at 416 adds 1/416 ≈
    // 0.0024 to brackets 7 and 8, so bracket 8 holds 0.0024 / 6.0048 ≈ 0.04 %. At 277 it adds ≈
    // 0.0036, which is ≈ 0.06 %.
    const OddsSnapshot o = WithPairs({{1, 2, 1.0f}, {3, 4, 1.0f}, {5, 6, 1.0f}, {7, 8, c.odds}});
    EXPECT_EQ(BracketVoteShares(o)[7], c.share) << c.odds;
    BracketPresence present;
    present.fill(1);
    // A bracket whose rounded share is 0.0 is set to 0; brackets with a share keep the 1 set
    // above.
    ComputeBracketShares(Race(16, 16), o, present);
    EXPECT_EQ(present[7], c.present) << c.odds;
    EXPECT_EQ(present[0], 1) << c.odds;
  }
}

// Every bracket is visited: one without a priced pair is out of play and later brackets
// still get their shares; with no priced pair at all every share is 0.
TEST(BracketShares, EveryBracketIsVisited) {
  // Sums: bracket 1 0.5, bracket 3 0.5 + 0.25, brackets 4 to 8 0.25 each, bracket 2 nothing. The
  // total 2.5 gives 20, 0, 30 and 10 for the rest.
  const OddsSnapshot o = WithPairs({{1, 3, 2.0f}, {3, 4, 4.0f}, {5, 6, 4.0f}, {7, 8, 4.0f}});
  BracketPresence present;
  present.fill(1);
  ComputeBracketShares(Race(12, 12), o, present);
  EXPECT_EQ(present, (BracketPresence{1, 0, 1, 1, 1, 1, 1, 1}));
  BracketSnapshot s;
  for (BracketStats& b : s.Brackets) b.VoteShare = 77.7f;  // a previous race's
  MemoryReferenceTables tables;
  AnalyseRacePattern(Race(12, 12), o, present, tables, s);
  const float expected[] = {20.0f, 0.0f, 30.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(s.Brackets[k].VoteShare, expected[k]) << k;
  // An out-of-play bracket gets judgement value 999, level total 0 and an empty category mark in
  // place of computed values.
  EXPECT_EQ(s.Brackets[1].JudgementValue, 999);
  EXPECT_EQ(s.Brackets[1].LevelTotal, 0);
  EXPECT_EQ(s.Brackets[1].CategoryMark, QString());

  const OddsSnapshot none = WithPairs({});
  present.fill(1);
  ComputeBracketShares(Race(12, 12), none, present);
  // BracketPresence{} is all zeros: with no priced pair, ComputeBracketShares clears every
  // bracket.
  EXPECT_EQ(present, BracketPresence{});
  AnalyseRacePattern(Race(12, 12), none, present, tables, s);
  for (const BracketStats& b : s.Brackets) {
    EXPECT_EQ(b.VoteShare, 0.0f);
    EXPECT_EQ(b.JudgementValue, 999);
  }
  // With no bracket in play, SD comes out 0.0.
  EXPECT_EQ(s.SD, 0.0f);
}

TEST(BracketStatistics, PopularityAndPairRanksFollowTheExchanges) {
  // Brackets 1 and 2 share 17.2 %, bracket 3 has 34.5 %: 3 first, then 2, then 1.
  const OddsSnapshot o = WithPairs(
      {{1, 3, 4.0f}, {2, 3, 4.0f}, {4, 5, 10.0f}, {6, 7, 10.0f}, {8, 8, 40.0f}});
  BracketPresence present;
  present.fill(1);
  MemoryReferenceTables tables;
  BracketSnapshot s;
  AnalyseRacePattern(Race(16, 16), o, present, tables, s);
  // Brackets 1 and 2 tie at 17.2, yet bracket 2 ranks 2 and bracket 1 ranks 3, so ties do not fall
  // back to bracket order.
  const int popularity[] = {3, 2, 1, 4, 5, 6, 7, 8};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(s.Brackets[k].Popularity, popularity[k]) << k;
  // Equal odds keep no order of their own; unpriced pairs rank last, scattered.
  const qint16 ranks[] = {23, 10, 1,  32, 36, 6,  7,  8,  9,  2,  11, 12,
                          13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 3,  24,
                          25, 26, 27, 28, 29, 30, 31, 4,  33, 34, 35, 5};
  // Priced pairs take ranks 1 to 5: Pair(1,3) = 2 and Pair(2,3) = 9 at 4.0, then Pair(4,5) = 22
  // and Pair(6,7) = 31 at 10.0, then Pair(8,8) = 35 at 40.0. The 31 unpriced pairs fill ranks 6 to
  // 36.
  for (int k = 0; k < 36; ++k) EXPECT_EQ(s.PairPopularityRanks[k], ranks[k]) << k;
  EXPECT_EQ(s.RacePatternCode, QStringLiteral("16HiLo"));
  EXPECT_EQ(s.BracketCount, 8);
}

// The expected orders are the exact output, ties included, so any change to how ExchangeOrder
// moves equal keys fails here. An empty vector stays empty.
TEST(ExchangeOrder, TiesComeOutAsTheExchangesLeaveThem) {
  const struct {
    std::vector<int> keys;
    std::vector<int> order;  // indices after ordering, smallest key first
  } cases[] = {
      {{5, 3, 3, 1}, {3, 2, 1, 0}},  // a stable sort would give 3, 1, 2, 0
      {{2, 2, 2}, {0, 1, 2}},
      {{1, 2, 1, 2, 1}, {0, 2, 4, 3, 1}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int, int>> entries;
    // Each entry carries its starting index beside its key, so the output order shows where equal
    // keys ended up.
    for (int i = 0; i < static_cast<int>(c.keys.size()); ++i) entries.push_back({i, c.keys[i]});
    ExchangeOrder(entries, [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<int> order;
    for (const auto& e : entries) order.push_back(e.first);
    EXPECT_EQ(order, c.order);
  }
}

TEST(BracketStatistics, WinFavourites) {
  OddsSnapshot o = WithPairs({{1, 2, 2.0f}, {3, 4, 2.0f}, {5, 6, 2.0f}, {7, 8, 2.0f}});
  // On these cases a horse marks its bracket when its win odds are above 0.0 and below 2.0: 1.9
  // and 1.0 mark, while 2.0, 0.0 and -0.3 do not.
  o.WinOdds[0] = 1.9f;   // horse 1, bracket 1
  o.WinOdds[2] = 2.0f;   // bracket 3
  o.WinOdds[4] = 0.0f;   // bracket 5
  o.WinOdds[6] = -0.3f;  // bracket 7 (10 horses: 7-8)
  o.WinOdds[9] = 1.0f;   // horse 10, bracket 8
  o.WinOdds[10] = 1.0f;  // horse 11: not registered
  BracketPresence present;
  present.fill(1);
  MemoryReferenceTables tables;
  BracketSnapshot s;
  s.Brackets[2].WinFavouriteMark = QStringLiteral("*");  // a previous pass's
  s.Brackets[2].WinFavouriteFlag = 1;
  // Horse 11 is beyond the 10 registered horses and marks nothing. Bracket 3's stale mark and flag
  // must be cleared.
  AnalyseRacePattern(Race(10, 10), o, present, tables, s);
  const char* marks[] = {"*", "", "", "", "", "", "", "*"};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(s.Brackets[k].WinFavouriteMark, QLatin1String(marks[k])) << k;
    EXPECT_EQ(s.Brackets[k].WinFavouriteFlag, marks[k][0] ? 1 : 0) << k;
  }
}

// Values up to 10 give ○ (0 included) and 11 to 99 give △. At 100, popularity 1 to 4 gives a
// full-width space and 5 or 6 gives none. × depends on the code: it appears for popularity 7 under
// 08HiHi and 8 under 08HiML, but not for 7 under 08HiML or 8 under 08MeHi.
TEST(BracketStatistics, JudgementMarks) {
  const struct {
    int value, popularity;
    const char* code;
    const char* mark;
  } cases[] = {
      {10, 1, "08HiHi", "○"}, {11, 1, "08HiHi", "△"}, {99, 8, "08HiHi", "△"},
      {100, 1, "08HiHi", "　"}, {100, 4, "08HiHi", "　"}, {100, 5, "08HiHi", ""},
      {100, 6, "", ""},        {100, 7, "08HiHi", "×"}, {100, 7, "08HiML", ""},
      {999, 8, "08MeHi", ""},  {999, 8, "08HiML", "×"}, {0, 8, "", "○"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(JudgementMark(static_cast<qint16>(c.value), static_cast<qint16>(c.popularity),
                            QLatin1String(c.code)),
              QString::fromUtf8(c.mark))
        << c.value << " " << c.popularity << " " << c.code;
}

// Shares 40 %, 30 %, 20 %, 10 % of brackets 1 to 4 (10 starters, 12HiHi-like spread).
OddsSnapshot FourBrackets() {
  // Same-bracket pairs add 2 / odds: 0.4, 0.3, 0.2 and 0.1, a total of exactly 1.0.
  return WithPairs({{1, 1, 5.0f}, {2, 2, 20.0f / 3.0f}, {3, 3, 10.0f}, {4, 4, 20.0f}});
}

// A missing KV01 row gives pattern-table values 0 and the later steps still run; a
// missing NewData01 row (standard Me 0) gives ratio 0.0 with level 0.
TEST(BracketStatistics, MissingReferenceRows) {
  // Only brackets 1 to 4 are in play and only popularity 1 of 10 horses has standard shares. So
  // brackets 2 to 4 have no NewData01 row, and no bracket has a KV01 row.
  BracketPresence present{1, 1, 1, 1, 0, 0, 0, 0};
  MemoryReferenceTables tables;
  tables.setStandardShares(10, 1, {45.0f, 30.0f, 20.0f});
  BracketSnapshot s;
  for (BracketStats& b : s.Brackets) {
    b.PatternTableValue = 55.5f;  // a previous race's
    b.PatternTableLevel = 2;
    b.RatioRank = 9;
    b.JudgementMark = QStringLiteral("stale");
  }
  AnalyseRacePattern(Race(10, 10), FourBrackets(), present, tables, s);
  EXPECT_EQ(s.RacePatternCode, QStringLiteral("10HiHi"));
  for (const BracketStats& b : s.Brackets) {
    EXPECT_EQ(b.PatternTableValue, 0.0f);
    EXPECT_EQ(b.PatternTableLevel, 0);
    EXPECT_NE(b.JudgementMark, QStringLiteral("stale"));
    EXPECT_GE(b.RatioRank, 1);
    EXPECT_LE(b.RatioRank, 8);
  }
  const BracketStats& first = s.Brackets[0];
  // 40.0 / 30 x 100 / 0.994 x 1 = 134.1; at or above Lo, below Hi.
  EXPECT_EQ(first.Ratio, 134.1f);
  EXPECT_EQ(first.RatioLevel, 1);
  EXPECT_EQ(first.StandardPosition, 1);
  EXPECT_EQ(first.CategoryMark, QStringLiteral("Ｍ"));
  const BracketStats& second = s.Brackets[1];  // no NewData01 row
  EXPECT_EQ(second.StandardShareMe, 0.0f);
  EXPECT_EQ(second.Ratio, 0.0f);
  EXPECT_EQ(second.RatioLevel, 0);
  EXPECT_EQ(second.RatioFlag, 0);
  EXPECT_EQ(second.StandardPosition, 2);  // 30.0 at or above Hi 0
}

TEST(BracketStatistics, SpreadOfTheLevelTotals) {
  MemoryReferenceTables tables;
  BracketSnapshot s;
  // Level totals 3 + 2 + 1 + 0 (vote-share levels; no reference rows): SD 1.29 -> 1.3.
  BracketPresence four{1, 1, 1, 1, 0, 0, 0, 0};
  AnalyseRacePattern(Race(10, 10), FourBrackets(), four, tables, s);
  // Four totals one apart have squared deviations 2.25 + 0.25 + 0.25 + 2.25 = 5. Divided by n - 1
  // = 3, the root is 1.29, which rounds to 1.3.
  EXPECT_EQ(s.SD, 1.3f);
  BracketPresence one{1, 0, 0, 0, 0, 0, 0, 0};
  // The same snapshot is reused: a single in-play bracket gives SD 0.0 and overwrites the 1.3.
  AnalyseRacePattern(Race(10, 10), FourBrackets(), one, tables, s);
  EXPECT_EQ(s.SD, 0.0f);
}

}  // namespace
}  // namespace bv
