// The purchase tab of the trio/trifecta window: pending bets from odds cells (kind, the
// limit of 50, a cell clicked twice, the base amount put right), the row selection and
// the amount edit, the refresh with its tally, the 3K line and its save through the day
// store, and the clearings.
#include <gtest/gtest.h>

#include "platform/app_paths.h"
#include "platform/messages.h"
#include "racedata/race_lines.h"
#include "kit/key_filter.h"
#include "support/temp_home.h"
#include "views/trio_purchase.h"
#include "views/trio_purchase_tab.h"

using namespace bv;

namespace {

const QString kTrioTab = QStringLiteral("３連複　軸馬オッズ表示");
const QString kTrifectaTab = QStringLiteral("３連単　軸馬オッズ表示");

// An axis grid of 12 horses with horse 5 as the axis: every cell of rows 4.. and columns
// 3.. holds odds, except the cell of row horse 12 and column horse 12.
AxisGrid axisOfFive() {
  AxisGrid g;
  LayOutAxisGrid(g, 12);
  for (int k = 1; k <= 12; ++k) {
    g.text[2][k + 2] = QStringLiteral("5番");
    g.text[3][k + 2] = HorseLabel(k);
    for (int r = 1; r <= 12; ++r) g.text[r + 3][k + 2] = QStringLiteral("%1.%2").arg(r * 10 + k).arg(r % 10);
  }
  g.text[15][14].clear();
  return g;
}

// The axis grid repainted as the window repaints it after a bet is added.
void repaint(AxisGrid& g, AxisKind kind, const TrioPendingBets& pending, const TrioPurchaseList& bought) {
  AxisColourInputs in;
  in.pending = &pending;
  in.bought = &bought;
  in.racePrefix = QStringLiteral("東京11");
  PaintAxisGrid(g, ColourAxisGrid(g, kind, in));
}

// An "HR" line of 東京 race 11 whose trio pairs are given (combination, payout pairs).
QString hrLine(const QStringList& trio, const QStringList& trifecta) {
  QString s = QStringLiteral("HR,2026051005031211,");
  const QString blank9(9, QLatin1Char(' '));
  for (int i = 0; i < 6; ++i) s += QStringLiteral("  ,") + blank9 + QLatin1Char(',');
  for (int i = 0; i < 2; ++i) s += QStringLiteral(" - ,") + blank9 + QLatin1Char(',');
  for (int i = 0; i < 6; ++i) s += QStringLiteral("  -  ,") + blank9 + QLatin1Char(',');
  for (int i = 0; i < 2; ++i)
    s += trio.value(2 * i, QStringLiteral("  -  -  ")) + QLatin1Char(',') + trio.value(2 * i + 1, blank9) + QLatin1Char(',');
  for (int i = 0; i < 2; ++i)
    s += trifecta.value(2 * i, QStringLiteral("  -  -  ")) + QLatin1Char(',') + trifecta.value(2 * i + 1, blank9) +
         QLatin1Char(',');
  return s;
}

class TrioPurchaseTabTest : public ::testing::Test {
 protected:
  QStringList shownTexts() const {
    QStringList t;
    for (const MessageRequest& r : messages.shown()) t << r.text;
    return t;
  }
  ScriptedMessages messages;
  TrioPurchaseTabState tab;
  TrioPendingBets pending;
  TrioPurchaseList bought;
};

}  // namespace

