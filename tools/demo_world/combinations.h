#pragma once
// The combinations of each bet type and their slots, in the order in which the service's
// odds and payout records list them: horse pairs 1-2, 1-3 .. 17-18; bracket pairs 1-1,
// 1-2 .. 8-8; ordered pairs 1-2, 1-3 .. 18-17; trios 1-2-3 .. 16-17-18; ordered triples
// 1-2-3, 1-2-4 .. 18-17-16. Slots count from 0.
namespace bv::demo {

inline constexpr int kMaxHorses = 18;
inline constexpr int kBrackets = 8;
inline constexpr int kPairSlots = 153;
inline constexpr int kBracketPairSlots = 36;
inline constexpr int kOrderedPairSlots = 306;
inline constexpr int kTrioSlots = 816;
inline constexpr int kTripleSlots = 4896;

// The numbers of a combination (unused members 0). Unordered combinations ascending.
struct Combination {
  int first = 0;
  int second = 0;
  int third = 0;
};

// Slots of a combination; the unordered ones accept their numbers in any order.
// -1 for numbers out of range or not distinct (a bracket pair may repeat its bracket).
int pairSlot(int a, int b);
int bracketPairSlot(int a, int b);
int orderedPairSlot(int first, int second);
int trioSlot(int a, int b, int c);
int tripleSlot(int first, int second, int third);

Combination pairAt(int slot);
Combination bracketPairAt(int slot);
Combination orderedPairAt(int slot);
Combination trioAt(int slot);
Combination tripleAt(int slot);

}  // namespace bv::demo
