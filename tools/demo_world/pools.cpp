/*
 * Builds each pool's book at one announcement and prices it. statesAt decides which slots are on
 * sale, chances turns the horses' weights into market chances, and shares spreads those over the
 * live slots with Harville orders and the bettors' taste. votesAt scales the pool's final size by
 * the share sold so far and ranks the slots, and book adds the votes refunded on slots that an
 * after-sales scratch cancelled. Odds and payouts then come from the book in whole-number
 * arithmetic: thousandths for the takeout, tenths for odds. RaceMarket keeps a reference to its
 * race, so the race must outlive it.
 */
#include "demo_world/pools.h"

#include <algorithm>
#include <cmath>

namespace bv::demo {

namespace {

// One nine per odds digit: a four-digit field gives 9999 tenths.
qint64 largestOdds(Pool pool) {
  qint64 v = 0;
  for (int i = 0; i < oddsDigits(pool); ++i) v = v * 10 + 9;
  return v;
}

// The state of a slot whose horses are given: absent when one is not on the card,
// cancelled when one is out of the betting, live otherwise.
SlotState horsesState(const Race& race, const Combination& c, int minute) {
  // Unused members (0) are skipped, and a number above the field makes the slot Absent at once. A
  // before-sales scratch always wins over an after-sales one, and an after-sales scratch only
  // counts from its minute on.
  SlotState state = SlotState::Live;
  for (int n : {c.first, c.second, c.third}) {
    if (n == 0) continue;
    if (n > race.registered()) return SlotState::Absent;
    const Runner& r = race.runners[n - 1];
    if (r.scratch == Scratch::BeforeSales) state = SlotState::CancelledBeforeSales;
    if (r.scratch == Scratch::AfterSales && minute >= r.scratchMinute && state == SlotState::Live)
      state = SlotState::CancelledAfterSales;
  }
  return state;
}

SlotState bracketState(const Race& race, const Combination& c, int minute) {
  if (!race.sellsBracketQuinella()) return SlotState::Absent;
  int onCard[2] = {0, 0}, beforeSales[2] = {0, 0}, inBetting[2] = {0, 0};
  const int brackets[2] = {c.first, c.second};
  for (const Runner& r : race.runners)
    for (int k = 0; k < 2; ++k) {
      if (r.bracket != brackets[k]) continue;
      ++onCard[k];
      beforeSales[k] += r.scratch != Scratch::BeforeSales ? 1 : 0;
      inBetting[k] += r.inBettingAt(minute) ? 1 : 0;
    }
  // A same-bracket pair needs two horses in its one bracket; a two-bracket pair needs one in each,
  // so the smaller count decides. For example, bracket 3 holding horses 5 and 6, with horse 6
  // scratched after sales at minute m, makes the 3-3 pair CancelledAfterSales from m on.
  const int need = c.first == c.second ? 2 : 1;
  const int cardCount = c.first == c.second ? onCard[0] : qMin(onCard[0], onCard[1]);
  const int saleCount = c.first == c.second ? beforeSales[0] : qMin(beforeSales[0], beforeSales[1]);
  const int nowCount = c.first == c.second ? inBetting[0] : qMin(inBetting[0], inBetting[1]);
  if (cardCount < need) return SlotState::Absent;
  if (saleCount < need) return SlotState::CancelledBeforeSales;
  if (nowCount < need) return SlotState::CancelledAfterSales;
  return SlotState::Live;
}

// Chances of finishing orders from the horses' chances of winning (Harville).
double exactaChance(const QVector<double>& q, int a, int b) {
  // Chance that a wins and b is second: with q = 0.5 and 0.2 it is 0.5 · 0.2 / 0.5 = 0.2.
  return q[a - 1] * q[b - 1] / (1 - q[a - 1]);
}
double tripleChance(const QVector<double>& q, int a, int b, int c) {
  return exactaChance(q, a, b) * q[c - 1] / (1 - q[a - 1] - q[b - 1]);
}
// A trio wins in any order, so it sums all six orders of the three horses.
double trioChance(const QVector<double>& q, int a, int b, int c) {
  return tripleChance(q, a, b, c) + tripleChance(q, a, c, b) + tripleChance(q, b, a, c) +
         tripleChance(q, b, c, a) + tripleChance(q, c, a, b) + tripleChance(q, c, b, a);
}

struct PoolTraits {
  int slotCount;
  int takeoutPermille;
  int oddsDigits;
};

// Win, place, bracket quinella, quinella, wide, exacta, trio, trifecta.
constexpr PoolTraits kTraits[kPoolCount] = {
    {kMaxHorses, 200, 4}, {kMaxHorses, 200, 4},   {kBracketPairSlots, 225, 5},
    {kPairSlots, 225, 6}, {kPairSlots, 225, 5},   {kOrderedPairSlots, 250, 6},
    {kTrioSlots, 250, 6}, {kTripleSlots, 275, 7},
};

// Indexes by the enum's value, so kTraits must keep the enum's order.
const PoolTraits& traits(Pool pool) { return kTraits[static_cast<int>(pool)]; }

}  // namespace

int slotCount(Pool pool) { return traits(pool).slotCount; }
int takeoutPermille(Pool pool) { return traits(pool).takeoutPermille; }
int oddsDigits(Pool pool) { return traits(pool).oddsDigits; }

Combination combinationAt(Pool pool, int slot) {
  switch (pool) {
    case Pool::Win:
    case Pool::Place:
      return {slot + 1, 0, 0};
    case Pool::BracketQuinella:
      return bracketPairAt(slot);
    case Pool::Quinella:
    case Pool::Wide:
      return pairAt(slot);
    case Pool::Exacta:
      return orderedPairAt(slot);
    case Pool::Trio:
      return trioAt(slot);
    case Pool::Trifecta:
      return tripleAt(slot);
  }
  return {};
}

// The pool less its takeout over the slot's votes. For example, live 10000, win takeout 200 and
// 2000 votes give 8,000,000 · 10 / 2,000,000 = 40, which is 4.0. Truncation cuts the result down
// to tenths, and it is then clamped to at least 1.0.
qint64 PoolBook::oddsTenths(int slot) const {
  const qint64 v = votes[slot];
  if (v <= 0) return 0;
  const qint64 net = live * (1000 - takeoutPermille(pool));
  return std::clamp<qint64>(net * 10 / (v * 1000), 10, largestOdds(pool));
}

qint64 PoolBook::placeOdds(int slot, bool lower) const {
  const qint64 v = votes[slot];
  if (v <= 0) return 0;
  QVector<qint64> others;
  for (int s = 0; s < votes.size(); ++s)
    if (s != slot && states[s] == SlotState::Live) others.append(votes[s]);
  // Ascending, so lower takes the two largest other votes from the end and upper the two smallest
  // from the front. Fewer than two other live slots add only what there is.
  std::sort(others.begin(), others.end());
  qint64 placed = v;
  for (int k = 0; k < 2 && k < others.size(); ++k)
    placed += lower ? others[others.size() - 1 - k] : others[k];
  const qint64 profit = live * (1000 - takeoutPermille(pool)) - 1000 * placed;
  // The profit is split over three placing horses. For example, live 10000, v = 1000 and others
  // 3000 and 2000 give placed 6000, profit 2,000,000 and 10 + 20,000,000 / 3,000,000 = 16, which
  // is 1.6. A non-positive profit gives 1.0.
  const qint64 tenths = profit <= 0 ? 10 : 10 + profit * 10 / (3 * v * 1000);
  return std::min(tenths, largestOdds(pool));
}

qint64 PoolBook::placeLower(int slot) const { return placeOdds(slot, true); }
qint64 PoolBook::placeUpper(int slot) const { return placeOdds(slot, false); }

qint64 PoolBook::payout(int slot, int winners, qint64 winningVotes) const {
  const qint64 v = votes[slot];
  const qint64 profit = live * (1000 - takeoutPermille(pool)) - 1000 * winningVotes;
  if (v <= 0 || winners <= 0 || profit <= 0) return 100;
  // With live 10000, v = winningVotes = 2000 and one winner, profit is 6,000,000. The inner
  // division gives 30 tens, so the payout is 100 + 300 = 400 yen, matching odds 4.0. Splitting by
  // winners shares a dead heat's pool.
  return 100 + 10 * (profit * 10 / (qint64(winners) * v * 1000));
}

double RaceMarket::progress(int step) const {
  // For example, halfway from sales opening to post time gives 0.5. The last announcement falls at
  // post time and so gives 1.
  return std::clamp(double(minuteOf(step) - kSalesOpen) / double(race_.postMinute - kSalesOpen),
                    0.0, 1.0);
}

QVector<double> RaceMarket::chances(int step) const {
  const int minute = minuteOf(step);
  // The drift weighs 0.45 when sales open and nothing at post time, so the final chances rest on
  // weight and marketError alone.
  const double mood = 0.45 * (1 - progress(step));
  QVector<double> q(race_.registered(), 0.0);
  double total = 0;
  for (const Runner& r : race_.runners) {
    // Horses out of the betting keep 0 and are left out of the total, so the live chances sum to
    // 1.
    if (!r.inBettingAt(minute)) continue;
    const int i = r.number - 1;
    q[i] = race_.weight[i] * std::exp(race_.marketError[i] + mood * race_.drift[step][i]);
    total += q[i];
  }
  for (double& v : q) v /= total;
  return q;
}

// Announcements rise, so the last match is the latest one; a minute before the first gives -1.
int RaceMarket::lastStepAtOrBefore(int minute) const {
  int step = -1;
  for (int s = 0; s < steps(); ++s)
    if (minuteOf(s) <= minute) step = s;
  return step;
}

QVector<SlotState> RaceMarket::statesAt(Pool pool, int minute) const {
  QVector<SlotState> states(slotCount(pool));
  for (int s = 0; s < states.size(); ++s) {
    const Combination c = combinationAt(pool, s);
    states[s] = pool == Pool::BracketQuinella ? bracketState(race_, c, minute)
                                              : horsesState(race_, c, minute);
  }
  return states;
}

// Bracket pairs gather several horse pairs, so their chances are filled before the loop and the
// switch leaves them. Each live chance is then weighted by comboTaste and normalised; slots that
// are not live keep share 0.
QVector<double> RaceMarket::shares(Pool pool, const QVector<double>& q,
                                   const QVector<SlotState>& states) const {
  QVector<double> chance(states.size(), 0.0);
  if (pool == Pool::BracketQuinella) {
    // A bracket pair's chance is that of the horse pairs it holds.
    for (const Runner& a : race_.runners)
      for (const Runner& b : race_.runners)
        if (a.number < b.number && q[a.number - 1] > 0 && q[b.number - 1] > 0)
          chance[bracketPairSlot(a.bracket, b.bracket)] +=
              exactaChance(q, a.number, b.number) + exactaChance(q, b.number, a.number);
  }
  QVector<double> share(states.size(), 0.0);
  double total = 0;
  for (int s = 0; s < share.size(); ++s) {
    if (states[s] != SlotState::Live) continue;
    const Combination c = combinationAt(pool, s);
    switch (pool) {
      case Pool::Win:
        chance[s] = q[c.first - 1];
        break;
      case Pool::Place:
        // The power flattens the favourites: 0.5 and 0.05 (ten to one) become about 0.66 and 0.17
        // (about four to one).
        chance[s] = std::pow(q[c.first - 1], 0.6);
        break;
      case Pool::BracketQuinella:
        break;
      case Pool::Quinella:
        chance[s] = exactaChance(q, c.first, c.second) + exactaChance(q, c.second, c.first);
        break;
      case Pool::Wide:
        // Both horses in the top three: a trio with every other horse still in the betting.
        for (int k = 1; k <= race_.registered(); ++k)
          if (k != c.first && k != c.second && q[k - 1] > 0)
            chance[s] += trioChance(q, c.first, c.second, k);
        break;
      case Pool::Exacta:
        chance[s] = exactaChance(q, c.first, c.second);
        break;
      case Pool::Trio:
        chance[s] = trioChance(q, c.first, c.second, c.third);
        break;
      case Pool::Trifecta:
        chance[s] = tripleChance(q, c.first, c.second, c.third);
        break;
    }
    share[s] = chance[s] * race_.comboTaste[static_cast<int>(pool)][s];
    total += share[s];
  }
  if (total > 0)
    for (double& v : share) v /= total;
  return share;
}

PoolBook RaceMarket::votesAt(int step, Pool pool) const {
  PoolBook b;
  b.pool = pool;
  const int minute = minuteOf(step);
  b.states = statesAt(pool, minute);
  const QVector<double> share = shares(pool, chances(step), b.states);
  // The share of the final pool sold by the announcement: a little from the start, most of
  // it in the last minutes.
  const double x = progress(step);
  // The cube keeps early sales small: halfway gives 0.02 + 0.98 · 0.125 ≈ 0.14. The final step
  // takes the whole pool.
  const double sold = isFinal(step) ? 1.0 : 0.02 + 0.98 * x * x * x;
  const double soldVotes = race_.finalPools[static_cast<int>(pool)] * sold;
  b.votes.fill(0, share.size());
  for (int s = 0; s < share.size(); ++s) {
    if (b.states[s] != SlotState::Live) continue;
    b.votes[s] = std::llround(soldVotes * share[s]);
    // At the final step every live slot holds at least one vote.
    if (isFinal(step)) b.votes[s] = std::max<qint64>(b.votes[s], 1);
    b.live += b.votes[s];
    ++b.liveSlots;
  }
  // Popularity: the most backed slot first; equal votes share a place; slots nobody has
  // bet take the number of slots on sale.
  QVector<qint64> sorted;
  for (int s = 0; s < share.size(); ++s)
    if (b.states[s] == SlotState::Live) sorted.append(b.votes[s]);
  std::sort(sorted.begin(), sorted.end(), std::greater<qint64>());
  b.ranks.fill(0, share.size());
  for (int s = 0; s < share.size(); ++s) {
    if (b.states[s] != SlotState::Live) continue;
    if (b.votes[s] == 0) {
      b.ranks[s] = b.liveSlots;
      continue;
    }
    const auto first =
        std::lower_bound(sorted.begin(), sorted.end(), b.votes[s], std::greater<qint64>());
    // lower_bound on the descending list finds the first equal value, so ties share the better
    // rank: votes 50, 30, 30, 10 give ranks 1, 2, 2, 4.
    b.ranks[s] = static_cast<int>(first - sorted.begin()) + 1;
  }
  return b;
}

PoolBook RaceMarket::book(int step, Pool pool) const {
  PoolBook b = votesAt(step, pool);
  // Votes returned on the slots that a scratch after sales cancelled: the votes they held
  // at the last announcement before the scratch.
  QVector<bool> returned(b.states.size(), false);
  for (const Runner& r : race_.runners) {
    // Only scratches that have happened by this announcement refund anything.
    if (r.scratch != Scratch::AfterSales || r.scratchMinute > minuteOf(step)) continue;
    // The votes held just before the scratch minute are what was staked on the cancelled slots.
    const int before = lastStepAtOrBefore(r.scratchMinute - 1);
    if (before < 0) continue;
    const PoolBook held = votesAt(before, pool);
    const QVector<SlotState> then = statesAt(pool, r.scratchMinute);
    for (int s = 0; s < then.size(); ++s) {
      // returned stops a slot cancelled by two scratched horses, such as their own quinella pair,
      // from being refunded twice. The slot must have been live before the scratch and cancelled
      // by it.
      if (returned[s] || held.states[s] != SlotState::Live ||
          then[s] != SlotState::CancelledAfterSales)
        continue;
      returned[s] = true;
      b.refunded += held.votes[s];
    }
  }
  return b;
}

}  // namespace bv::demo
