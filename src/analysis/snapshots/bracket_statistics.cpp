#include "analysis/snapshots/bracket_statistics.h"

#include <algorithm>
#include <cmath>

#include "analysis/design_constants.h"
#include "analysis/exchange_order.h"
#include "analysis/snapshots/race_pattern.h"
#include "platform/vb_strings.h"
#include "racedata/pair_indices.h"

namespace bv {

namespace {

// Inverse-odds sums of the brackets and their total, each a 32-bit float rounded after
// every addition: a priced pair a-b adds 1/o to bracket a, to the total, to bracket b and
// to the total again (so a pair of one bracket adds 2/o to it).
struct InverseOddsSums {
  std::array<float, kBracketCount> bracket{};
  float total = 0.0f;
};

InverseOddsSums SumInverseOdds(const OddsSnapshot& odds) {
  InverseOddsSums s;
  int k = 0;
  for (int a = 0; a < kBracketCount; ++a) {
    for (int b = a; b < kBracketCount; ++b, ++k) {
      const float o = odds.BracketQuinellaOdds[k];
      if (!(o > 0.0f)) continue;
      const double inverse = 1.0 / static_cast<double>(o);
      for (int side : {a, b}) {
        s.bracket[side] = static_cast<float>(s.bracket[side] + inverse);
        s.total = static_cast<float>(s.total + inverse);
      }
    }
  }
  return s;
}

// A value with one decimal: Int(x * 10 + 0.5) / 10, stored as a 32-bit float.
float OneDecimal(double x) { return static_cast<float>(std::floor(x * 10.0 + 0.5) / 10.0); }

// An entry of the bracket rankings: the bracket (0 to 7), its key and its popularity.
template <typename Key>
struct RankEntry {
  int bracket;
  Key key;
  qint16 popularity;
};

// Ranks 1 to 8 of the brackets by key (largest or smallest first), equal keys to the
// smaller popularity, by the order of exchange.
template <typename Key, typename KeyOf>
std::array<int, kBracketCount> RankBrackets(const BracketSnapshot& s, bool largestFirst,
                                            KeyOf keyOf) {
  std::array<RankEntry<Key>, kBracketCount> entries;
  for (int k = 0; k < kBracketCount; ++k)
    entries[k] = {k, keyOf(s.Brackets[k]), s.Brackets[k].Popularity};
  ExchangeOrder(entries, [largestFirst](const auto& a, const auto& b) {
    if (a.key != b.key) return largestFirst ? a.key > b.key : a.key < b.key;
    return a.popularity < b.popularity;
  });
  std::array<int, kBracketCount> rank{};
  for (int p = 0; p < kBracketCount; ++p) rank[entries[p].bracket] = p + 1;
  return rank;
}

// Popularity 1 to 8: keys (the share of a bracket in play, else 0) largest first, equal
// keys as the exchanges leave them. Returns the brackets by popularity position.
std::array<int, kBracketCount> OrderByPopularity(const BracketSnapshot& s,
                                                 const BracketPresence& present,
                                                 std::array<float, kBracketCount>& keys) {
  struct Entry {
    int bracket;
    float key;
  };
  std::array<Entry, kBracketCount> entries;
  for (int k = 0; k < kBracketCount; ++k)
    entries[k] = {k, present[k] == 1 ? s.Brackets[k].VoteShare : 0.0f};
  ExchangeOrder(entries, [](const Entry& a, const Entry& b) { return a.key > b.key; });
  std::array<int, kBracketCount> order{};
  for (int p = 0; p < kBracketCount; ++p) {
    order[p] = entries[p].bracket;
    keys[p] = entries[p].key;
  }
  return order;
}

// Pair popularity ranks: odds above 0 lowest first, unpriced pairs after them, no
// tie-break.
void RankPairs(const OddsSnapshot& odds, BracketSnapshot& s) {
  struct Entry {
    int pair;
    float key;
  };
  std::array<Entry, kBracketPairCount> entries;
  for (int k = 0; k < kBracketPairCount; ++k) {
    const float o = odds.BracketQuinellaOdds[k];
    entries[k] = {k, o > 0.0f ? o : design::kUnpricedPairKey};
  }
  ExchangeOrder(entries, [](const Entry& a, const Entry& b) { return a.key < b.key; });
  for (int p = 0; p < kBracketPairCount; ++p)
    s.PairPopularityRanks[entries[p].pair] = static_cast<qint16>(p + 1);
}

// Ratio, its level and flag, standard position, category and level total of a bracket in
// play. A zero standard share Me gives ratio 0.0 with level 0.
void RateAgainstStandard(BracketStats& b) {
  const double v = b.VoteShare;
  const int n = b.Popularity;
  if (b.StandardShareMe == 0.0f) {
    b.Ratio = 0.0f;
    b.RatioLevel = 0;
    b.RatioFlag = 0;
  } else {
    double r = v / static_cast<double>(b.StandardShareMe) * 100.0;
    r = r / ((n - 1.1) * 0.06 + 1.0);
    r = r * (static_cast<double>(b.PatternTableValue) / 100.0 + 1.0);
    b.Ratio = OneDecimal(r);
    const LevelAndColour level = RatioLevel(b.Ratio);
    b.RatioLevel = level.level;
    b.RatioFlag = level.colour;
  }
  if (b.VoteShare >= b.StandardShareHi)
    b.StandardPosition = 2;
  else if (b.VoteShare >= b.StandardShareLo)
    b.StandardPosition = 1;
  else
    b.StandardPosition = b.RatioLevel == -1 ? -1 : 0;
  switch (b.StandardPosition) {
    case 2:
      b.CategoryCode = 1;
      b.CategoryMark = QStringLiteral("Ｈ");
      break;
    case 1:
      b.CategoryCode = 2;
      b.CategoryMark = QStringLiteral("Ｍ");
      break;
    default:
      b.CategoryCode = 3;
      b.CategoryMark = QStringLiteral("Ｌ");
  }
  b.LevelTotal = static_cast<qint16>(b.PatternTableLevel + b.VoteShareLevel + b.RatioLevel +
                                     b.StandardPosition);
}

void ClearRating(BracketStats& b) {
  b.Ratio = 0.0f;
  b.RatioFlag = 0;
  b.RatioLevel = 0;
  b.StandardPosition = 0;
  b.CategoryCode = 0;
  b.CategoryMark.clear();
  b.LevelTotal = 0;
}

// Sample standard deviation of the level totals of the brackets in play, one decimal;
// 0.0 for fewer than two brackets.
float LevelTotalSpread(const BracketSnapshot& s, const BracketPresence& present) {
  long long m = 0, s1 = 0, s2 = 0;
  for (int k = 0; k < kBracketCount; ++k) {
    if (present[k] != 1) continue;
    const long long t = s.Brackets[k].LevelTotal;
    ++m;
    s1 += t;
    s2 += t * t;
  }
  if (m < 2) return 0.0f;
  const double variance =
      static_cast<double>(m * s2 - s1 * s1) / static_cast<double>(m * (m - 1));
  return OneDecimal(std::sqrt(variance));
}

}  // namespace

std::array<float, kBracketCount> BracketVoteShares(const OddsSnapshot& odds) {
  const InverseOddsSums sums = SumInverseOdds(odds);
  std::array<float, kBracketCount> shares{};
  if (sums.total == 0.0f) return shares;
  for (int k = 0; k < kBracketCount; ++k)
    shares[k] = static_cast<float>(
        std::floor(static_cast<double>(sums.bracket[k]) / sums.total * 1000.0 + 0.5) / 10.0);
  return shares;
}

LevelAndColour VoteShareLevel(float v) {
  if (v >= 40.0f) return {3, 2};
  if (v >= 30.0f && v <= 39.9f) return {2, 2};
  if (v >= 20.0f && v <= 29.9f) return {1, 1};
  return {0, 0};
}

LevelAndColour PatternTableLevel(float p) {
  if (p >= 40.0f) return {2, 2};
  if (p >= 30.0f && p <= 39.9f) return {2, 1};
  if (p >= 10.0f && p <= 29.9f) return {1, 0};
  return {0, 0};
}

LevelAndColour RatioLevel(float r) {
  if (r >= 150.0f) return {2, 1};
  if (r >= 100.0f && r <= 149.9f) return {1, 1};
  if (r >= 59.1f && r <= 99.9f) return {0, 0};
  return {-1, 0};
}

QString JudgementMark(qint16 v, qint16 n, const QString& patternCode) {
  if (v <= 10) return QStringLiteral("○");
  if (v >= 11 && v <= 99) return QStringLiteral("△");
  if (n < 5) return QStringLiteral("　");
  return IsPatternAcceptedAtLevel(patternCode, n) == 1 ? QString() : QStringLiteral("×");
}

void ComputeBracketShares(const AnalysedRace&, const OddsSnapshot& odds,
                          BracketPresence& present) {
  const std::array<float, kBracketCount> shares = BracketVoteShares(odds);
  for (int k = 0; k < kBracketCount; ++k)
    if (shares[k] <= 0.0f) present[k] = 0;
}

void AnalyseRacePattern(const AnalysedRace& race, const OddsSnapshot& odds,
                        const BracketPresence& present, ReferenceTables& tables,
                        BracketSnapshot& s) {
  for (BracketStats& b : s.Brackets) {
    b.WinFavouriteMark.clear();
    b.WinFavouriteFlag = 0;
    b.CategoryMark.clear();
  }
  s.BracketCount = GetHorseBracket(race.RegisteredCount, race.RegisteredCount);
  s.CaptureTime = odds.CaptureTime;

  // Shares and their levels.
  const std::array<float, kBracketCount> shares = BracketVoteShares(odds);
  for (int k = 0; k < kBracketCount; ++k) {
    BracketStats& b = s.Brackets[k];
    b.BracketNumber = static_cast<qint16>(k + 1);
    b.VoteShare = shares[k];
    const LevelAndColour level = VoteShareLevel(b.VoteShare);
    b.VoteShareLevel = level.level;
    b.VoteShareColour = level.colour;
  }

  // Popularity and the race pattern.
  std::array<float, kBracketCount> keys{};
  const std::array<int, kBracketCount> byPopularity = OrderByPopularity(s, present, keys);
  for (int p = 0; p < kBracketCount; ++p)
    s.Brackets[byPopularity[p]].Popularity = static_cast<qint16>(p + 1);
  s.RacePatternCode = ClassifyRacePattern(race.StarterCount, keys[0], keys[1]);

  // Win favourites.
  const int horses = std::min<int>(race.RegisteredCount, kHorseCount);
  for (int h = 1; h <= horses; ++h) {
    const float w = odds.WinOdds[h - 1];
    if (!(w > 0.0f && w <= design::kWinFavouriteOdds)) continue;
    const qint16 bracket = GetHorseBracket(race.RegisteredCount, static_cast<qint16>(h));
    if (bracket < 1) continue;
    s.Brackets[bracket - 1].WinFavouriteMark = QStringLiteral("*");
    s.Brackets[bracket - 1].WinFavouriteFlag = 1;
  }

  // Reference values by popularity: KV01 of the pattern (0 without a row) and the
  // NewData01 standards of the starter count (0 without a row).
  const PatternTableRow values =
      tables.patternTableRow(s.RacePatternCode).value_or(PatternTableRow{});
  for (int p = 0; p < kBracketCount; ++p) {
    BracketStats& b = s.Brackets[byPopularity[p]];
    b.PatternTableValue = values[p];
    const LevelAndColour level = PatternTableLevel(b.PatternTableValue);
    b.PatternTableLevel = level.level;
    b.PatternTableColour = level.colour;
    const StandardShares st =
        tables.standardShares(race.StarterCount, p + 1).value_or(StandardShares{});
    b.StandardShareHi = st.Hi;
    b.StandardShareMe = st.Me;
    b.StandardShareLo = st.Lo;
  }

  for (int k = 0; k < kBracketCount; ++k) {
    if (present[k] == 1)
      RateAgainstStandard(s.Brackets[k]);
    else
      ClearRating(s.Brackets[k]);
  }
  s.SD = LevelTotalSpread(s, present);

  // Rankings.
  const auto levelRank = RankBrackets<qint16>(s, true, [](const BracketStats& b) {
    return b.LevelTotal;
  });
  const auto ratioRank = RankBrackets<float>(s, true, [](const BracketStats& b) {
    return b.Ratio;
  });
  for (int k = 0; k < kBracketCount; ++k) {
    BracketStats& b = s.Brackets[k];
    b.LevelTotalRank = static_cast<quint8>(levelRank[k]);
    b.RatioRank = static_cast<qint16>(ratioRank[k]);
    const int lo = std::min<int>(b.Popularity, b.RatioRank);
    const int hi = std::max<int>(b.Popularity, b.RatioRank);
    b.Index = static_cast<qint16>(lo * lo * hi);
  }
  const auto indexRank = RankBrackets<qint16>(s, false, [](const BracketStats& b) {
    return b.Index;
  });
  for (int k = 0; k < kBracketCount; ++k) {
    BracketStats& b = s.Brackets[k];
    b.IndexRank = static_cast<quint8>(indexRank[k]);
    if (present[k] != 1) {
      b.JudgementValue = design::kOutOfPlayJudgementValue;
      continue;
    }
    const int n = b.Popularity, q = b.RatioRank, t = b.LevelTotalRank, x = b.IndexRank;
    const int m = std::max({n, q, t, x});
    const double value = (n / 10.0 + 1.0) * static_cast<double>(q * n * t * x) / m;
    b.JudgementValue = static_cast<qint16>(vb::RoundHalfEven(value));
  }
  const auto judgementRank = RankBrackets<qint16>(s, false, [](const BracketStats& b) {
    return b.JudgementValue;
  });
  for (int k = 0; k < kBracketCount; ++k) {
    BracketStats& b = s.Brackets[k];
    b.JudgementRank = static_cast<quint8>(judgementRank[k]);
    b.TopFourFlag = b.JudgementRank <= 4 ? 1 : 0;
    b.JudgementMark = JudgementMark(b.JudgementValue, b.Popularity, s.RacePatternCode);
  }
  RankPairs(odds, s);
}

}  // namespace bv
