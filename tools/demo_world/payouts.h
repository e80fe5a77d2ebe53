#pragma once
// The payouts of a race: the winning combinations of each pool from the finishing order
// (every order a dead heat allows counts), paid from the final votes.
#include <QList>
#include <QVector>
#include <array>

#include "demo_world/pools.h"

namespace bv::demo {

struct PayoutEntry {
  Combination combination;
  qint64 yen = 0;  // paid on 100 yen
  int popularity = 0;
};

struct RacePayouts {
  std::array<QList<PayoutEntry>, kPoolCount> entries;
  // Returned stakes: horses and brackets cancelled after sales began, and brackets whose
  // same-bracket pair was.
  std::array<bool, kMaxHorses> returnedHorse{};
  std::array<bool, kBrackets> returnedBracket{};
  std::array<bool, kBrackets> returnedSameBracket{};
  bool anyHorseReturned() const;
  bool anyBracketReturned() const;
};

// The winning slots of the pool for the race's finishing order.
QList<int> winningSlots(const Race& race, Pool pool);
RacePayouts payoutsOf(const Race& race, const RaceMarket& market);

}  // namespace bv::demo
