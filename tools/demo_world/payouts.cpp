/*
 * Settles a finished race. finishingOrders gives the result's order and, after a dead heat, a
 * second order with the tied pair swapped. slotsOfOrder turns each order into the slots it wins in
 * one pool, and winningSlots merges those without repeats. payoutsOf prices every winning slot
 * from the book of the final announcement and flags the stakes returned for scratched horses and
 * emptied brackets.
 */
#include "demo_world/payouts.h"

#include <algorithm>

namespace bv::demo {

namespace {

// The finishing orders the result allows: one, or two when two horses finished level.
QList<QList<int>> finishingOrders(const RaceResult& result) {
  QList<QList<int>> orders = {result.order};
  // deadHeat d ties the horses at indices d - 1 and d. For example, order {5, 2, 7} with deadHeat
  // 2 adds {5, 7, 2}, while 0 or a value past the order's end leaves one order.
  if (result.deadHeat > 0 && result.deadHeat < result.order.size()) {
    QList<int> swapped = result.order;
    swapped.swapItemsAt(result.deadHeat - 1, result.deadHeat);
    orders.append(swapped);
  }
  return orders;
}

// Horse numbers are 1-based. Place and Wide read three places, so the order needs at least three
// horses.
QList<int> slotsOfOrder(const Race& race, Pool pool, const QList<int>& o) {
  const auto bracket = [&](int horse) { return race.runners[horse - 1].bracket; };
  switch (pool) {
    case Pool::Win:
      return {o[0] - 1};
    case Pool::Place:
      return {o[0] - 1, o[1] - 1, o[2] - 1};
    case Pool::BracketQuinella:
      return {bracketPairSlot(bracket(o[0]), bracket(o[1]))};
    case Pool::Quinella:
      return {pairSlot(o[0], o[1])};
    case Pool::Wide:
      return {pairSlot(o[0], o[1]), pairSlot(o[0], o[2]), pairSlot(o[1], o[2])};
    case Pool::Exacta:
      return {orderedPairSlot(o[0], o[1])};
    case Pool::Trio:
      return {trioSlot(o[0], o[1], o[2])};
    case Pool::Trifecta:
      return {tripleSlot(o[0], o[1], o[2])};
  }
  // Reached only for a value outside the Pool enum.
  return {};
}

}  // namespace

bool RacePayouts::anyHorseReturned() const {
  return std::any_of(returnedHorse.begin(), returnedHorse.end(), [](bool b) { return b; });
}

bool RacePayouts::anyBracketReturned() const {
  const auto set = [](bool b) { return b; };
  return std::any_of(returnedBracket.begin(), returnedBracket.end(), set) ||
         std::any_of(returnedSameBracket.begin(), returnedSameBracket.end(), set);
}

// Under a dead heat both orders count, so a tie for first wins two exacta slots. A slot that both
// orders give, as every place slot is, is kept once.
QList<int> winningSlots(const Race& race, Pool pool) {
  QList<int> won;
  for (const QList<int>& order : finishingOrders(race.result))
    for (int slot : slotsOfOrder(race, pool, order))
      if (!won.contains(slot)) won.append(slot);
  std::sort(won.begin(), won.end());
  return won;
}

RacePayouts payoutsOf(const Race& race, const RaceMarket& market) {
  RacePayouts p;
  const int last = market.steps() - 1;
  for (int i = 0; i < kPoolCount; ++i) {
    const Pool pool = static_cast<Pool>(i);
    if (pool == Pool::BracketQuinella && !race.sellsBracketQuinella()) continue;
    const PoolBook book = market.book(last, pool);
    const QList<int> won = winningSlots(race, pool);
    // All winning slots' votes are summed first, because payout takes every winning stake out of
    // the pool before sharing the rest.
    qint64 winningVotes = 0;
    for (int slot : won) winningVotes += book.votes[slot];
    for (int slot : won)
      p.entries[i].append({combinationAt(pool, slot),
                           book.payout(slot, static_cast<int>(won.size()), winningVotes),
                           book.ranks[slot]});
  }
  for (const Runner& r : race.runners)
    if (r.scratch == Scratch::AfterSales) p.returnedHorse[r.number - 1] = true;
  if (race.sellsBracketQuinella()) {
    // A bracket that had horses on sale and has no starter left is returned; so is its
    // same-bracket pair when fewer than two of its horses start.
    std::array<int, kBrackets> onSale{}, starting{};
    for (const Runner& r : race.runners) {
      onSale[r.bracket - 1] += r.scratch != Scratch::BeforeSales ? 1 : 0;
      starting[r.bracket - 1] += r.runs() ? 1 : 0;
    }
    for (int b = 0; b < kBrackets; ++b) {
      // For example, a bracket with three horses on sale and one starting keeps its own slot, but
      // its same-bracket pair is returned.
      p.returnedBracket[b] = onSale[b] > 0 && starting[b] == 0;
      p.returnedSameBracket[b] = onSale[b] >= 2 && starting[b] < 2;
    }
  }
  return p;
}

}  // namespace bv::demo