TEST_F(TrioPurchaseTabTest, AnOddsCellBecomesAPendingBetOfTheTabsKindOnce) {
  AxisGrid trio = axisOfFive();
  // Row horse 3 (row 6), column horse 12 (column 14).
  ASSERT_TRUE(AddTrioPendingBet(tab, pending, trio, 6, 14, kTrioTab));
  ASSERT_EQ(pending.count(), 1);
  EXPECT_EQ(pending.TrioPendingRow, 3);
  const TrioPendingBet& b = pending.entries[0];
  EXPECT_EQ(b.kind, QStringLiteral("1"));
  EXPECT_EQ(b.combination, QStringLiteral("05-12-03"));
  EXPECT_EQ(b.odds, trio.text[6][14]);
  EXPECT_EQ(b.amount, QStringLiteral("100"));

  // Clicked again once the grid shows it as pending: nothing.
  repaint(trio, AxisKind::Trio, pending, bought);
  EXPECT_FALSE(AddTrioPendingBet(tab, pending, trio, 6, 14, kTrioTab));
  EXPECT_EQ(pending.count(), 1);
  // A bet of the race already bought shows over the pending one and can be added again.
  bought.entries.append({QStringLiteral("1"), QStringLiteral("03-05-12"), QString(), QStringLiteral("100"),
                         QStringLiteral("東京11R 0012")});
  repaint(trio, AxisKind::Trio, pending, bought);
  EXPECT_TRUE(AddTrioPendingBet(tab, pending, trio, 6, 14, kTrioTab));
  EXPECT_EQ(pending.count(), 2);

  // The trifecta tab gives kind "0".
  AxisGrid trifecta = axisOfFive();
  EXPECT_TRUE(AddTrioPendingBet(tab, pending, trifecta, 4, 5, kTrifectaTab));
  EXPECT_EQ(pending.entries[2].kind, QStringLiteral("0"));
  EXPECT_EQ(pending.entries[2].combination, QStringLiteral("05-03-01"));

  // Labels, a column without an axis horse and an empty odds cell add nothing.
  AxisGrid noAxis = axisOfFive();
  noAxis.text[2][4].clear();
  EXPECT_FALSE(AddTrioPendingBet(tab, pending, trio, 3, 5, kTrioTab));
  EXPECT_FALSE(AddTrioPendingBet(tab, pending, trio, 6, 2, kTrioTab));
  EXPECT_FALSE(AddTrioPendingBet(tab, pending, noAxis, 6, 4, kTrioTab));
  EXPECT_FALSE(AddTrioPendingBet(tab, pending, trio, 15, 14, kTrioTab));
  EXPECT_EQ(pending.count(), 3);
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(TrioPurchaseTabTest, FiftyPendingBetsAreTheLimitUntilTheListIsEmptied) {
  AxisGrid g = axisOfFive();
  for (int n = 0; n < 50; ++n) pending.add({QStringLiteral("1"), QStringLiteral("01-02-03"), QStringLiteral("1.0"), QStringLiteral("100")});
  const QString limit = QStringLiteral("一度に買える馬券数５０点を超えますので、一旦購入して下さい。");
  EXPECT_FALSE(AddTrioPendingBet(tab, pending, g, 6, 14, kTrioTab));
  EXPECT_FALSE(AddTrioPendingBet(tab, pending, g, 15, 14, kTrioTab));  // also on an empty cell
  EXPECT_EQ(shownTexts(), QStringList({limit, limit}));
  EXPECT_EQ(pending.count(), 50);
  ClearTrioPendingList(tab, pending);
  EXPECT_TRUE(AddTrioPendingBet(tab, pending, g, 6, 14, kTrioTab));
  EXPECT_EQ(pending.TrioPendingRow, 3);
  EXPECT_EQ(pending.entries[0].combination, QStringLiteral("05-12-03"));
  EXPECT_TRUE(pending.entries[1].combination.isEmpty());
}

TEST_F(TrioPurchaseTabTest, ABaseAmountTheChecksWouldChangeIsPutRightBeforeTheBetIsAdded) {
  const struct {
    const char* text1;
    const char* amount;
    const char* message;
  } cases[] = {{"100", "100", nullptr},
               {"1250", "1200", nullptr},
               {"", "1000", nullptr},
               {"50", "100", "金額は100円からです"},
               {"10000000", "1000", "金額が大きすぎます。"},
               {"abc", "1000", "数値のみ入力可能です。"}};
  for (const auto& c : cases) {
    AxisGrid g = axisOfFive();
    TrioPendingBets bets;
    tab.Text1 = QString::fromUtf8(c.text1);
    const int shownBefore = static_cast<int>(messages.shown().size());
    ASSERT_TRUE(AddTrioPendingBet(tab, bets, g, 6, 14, kTrioTab)) << c.text1;
    EXPECT_EQ(bets.entries[0].amount, QString::fromUtf8(c.amount)) << c.text1;
    EXPECT_EQ(tab.Text1, QString::fromUtf8(c.amount)) << c.text1;
    if (c.message) {
      ASSERT_EQ(messages.shown().size(), shownBefore + 1) << c.text1;
      EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.message));
      EXPECT_EQ(messages.shown().last().icon, MsgIcon::Exclamation);
    } else {
      EXPECT_EQ(messages.shown().size(), shownBefore) << c.text1;
    }
  }
}

