// The purchase tab's tally: hits against the day's payout lines, totals and rate, and the
// amount edit's checks.
#include <gtest/gtest.h>

#include "views/trio_bet_tally.h"

using namespace bv;

namespace {

// An "HR" line of the venue and race with the given trio and trifecta pairs.
QString hrLine(const QString& venue, int race, const QStringList& trio, const QStringList& trifecta) {
  // Builds an "HR" line whose key is the fixed day digits, the venue, "0312" and the race as two
  // digits (venue "05", race 11 ends the key in "05031211"). The blank payout groups come first
  // and the trio and trifecta groups last. Each group is two pairs of combination and nine-digit
  // payout.
  QString s = QStringLiteral("HR,20240526%1%2%3,").arg(venue, QStringLiteral("0312")).arg(race, 2, 10, QLatin1Char('0'));
  const QString blank9(9, QLatin1Char(' '));
  for (int i = 0; i < 6; ++i) s += QStringLiteral("  ,") + blank9 + QLatin1Char(',');
  for (int i = 0; i < 2; ++i) s += QStringLiteral(" - ,") + blank9 + QLatin1Char(',');
  for (int i = 0; i < 6; ++i) s += QStringLiteral("  -  ,") + blank9 + QLatin1Char(',');
  // Even items of the list are combinations and odd items are payouts. A missing item becomes "  -
  // -  " or nine blanks, so a two-item list fills only the first pair.
  for (int i = 0; i < 2; ++i) s += trio.value(2 * i, QStringLiteral("  -  -  ")) + QLatin1Char(',') + trio.value(2 * i + 1, blank9) + QLatin1Char(',');
  for (int i = 0; i < 2; ++i) s += trifecta.value(2 * i, QStringLiteral("  -  -  ")) + QLatin1Char(',') + trifecta.value(2 * i + 1, blank9) + QLatin1Char(',');
  return s;
}

// Wraps the given entries in a purchase list, so each test can state its bought bets inline.
TrioPurchaseList boughtOf(const QList<TrioPurchaseEntry>& entries) {
  TrioPurchaseList l;
  l.entries = entries;
  return l;
}

}  // namespace

TEST(TrioBetTally, TrioHitTrifectaMissAndSecondPair) {
  const QStringList day = {
      hrLine(QStringLiteral("05"), 11, {QStringLiteral("03-05-12"), QStringLiteral("000000450"),
                                        QStringLiteral("01-02-03"), QStringLiteral("000001000")},
             {QStringLiteral("03-05-12"), QStringLiteral("000009990")}),
      // A second line of the same race does not count.
      hrLine(QStringLiteral("05"), 11, {QStringLiteral("05-06-07"), QStringLiteral("000000100")}, {})};
  // Only the first "HR" line of a race makes an entry, so the 05-06-07 line of the same race is
  // not in the table.
  const QList<TrioPayoutEntry> table = BuildTrioPayoutTable(day);
  ASSERT_EQ(table.size(), 1);
  EXPECT_EQ(table[0].label, QStringLiteral("東京11"));

  // A trio bet ("1") matches in any horse order, so 05-12-03 hits the paid 03-05-12. The payout is
  // 450 per 100 yen, giving 450 on a 100 stake, a balance of 350 and a rate of 450/100 = 450.0％.
  const TrioPurchaseTab one = TallyTrioPurchaseTab(
      TrioPendingBets{},
      boughtOf({{QStringLiteral("1"), QStringLiteral("05-12-03"), QStringLiteral("4.5"), QStringLiteral("100"),
                 QStringLiteral("東京11R 0012")}}),
      table);
  ASSERT_EQ(one.bought.size(), 1);
  EXPECT_TRUE(one.bought[0].hit);
  EXPECT_EQ(one.bought[0].payout, QStringLiteral("450"));
  EXPECT_EQ(one.bought[0].kindName, QStringLiteral("３連複"));
  EXPECT_EQ(one.tousi, 100);
  EXPECT_EQ(one.harai, 450);
  EXPECT_EQ(one.balance(), 350);
  EXPECT_EQ(one.recoveryRate.value_or(QString()), QStringLiteral("450.0％"));

  // A trifecta bet ("0") needs the exact order, so 05-12-03 misses 03-05-12. The "0000300" amount
  // is read as 300 and hits the second trio pair at 1000 per 100, giving 3000. The 中山 label does
  // not match the 東京 entry. Stakes are 100 + 300 + 100 = 500.
  const TrioPurchaseTab more = TallyTrioPurchaseTab(
      TrioPendingBets{},
      boughtOf({{QStringLiteral("0"), QStringLiteral("05-12-03"), QString(), QStringLiteral("100"),
                 QStringLiteral("東京11R 0012")},
                {QStringLiteral("1"), QStringLiteral("03-02-01"), QString(), QStringLiteral("0000300"),
                 QStringLiteral("東京11R 確定処理")},
                {QStringLiteral("1"), QStringLiteral("03-05-12"), QString(), QStringLiteral("100"),
                 QStringLiteral("中山11R 0001")}}),
      table);
  EXPECT_FALSE(more.bought[0].hit);
  EXPECT_EQ(more.bought[0].payout, QStringLiteral("0"));
  EXPECT_TRUE(more.bought[1].hit);  // the second trio pair
  EXPECT_EQ(more.bought[1].amount, QStringLiteral("300"));
  EXPECT_EQ(more.bought[1].payout, QStringLiteral("3000"));
  EXPECT_FALSE(more.bought[2].hit);  // another race
  EXPECT_EQ(more.tousi, 500);
  EXPECT_EQ(more.harai, 3000);
}

// With an empty payout table nothing is paid, and the rate stays unset rather than becoming 0.
// Pending kind "0" is shown as ３連単.
TEST(TrioBetTally, NoPayoutKeepsTheRate) {
  TrioPendingBets pending;
  pending.add({QStringLiteral("0"), QStringLiteral("05-03-01"), QStringLiteral("12.3"), QStringLiteral("100")});
  const TrioPurchaseTab tab = TallyTrioPurchaseTab(
      pending,
      boughtOf({{QStringLiteral("1"), QStringLiteral("01-02-03"), QString(), QStringLiteral("100"),
                 QStringLiteral("東京11R 0012")}}),
      {});
  ASSERT_EQ(tab.pending.size(), 1);
  EXPECT_EQ(tab.pending[0].kind, QStringLiteral("３連単"));
  EXPECT_EQ(tab.harai, 0);
  EXPECT_FALSE(tab.recoveryRate.has_value());
}

// Empty input gives the default of 1000 with no warning. Text, or any value of 10000000 or more,
// also falls back to 1000, with a warning. Values under 100 become 100, and other values are cut
// down to whole hundreds: 1250 gives 1200 and 9999999 gives 9999900.
TEST(TrioBetTally, AmountChecks) {
  const struct {
    const char* in;
    const char* out;
    const char* warning;
  } cases[] = {{"", "1000", ""},
               {"abc", "1000", "数値のみ入力可能です。"},
               {"99999999999", "1000", "金額が大きすぎます。"},
               {"10000000", "1000", "金額が大きすぎます。"},
               {"9999999", "9999900", ""},
               {"50", "100", "金額は100円からです"},
               {"1250", "1200", ""},
               {"100", "100", ""}};
  for (const auto& c : cases) {
    const TrioAmountCheck r = CheckTrioAmount(QString::fromUtf8(c.in));
    EXPECT_EQ(r.text, QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(r.warning, QString::fromUtf8(c.warning)) << c.in;
  }
}
