// The trio/trifecta odds tables: the orders each entry is stored under and which line of
// the day is loaded.
#include <gtest/gtest.h>

#include "view_lines.h"
#include "views/trio_odds_tables.h"

using namespace bv;
using bv::test::trifectaLine;
using bv::test::trioLine;

namespace {
const QString kKey = QStringLiteral("202405260511");
}

TEST(TrioOddsTables, TrioUnderAllSixOrdersTrifectaOnce) {
  TrioOddsTables t;
  LoadTrioOddsTables(t,
                     {trioLine(kKey, {{1, 2, 3, QStringLiteral("000123"), QStringLiteral("005")},
                                      {4, 5, 6, QStringLiteral("******"), QStringLiteral("012")},
                                      {7, 8, 9, QStringLiteral("000150"), QStringLiteral("***")},
                                      {0, 1, 2, QStringLiteral("000100"), QStringLiteral("001")},
                                      {1, 2, 19, QStringLiteral("000100"), QStringLiteral("001")},
                                      {10, 11, 12, QStringLiteral("00ab00"), QStringLiteral("007")}}),
                      trifectaLine(kKey, {{3, 1, 2, QStringLiteral("0000456"), QStringLiteral("0001")}})},
                     kKey);
  const int orders[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 3, 1}, {2, 1, 3}, {3, 2, 1}, {3, 1, 2}};
  for (const auto& o : orders) {
    EXPECT_EQ(t.at(o[0], o[1], o[2], 0), QStringLiteral("12.3"));
    EXPECT_EQ(t.at(o[0], o[1], o[2], 2), QStringLiteral("005"));
  }
  EXPECT_EQ(t.at(3, 1, 2, 1), QStringLiteral("45.6"));
  EXPECT_TRUE(t.at(1, 3, 2, 1).isEmpty());
  EXPECT_TRUE(t.at(4, 5, 6, 0).isEmpty());
  EXPECT_EQ(t.at(6, 5, 4, 2), QStringLiteral("012"));
  EXPECT_EQ(t.at(9, 7, 8, 0), QStringLiteral("15"));
  EXPECT_TRUE(t.at(9, 7, 8, 2).isEmpty());
  EXPECT_TRUE(t.at(1, 2, 0, 0).isEmpty());
  // An odds field that is no number leaves the odds empty; the rank is kept.
  EXPECT_TRUE(t.at(10, 11, 12, 0).isEmpty());
  EXPECT_EQ(t.at(10, 11, 12, 2), QStringLiteral("007"));
}

TEST(TrioOddsTables, TheNewestLineOfTheRaceIsLoaded) {
  const QString older = trioLine(kKey, {{1, 2, 3, QStringLiteral("000100"), QStringLiteral("001")}});
  const QString newer = trioLine(kKey, {{1, 2, 4, QStringLiteral("000200"), QStringLiteral("001")}});
  const QString otherRace =
      trioLine(QStringLiteral("202405260512"), {{1, 2, 5, QStringLiteral("000300"), QStringLiteral("001")}});
  const QString trifectaWithKey =
      trifectaLine(kKey, {{1, 2, 6, QStringLiteral("0000400"), QStringLiteral("0001")}});
  TrioOddsTables t;
  LoadTrioOddsTables(t, {older, newer, otherRace, trifectaWithKey}, kKey);
  EXPECT_TRUE(t.at(1, 2, 3, 0).isEmpty());
  EXPECT_EQ(t.at(1, 2, 4, 0), QStringLiteral("20"));
  EXPECT_TRUE(t.at(1, 2, 5, 0).isEmpty());
  EXPECT_TRUE(t.at(1, 2, 6, 0).isEmpty());
  EXPECT_EQ(t.at(1, 2, 6, 1), QStringLiteral("40"));
  // The only line of the race as the first line of the day.
  LoadTrioOddsTables(t, {older, otherRace}, kKey);
  EXPECT_EQ(t.at(3, 2, 1, 0), QStringLiteral("10"));
  // A race without lines after one that had them: everything empty.
  LoadTrioOddsTables(t, {otherRace}, kKey);
  for (const QString& e : t.entries) ASSERT_TRUE(e.isEmpty());
}

TEST(TrioOddsTables, ShortRaceKey) {
  EXPECT_EQ(ShortRaceKeyOf(QStringLiteral("20240526"), 5, 1), QStringLiteral("202405260501"));
}