TEST_F(TrioPurchaseTabTest, SelectingARowAndTheAmountEditsChain) {
  pending.add({QStringLiteral("1"), QStringLiteral("05-12-03"), QStringLiteral("123.4"), QStringLiteral("100")});
  pending.add({QStringLiteral("0"), QStringLiteral("05-03-12"), QStringLiteral("999.9"), QStringLiteral("100")});
  RefreshTrioPurchaseTab(tab, pending, bought, {});
  SelectTrioPendingRow(tab, 3);
  EXPECT_EQ(tab.Label4, (std::array<QString, 3>{"種類 ３連単", "買目 05-03-12", "オッズ 999.9 倍"}));
  EXPECT_EQ(tab.Text2, QStringLiteral("100"));
  for (int c = 0; c <= 6; ++c) EXPECT_EQ(tab.pendingGrid.rows[3][c].back, kPendingBack) << c;
  EXPECT_EQ(tab.pendingGrid.rows[3][7].back, kViewWhite);
  EXPECT_EQ(tab.pendingGrid.rows[2][2].back, kViewWhite);

  // With a bet selected the box takes digits and backspace only.
  for (const qint16 key : {qint16{'a'}, qint16{'.'}, qint16{'-'}, qint16{-32000}}) {
    qint16 k = key;
    TrioAmountKeyPress(tab, pending, k);
    EXPECT_EQ(k, 0) << key;
  }
  for (const qint16 key : {qint16{'7'}, qint16{8}, qint16{22}}) {
    qint16 k = key;
    TrioAmountKeyPress(tab, pending, k);
    EXPECT_EQ(k, key) << key;
  }

  const struct {
    const char* typed;
    const char* stored;
    const char* message;
  } chain[] = {{"", "1000", nullptr},
               {"abc", "1000", "数値のみ入力可能です。"},
               {"99999999999", "1000", "金額が大きすぎます。"},
               {"10000000", "1000", "金額が大きすぎます。"},
               {"9999999", "9999900", nullptr},
               {"50", "100", "金額は100円からです"},
               {"1250", "1200", nullptr}};
  for (const auto& c : chain) {
    tab.Text2 = QString::fromUtf8(c.typed);
    const int shownBefore = static_cast<int>(messages.shown().size());
    qint16 enter = 13;
    TrioAmountKeyPress(tab, pending, enter);
    EXPECT_EQ(tab.Text2, QString::fromUtf8(c.stored)) << c.typed;
    EXPECT_EQ(tab.pendingGrid.text(3, 5), QString::fromUtf8(c.stored)) << c.typed;
    EXPECT_EQ(pending.entries[1].amount, QString::fromUtf8(c.stored)) << c.typed;
    EXPECT_EQ(messages.shown().size(), shownBefore + (c.message ? 1 : 0)) << c.typed;
    if (c.message) {
      EXPECT_EQ(messages.shown().last().text, QString::fromUtf8(c.message));
    }
  }
  EXPECT_EQ(pending.entries[0].amount, QStringLiteral("100"));

  // A row without a bet: labels reset, the box emptied; keys pass and Enter does nothing.
  SelectTrioPendingRow(tab, 9);
  EXPECT_EQ(tab.Label4, (std::array<QString, 3>{"種類 ", "買目 ", "オッズ "}));
  EXPECT_TRUE(tab.Text2.isEmpty());
  EXPECT_EQ(tab.pendingGrid.rows[3][2].back, kViewWhite);
  EXPECT_EQ(tab.pendingGrid.selectionColour, kViewWhite);
  qint16 letter = 'a';
  TrioAmountKeyPress(tab, pending, letter);
  EXPECT_EQ(letter, 'a');
  tab.Text2 = QStringLiteral("a");
  qint16 enter = 13;
  TrioAmountKeyPress(tab, pending, enter);
  EXPECT_EQ(tab.Text2, QStringLiteral("a"));
  EXPECT_EQ(pending.entries[1].amount, QStringLiteral("1200"));
}

