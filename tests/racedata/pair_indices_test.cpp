/*
 * Checks two numberings of unordered pairs, both counted row by row with 0 for anything else.
 * Bracket pairs are written as two digits a then b with 1 ≤ a ≤ b ≤ 8 and numbered 1 to 36; horse
 * pairs have a < b within 1 to 18 and are numbered 1 to 153.
 */
#include <gtest/gtest.h>

#include "racedata/pair_indices.h"

using namespace bv;

TEST(PairIndices, BracketPairsOfTheCanonicalOrder) {
  const struct {
    const char* text;
    qint16 index;
  } cases[] = {
      {"11", 1}, {"12", 2}, {"18", 8}, {"22", 9}, {"78", 35}, {"88", 36},
      // Not a pair: wrong length, not digits, outside 1 to 8, first above second.
      {"1", 0}, {"123", 0}, {"ab", 0}, {"", 0}, {" 1", 0}, {"1 ", 0}, {"-1", 0}, {"1.", 0},
      {"09", 0}, {"19", 0}, {"21", 0}, {"00", 0}, {"１１", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(GetBracketPairIndex(QString::fromUtf8(c.text)), c.index) << c.text;
}

TEST(PairIndices, BracketPairsNumberedOneToThirtySixInOrder) {
  // Row a=1 holds 11 to 18 as 1 to 8, so 22 is 9 and 88 is 36.
  qint16 expected = 1;
  for (int a = 1; a <= 8; ++a)
    for (int b = a; b <= 8; ++b)
      EXPECT_EQ(GetBracketPairIndex(QString::number(a * 10 + b)), expected++) << a << "-" << b;
}

TEST(PairIndices, HorsePairsNumberedOneTo153InOrder) {
  EXPECT_EQ(GetHorsePairIndex(1, 2), 1);
  // Row one holds 17 pairs, so (1, 18) is 17 and (2, 3) is 18.
  EXPECT_EQ(GetHorsePairIndex(1, 18), 17);
  EXPECT_EQ(GetHorsePairIndex(2, 3), 18);
  EXPECT_EQ(GetHorsePairIndex(16, 18), 152);
  EXPECT_EQ(GetHorsePairIndex(17, 18), 153);
  qint16 expected = 1;
  for (qint16 a = 1; a <= 17; ++a)
    for (qint16 b = a + 1; b <= 18; ++b) EXPECT_EQ(GetHorsePairIndex(a, b), expected++) << a << "-" << b;
}

TEST(PairIndices, HorsePairOutsideTheFieldIsNoIndex) {
  const qint16 cases[][2] = {{0, 1}, {2, 2}, {3, 2}, {17, 19}, {-1, 5}};
  for (const auto& c : cases) EXPECT_EQ(GetHorsePairIndex(c[0], c[1]), 0) << c[0] << "-" << c[1];
}
