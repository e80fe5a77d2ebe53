/*
 * Tests TrioOddsTables, which fillFromDayLines fills from a day's "3H" (trio) and "3T" (trifecta)
 * lines carrying the given race key. Cells are indexed by three horse numbers and a column. A trio
 * entry fills all six orders of its horses, while a trifecta entry fills only the order written.
 * Entries with unusable horses or odds are skipped whole. TrioOddsText turns odds digits, counted
 * in tenths, into their shortest text.
 */
#include <gtest/gtest.h>

#include "racedata/trio_odds_tables.h"

using namespace bv;

namespace {

const QString kShortKey = QStringLiteral("202405260511");

// A "3H" line: entries of 15 characters (horses 2+2+2, odds 6, rank 3).
QString trioLine(const QStringList& entries) {
  return QStringLiteral("3H,") + kShortKey + QLatin1Char(',') + entries.join(QString());
}
// Trifecta entries are 17 characters: horses 2+2+2, odds 7 and rank 4, so "03071200123450042"
// gives odds 1234.5 and rank 0042.
QString trifectaLine(const QStringList& entries) {
  return QStringLiteral("3T,") + kShortKey + QLatin1Char(',') + entries.join(QString());
}

}  // namespace

TEST(TrioOddsTables, TrioFillsSixOrdersTrifectaOne) {
  TrioOddsTables t;
  t.fillFromDayLines({trioLine({QStringLiteral("030712001234005")}),
                      trifectaLine({QStringLiteral("03071200123450042")})},
                     kShortKey);
  const int orders[6][3] = {{3, 7, 12}, {3, 12, 7}, {7, 12, 3}, {7, 3, 12}, {12, 7, 3}, {12, 3, 7}};
  for (const auto& o : orders) {
    EXPECT_EQ(t.cell(o[0], o[1], o[2], TrioOddsTables::TrioOdds), QStringLiteral("123.4"));
    EXPECT_EQ(t.cell(o[0], o[1], o[2], TrioOddsTables::TrioRank), QStringLiteral("005"));
  }
  EXPECT_EQ(t.cell(3, 7, 12, TrioOddsTables::TrifectaOdds), QStringLiteral("1234.5"));
  EXPECT_EQ(t.cell(3, 7, 12, TrioOddsTables::TrifectaRank), QStringLiteral("0042"));
  // The trifecta cell holds only the order written, so 7-3-12 stays empty.
  EXPECT_EQ(t.cell(7, 3, 12, TrioOddsTables::TrifectaOdds), QString());
}

TEST(TrioOddsTables, NewestLineWinsAndUnusableEntriesArePassedOver) {
  TrioOddsTables t;
  t.setCell(1, 2, 3, TrioOddsTables::TrioOdds, QStringLiteral("old"));
  t.fillFromDayLines(
      {trioLine({QStringLiteral("010203000500001")}),  // line 0: the newest of the race
       QStringLiteral("3H,202405260512,010203009900001"),  // another race
       QStringLiteral("SE,0511,")},
      kShortKey);
  // The value set before is overwritten, while the line with another race key and the SE line add
  // nothing to this race.
  EXPECT_EQ(t.cell(1, 2, 3, TrioOddsTables::TrioOdds), QStringLiteral("50"));
  EXPECT_EQ(t.cell(1, 2, 3, TrioOddsTables::TrifectaOdds), QString());  // no "3T" line

  t.fillFromDayLines(
      {trioLine({QStringLiteral("010203000500001")}),
       trioLine({QStringLiteral("010203000700002"), QStringLiteral("      000800003"),
                 QStringLiteral("000203000900004"), QStringLiteral("011920001000005"),
                 QStringLiteral("0405XX001100006"), QStringLiteral("040506******   "),
                 QStringLiteral("070809      ***")})},
      kShortKey);
  // With two lines for the race, the cells come from the later one in the list: 70, not 50.
  EXPECT_EQ(t.cell(1, 2, 3, TrioOddsTables::TrioOdds), QStringLiteral("70"));
  EXPECT_EQ(t.cell(1, 2, 3, TrioOddsTables::TrioRank), QStringLiteral("002"));
  // The skipped entries have blank horses, horse 0, horse 19 or 20, letters, asterisk odds or
  // blank odds; rank is dropped with the odds.
  EXPECT_EQ(t.cell(0, 2, 3, TrioOddsTables::TrioOdds), QString());
  EXPECT_EQ(t.cell(1, 18, 18, TrioOddsTables::TrioOdds), QString());  // horse 19 or 20 passed over
  EXPECT_EQ(t.cell(4, 5, 6, TrioOddsTables::TrioOdds), QString());
  EXPECT_EQ(t.cell(4, 5, 6, TrioOddsTables::TrioRank), QString());
  EXPECT_EQ(t.cell(7, 8, 9, TrioOddsTables::TrioOdds), QString());
}

TEST(TrioOddsTables, OddsTextIsTheShortestFormOfTheTenth) {
  const std::pair<const char*, const char*> cases[] = {
      {"001234", "123.4"}, {"000050", "5"}, {"000001", "0.1"}, {"999999", "99999.9"},
      {"0001000", "100"}};
  // 000050 is 5.0 tenths-wise and is written 5, with no trailing .0; the seven-digit 0001000 is
  // read the same way, giving 100.
  for (const auto& [digits, text] : cases)
    EXPECT_EQ(TrioOddsText(QString::fromLatin1(digits)), QString::fromLatin1(text)) << digits;
}