TEST_F(TrioPurchaseTabTest, TheRefreshTalliesTheBoughtBetsAgainstTheDaysPayouts) {
  const QStringList day = {QStringLiteral("RA,05,11,"),
                           hrLine({"03-05-12", "000000450", "01-02-03", "000001000"}, {"03-05-12", "000009990"})};
  pending.add({QStringLiteral("0"), QStringLiteral("05-03-01"), QStringLiteral("12.3"), QStringLiteral("100")});
  bought.entries = {{"1", "05-12-03", "4.5", "100", "東京11R 0012"}};
  RefreshTrioPurchaseTab(tab, pending, bought, day);
  EXPECT_EQ(tab.pendingGrid.text(2, 2), QStringLiteral("３連単"));
  EXPECT_EQ(tab.pendingGrid.text(2, 3), QStringLiteral("05-03-01"));
  const QStringList row = {tab.boughtGrid.text(2, 2), tab.boughtGrid.text(2, 3), tab.boughtGrid.text(2, 4),
                           tab.boughtGrid.text(2, 5), tab.boughtGrid.text(2, 6), tab.boughtGrid.text(2, 7)};
  EXPECT_EQ(row, QStringList({"東京11R 0012", "３連複", "05-12-03", "4.5", "100", "450"}));
  for (int c = 2; c <= 7; ++c) EXPECT_EQ(tab.boughtGrid.rows[2][c].back, kWinningBack) << c;
  EXPECT_EQ(tab.boughtGrid.rows[2][1].back, kViewWhite);
  EXPECT_EQ((QStringList{tab.L_AT_Tousi, tab.L_AT_Harai, tab.L_AT_Balance, tab.L_AT_KRitu}),
            QStringList({"100", "450", "350", "450.0％"}));

  // A trifecta bet of the same horses misses; the second trio pair hits; 0000300 shows as
  // 300. The grid shows the new list only: the hit colour of the first refresh is gone.
  bought.entries = {{"0", "05-12-03", "4.5", "100", "東京11R 0012"},
                    {"1", "03-02-01", "8.0", "0000300", "東京11R 確定処理"}};
  RefreshTrioPurchaseTab(tab, pending, bought, day);
  EXPECT_EQ(tab.boughtGrid.text(2, 7), QStringLiteral("0"));
  EXPECT_EQ(tab.boughtGrid.rows[2][2].back, kViewWhite);
  EXPECT_EQ(tab.boughtGrid.text(3, 6), QStringLiteral("300"));
  EXPECT_EQ(tab.boughtGrid.text(3, 7), QStringLiteral("3000"));
  EXPECT_EQ((QStringList{tab.L_AT_Tousi, tab.L_AT_Harai, tab.L_AT_Balance, tab.L_AT_KRitu}),
            QStringList({"400", "3000", "2600", "750.0％"}));

  // Without payouts the rate keeps its text; clearing the bought list resets the totals.
  bought.entries = {{"1", "01-02-03", "8.0", "500", "東京12R 0013"}};
  RefreshTrioPurchaseTab(tab, pending, bought, day);
  EXPECT_EQ((QStringList{tab.L_AT_Tousi, tab.L_AT_Harai, tab.L_AT_Balance, tab.L_AT_KRitu}),
            QStringList({"500", "0", "-500", "750.0％"}));
  ClearTrioBoughtList(tab, bought);
  EXPECT_EQ((QStringList{tab.L_AT_Tousi, tab.L_AT_Harai, tab.L_AT_Balance, tab.L_AT_KRitu}),
            QStringList({"0", "0", "0", "0.0%"}));
  EXPECT_EQ(bought.count(), 0);
  EXPECT_TRUE(tab.boughtGrid.text(2, 2).isEmpty());
}

