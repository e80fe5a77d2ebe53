/*
 * Maps the combinations of each bet type to their slots and back, through lookup tables built
 * once, on first use, in record order. Pair and bracket-pair slots come from the race-data index
 * functions, ordered-pair slots from arithmetic, and trio and triple slots from three-dimensional
 * tables indexed by the horse numbers themselves.
 */
#include "demo_world/combinations.h"

#include <QString>
#include <algorithm>
#include <vector>

#include "racedata/pair_indices.h"

namespace bv::demo {

namespace {

bool inRange(int n, int max) { return n >= 1 && n <= max; }

// The combinations of the slots of every kind, and the slots of the triples.
struct Tables {
  // Nineteen per dimension lets horse numbers 1 to 18 index directly; an entry that is no
  // combination, such as one repeating a number, stays -1.
  std::vector<int> trio = std::vector<int>(19 * 19 * 19, -1);
  std::vector<int> triple = std::vector<int>(19 * 19 * 19, -1);
  std::vector<Combination> pairs;
  std::vector<Combination> bracketPairs;
  std::vector<Combination> trios;
  std::vector<Combination> triples;
  std::vector<Combination> orderedPairs;

  static int at(int a, int b, int c) { return (a * 19 + b) * 19 + c; }

  Tables() {
    for (int a = 1; a <= kMaxHorses; ++a)
      for (int b = a + 1; b <= kMaxHorses; ++b) pairs.push_back({a, b, 0});
    for (int a = 1; a <= kBrackets; ++a)
      for (int b = a; b <= kBrackets; ++b) bracketPairs.push_back({a, b, 0});
    for (int a = 1; a <= kMaxHorses; ++a)
      for (int b = a + 1; b <= kMaxHorses; ++b)
        for (int c = b + 1; c <= kMaxHorses; ++c) {
          trio[at(a, b, c)] = static_cast<int>(trios.size());
          trios.push_back({a, b, c});
        }
    for (int a = 1; a <= kMaxHorses; ++a)
      for (int b = 1; b <= kMaxHorses; ++b) {
        if (b == a) continue;
        orderedPairs.push_back({a, b, 0});
        for (int c = 1; c <= kMaxHorses; ++c) {
          if (c == a || c == b) continue;
          triple[at(a, b, c)] = static_cast<int>(triples.size());
          triples.push_back({a, b, c});
        }
      }
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

}  // namespace

int pairSlot(int a, int b) {
  if (a > b) std::swap(a, b);
  return GetHorsePairIndex(static_cast<qint16>(a), static_cast<qint16>(b)) - 1;
}

int bracketPairSlot(int a, int b) {
  if (a > b) std::swap(a, b);
  if (!inRange(a, kBrackets) || !inRange(b, kBrackets)) return -1;
  // The pair goes as two-digit text: brackets 3 and 5 as "35".
  return GetBracketPairIndex(QString::number(a * 10 + b)) - 1;
}

int orderedPairSlot(int first, int second) {
  if (!inRange(first, kMaxHorses) || !inRange(second, kMaxHorses) || first == second) return -1;
  // Each first horse owns 17 slots and the second skips the first's number: 1-2 gives 0, 18-17
  // gives 17 * 17 + 16 = 305, the last slot.
  return (first - 1) * (kMaxHorses - 1) + (second < first ? second - 1 : second - 2);
}

int trioSlot(int a, int b, int c) {
  int n[3] = {a, b, c};
  std::sort(n, n + 3);
  // After sorting, bounding the smallest and largest bounds the middle too; repeated numbers find
  // -1 in the table.
  if (!inRange(n[0], kMaxHorses) || !inRange(n[2], kMaxHorses)) return -1;
  return tables().trio[Tables::at(n[0], n[1], n[2])];
}

int tripleSlot(int first, int second, int third) {
  if (!inRange(first, kMaxHorses) || !inRange(second, kMaxHorses) || !inRange(third, kMaxHorses))
    return -1;
  return tables().triple[Tables::at(first, second, third)];
}

Combination pairAt(int slot) {
  // A slot out of range gives an all-zero Combination, as do the other lookups below.
  return slot >= 0 && slot < kPairSlots ? tables().pairs[slot] : Combination{};
}

Combination bracketPairAt(int slot) {
  return slot >= 0 && slot < kBracketPairSlots ? tables().bracketPairs[slot] : Combination{};
}

Combination orderedPairAt(int slot) {
  return slot >= 0 && slot < kOrderedPairSlots ? tables().orderedPairs[slot] : Combination{};
}

Combination trioAt(int slot) {
  return slot >= 0 && slot < kTrioSlots ? tables().trios[slot] : Combination{};
}

Combination tripleAt(int slot) {
  return slot >= 0 && slot < kTripleSlots ? tables().triples[slot] : Combination{};
}

}  // namespace bv::demo
