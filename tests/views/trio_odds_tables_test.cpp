// The trio/trifecta odds tables: the orders each entry is stored under and which line of
// the day is loaded.
#include <gtest/gtest.h>

#include "view_lines.h"
#include "racedata/trio_odds_tables.h"
#include "views/race_keys.h"

using namespace bv;
using bv::test::trifectaLine;
using bv::test::trioLine;

namespace {
// The race key is the day digits, the venue as two digits and the race as two digits, as the
// ShortRaceKey test below builds it.
const QString kKey = QStringLiteral("202405260511");
}

TEST(TrioOddsTables, TrioUnderAllSixOrdersTrifectaOnce) {
  TrioOddsTables t;
  // Six-digit odds carry one decimal, so "000123" reads as 12.3. Asterisks leave a field empty.
  // Horse 0 or horse 19 leaves the entry unstored. The trifecta "0000456" reads as 45.6.
  t.fillFromDayLines(
                     {trioLine(kKey, {{1, 2, 3, QStringLiteral("000123"), QStringLiteral("005")},
                                      {4, 5, 6, QStringLiteral("******"), QStringLiteral("012")},
                                      {7, 8, 9, QStringLiteral("000150"), QStringLiteral("***")},
                                      {0, 1, 2, QStringLiteral("000100"), QStringLiteral("001")},
                                      {1, 2, 19, QStringLiteral("000100"), QStringLiteral("001")},
                                      {10, 11, 12, QStringLiteral("00ab00"), QStringLiteral("007")}}),
                      trifectaLine(kKey, {{3, 1, 2, QStringLiteral("0000456"), QStringLiteral("0001")}})},
                     kKey);
  // All six orders of the horses 1, 2 and 3, each of which must return the same trio entry.
  const int orders[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 3, 1}, {2, 1, 3}, {3, 2, 1}, {3, 1, 2}};
  for (const auto& o : orders) {
    EXPECT_EQ(t.cell(o[0], o[1], o[2], TrioOddsTables::TrioOdds), QStringLiteral("12.3"));
    EXPECT_EQ(t.cell(o[0], o[1], o[2], TrioOddsTables::TrioRank), QStringLiteral("005"));
  }
  EXPECT_EQ(t.cell(3, 1, 2, TrioOddsTables::TrifectaOdds), QStringLiteral("45.6"));
  // A trifecta entry is stored only under its own finishing order, so 1-3-2 stays empty.
  EXPECT_TRUE(t.cell(1, 3, 2, TrioOddsTables::TrifectaOdds).isEmpty());
  EXPECT_TRUE(t.cell(4, 5, 6, TrioOddsTables::TrioOdds).isEmpty());
  EXPECT_EQ(t.cell(6, 5, 4, TrioOddsTables::TrioRank), QStringLiteral("012"));
  // "000150" is 15.0, shown without the ".0".
  EXPECT_EQ(t.cell(9, 7, 8, TrioOddsTables::TrioOdds), QStringLiteral("15"));
  EXPECT_TRUE(t.cell(9, 7, 8, TrioOddsTables::TrioRank).isEmpty());
  // The entry with horse 0 was dropped, so no order of it holds anything.
  EXPECT_TRUE(t.cell(1, 2, 0, TrioOddsTables::TrioOdds).isEmpty());
  // An odds field that is no number leaves the odds empty; the rank is kept.
  EXPECT_TRUE(t.cell(10, 11, 12, TrioOddsTables::TrioOdds).isEmpty());
  EXPECT_EQ(t.cell(10, 11, 12, TrioOddsTables::TrioRank), QStringLiteral("007"));
}

TEST(TrioOddsTables, TheNewestLineOfTheRaceIsLoaded) {
  const QString older = trioLine(kKey, {{1, 2, 3, QStringLiteral("000100"), QStringLiteral("001")}});
  const QString newer = trioLine(kKey, {{1, 2, 4, QStringLiteral("000200"), QStringLiteral("001")}});
  const QString otherRace =
      trioLine(QStringLiteral("202405260512"), {{1, 2, 5, QStringLiteral("000300"), QStringLiteral("001")}});
  const QString trifectaWithKey =
      trifectaLine(kKey, {{1, 2, 6, QStringLiteral("0000400"), QStringLiteral("0001")}});
  TrioOddsTables t;
  t.fillFromDayLines({older, newer, otherRace, trifectaWithKey}, kKey);
  // Only the last trio line with the race key is loaded, so the older line's 1-2-3 is gone. The
  // other race's 1-2-5 is not loaded either.
  EXPECT_TRUE(t.cell(1, 2, 3, TrioOddsTables::TrioOdds).isEmpty());
  EXPECT_EQ(t.cell(1, 2, 4, TrioOddsTables::TrioOdds), QStringLiteral("20"));
  EXPECT_TRUE(t.cell(1, 2, 5, TrioOddsTables::TrioOdds).isEmpty());
  // The trifecta line fills only the trifecta odds, never the trio odds.
  EXPECT_TRUE(t.cell(1, 2, 6, TrioOddsTables::TrioOdds).isEmpty());
  EXPECT_EQ(t.cell(1, 2, 6, TrioOddsTables::TrifectaOdds), QStringLiteral("40"));
  // The only line of the race as the first line of the day.
  t.fillFromDayLines({older, otherRace}, kKey);
  EXPECT_EQ(t.cell(3, 2, 1, TrioOddsTables::TrioOdds), QStringLiteral("10"));
  // A race without lines after one that had them: everything empty.
  t.fillFromDayLines({otherRace}, kKey);
  for (int a = 0; a <= 18; ++a)
    for (int b = 0; b <= 18; ++b)
      for (int c = 0; c <= 18; ++c)
        for (auto kind : {TrioOddsTables::TrioOdds, TrioOddsTables::TrifectaOdds, TrioOddsTables::TrioRank})
          ASSERT_TRUE(t.cell(a, b, c, kind).isEmpty());
}

TEST(TrioOddsTables, ShortRaceKey) {
  EXPECT_EQ(ShortRaceKeyOf(QStringLiteral("20240526"), 5, 1), QStringLiteral("202405260501"));
}