TEST(TrioPurchaseLine, ItemsKeepTheirPositions) {
  TrioPurchaseList bought;
  EXPECT_EQ(BuildTrioPurchaseLine(bought), QStringLiteral("3K,"));
  bought.entries = {{"1", "05-12-03", "123.4", "300", "東京11R 0012"},
                    {"0", "05-03-12", "999.9", "0000300", "東京11R 確定処理"},
                    {"0", "01-02-03", "1.0", "100", ""}};  // no label: left out
  const QString line = BuildTrioPurchaseLine(bought);
  EXPECT_EQ(line, QStringLiteral("3K,東京11R 0012105-12-030000300123.4,東京11R 確定処理005-03-120000300999.9,"));
  // Read back as the shell reads it, the line is written the same again.
  TrioPurchaseList reread;
  LoadTrioPurchases(line, reread);
  ASSERT_EQ(reread.count(), 2);
  EXPECT_EQ(reread.entries[0].amount, QStringLiteral("0000300"));
  EXPECT_EQ(reread.entries[1].label, QStringLiteral("東京11R 確定処理"));
  EXPECT_EQ(BuildTrioPurchaseLine(reread), line);
}

TEST(TrioPurchaseLine, SavesReplaceTheFirstLineInPlaceAndKeepLinesWrittenBehindDayLines) {
  test::TempHome home;
  ScriptedMessages messages;
  const QString day = QStringLiteral("20260510");
  test::writeCp932Lines(paths::dayFilePath(day), {"RA,05,11,", "KT,0511,", "HR,2026051005031211,"});
  DayStore store;
  ASSERT_EQ(store.load(day), DayStore::LoadStatus::Loaded);

  // No 3K line yet: appended at the end; "3K," alone for an empty list.
  ASSERT_TRUE(SaveTrioPurchaseLine(store, day, BuildTrioPurchaseLine({})));
  EXPECT_EQ(test::readCp932Lines(paths::dayFilePath(day)),
            QStringList({"RA,05,11,", "KT,0511,", "HR,2026051005031211,", "3K,"}));
  EXPECT_EQ(store.lines().last(), QStringLiteral("3K,"));

  // A purchase log line reaches the file behind DayLines; two saves replace the line in
  // place and keep it.
  ASSERT_TRUE(store.WriteDayLine(day, QStringLiteral("PAT,01=1000AB70105120300000000000A&:BUY/12"), false));
  TrioPurchaseList bought;
  bought.entries = {{"1", "05-12-03", "123.4", "300", "東京11R 0012"}};
  ASSERT_TRUE(SaveTrioPurchaseLine(store, day, BuildTrioPurchaseLine(bought)));
  bought.entries.append({"0", "05-03-12", "999.9", "0000300", "東京11R 確定処理"});
  ASSERT_TRUE(SaveTrioPurchaseLine(store, day, BuildTrioPurchaseLine(bought)));
  const QStringList expected = {"RA,05,11,", "KT,0511,", "HR,2026051005031211,",
                                "3K,東京11R 0012105-12-030000300123.4,東京11R 確定処理005-03-120000300999.9,",
                                "PAT,01=1000AB70105120300000000000A&:BUY/12"};
  EXPECT_EQ(test::readCp932Lines(paths::dayFilePath(day)), expected);
  EXPECT_EQ(store.lines(), expected);

  // Another date than the loaded one is not written.
  EXPECT_FALSE(SaveTrioPurchaseLine(store, QStringLiteral("20260509"), BuildTrioPurchaseLine(bought)));
}
