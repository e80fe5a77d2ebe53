/*
 * Checks how PlannerModel turns a principal and rows of odds into stakes, expected odds, return
 * percentages and a composite; how it validates the principal; how it settles rows against race
 * results; and how it lays out account lines and totals. Each test builds models over
 * `race.Sources`, adds rows with `AddRow`, then calls `ComputeAccountStakes`, `ShowAccountRows` or
 * the option handlers. Every check reads only the first account.
 */
#include <gtest/gtest.h>

#include "planners/planner_fixture.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

using namespace bv;
using namespace bv::test;

namespace {

class StakeDistribution : public ::testing::Test {
 protected:
  void SetUp() override { BlankCourseTables(); }
  // Collects the stake of each of the first `RowCount` rows of account 0, in account order.
  std::vector<qint32> stakes(const PlannerModel& m) {
    std::vector<qint32> out;
    for (int i = 0; i < m.Accounts[0].RowCount; ++i) out.push_back(m.Accounts[0].Rows[static_cast<size_t>(i)].Stake);
    return out;
  }
  // Reads one float field, given as a pointer to member, from each counted row of account 0.
  std::vector<float> field(const PlannerModel& m, float AccountRow::*member) {
    std::vector<float> out;
    for (int i = 0; i < m.Accounts[0].RowCount; ++i) out.push_back(m.Accounts[0].Rows[static_cast<size_t>(i)].*member);
    return out;
  }
  // Each test gets a fresh home and race. Every model reads its race through `race.Sources`.
  TempHome home;
  PlannerRace race;
};

}  // namespace

// Worked numbers for the first case. The weights are 1/2, 1/4 and 1/8, summing to 0.875. A
// principal of 10000 gives 5714, 2857 and 1428, each raised to the next hundred: 5800, 2900 and
// 1500, a total of 10200. Each return is stake × expected odds over the total, so 5800 × 1.6 /
// 10200 = 91.0%. The composite is 100 over the sum of 1/expected, 100 / (0.625 + 0.303 + 0.152) =
// 92.63.
TEST_F(StakeDistribution, StakesFollowTheWeightsSharesAndMinimum) {
  const struct {
    const PlannerConfig* config;
    std::vector<float> odds;
    QString principal;
    std::vector<qint32> stakes;
    qint32 total;
    std::vector<float> expected;
    std::vector<float> returns;
    float composite;
  } cases[] = {
      {&BracketPlannerConfig(), {2.0f, 4.0f, 8.0f}, "10000", {5800, 2900, 1500}, 10200,
       {1.6f, 3.3f, 6.6f}, {91.0f, 93.8f, 97.1f}, 92.63f},
      {&BracketPlannerConfig(), {2.0f, 4.0f, 8.0f}, "1000", {600, 300, 200}, 1100,
       {1.6f, 3.3f, 6.6f}, {}, 92.63f},
      {&BracketPlannerConfig(), {3.5f}, "10000", {10000}, 10000, {2.9f}, {290.0f}, 290.0f},
      {&QuinellaPlannerConfig(), {4.0f, 8.0f, 20.0f}, "1000", {600, 300, 200}, 1100,
       {3.3f, 6.6f, 16.5f}, {180.0f, 180.0f, 300.0f}, 194.12f},
      {&QuinellaPlannerConfig(), {3.5f, 6.2f, 12.8f, 25.0f}, "10000", {5100, 2900, 1500, 800},
       10300, {2.9f, 5.1f, 10.6f, 20.6f}, {143.6f, 143.6f, 154.4f, 160.0f}, 0.0f},
      {&QuinellaPlannerConfig(), {6.0f}, "1050", {1100}, 1100, {4.9f}, {}, 0.0f},
      {&QuinellaPlannerConfig(), {5.0f, 5.0f}, "150", {100, 100}, 200, {}, {}, 0.0f},
      {&QuinellaPlannerConfig(), {5.0f, 9.0f}, "0", {100, 100}, 200, {}, {}, 0.0f},
      {&WinPlannerConfig(), {2.0f, 6.0f}, "-500", {100, 100}, 200, {1.7f, 5.1f}, {}, 0.0f},
      {&WinPlannerConfig(), {2.0f}, " 1,000 ", {1000}, 1000, {1.7f}, {}, 0.0f},
  };
  // Empty `expected` or `returns` vectors and a zero composite mean that value is not checked for
  // that case. Below the minimum, a principal of "150", "0" or "-500" still gives 100 a row. "
  // 1,000 " is read as 1000.
  for (const auto& c : cases) {
    SCOPED_TRACE((c.config->windowName + " " + c.principal).toStdString());
    PlannerModel model(*c.config, &race.Sources);
    for (size_t i = 0; i < c.odds.size(); ++i) AddRow(model, QString::number(i), int(i) + 1, int(i) + 2, c.odds[i]);
    model.Display.T_Tousi = c.principal;
    model.ComputeAccountStakes();
    EXPECT_EQ(stakes(model), c.stakes);
    EXPECT_EQ(model.Accounts[0].TotalStake, c.total);
    if (!c.expected.empty()) {
      EXPECT_EQ(field(model, &AccountRow::ExpectedOdds), c.expected);
    }
    if (!c.returns.empty()) {
      EXPECT_EQ(field(model, &AccountRow::ReturnPercent), c.returns);
    }
    if (c.composite != 0.0f) {
      EXPECT_NEAR(model.Accounts[0].CompositePercent, c.composite, 0.01);
    }
  }
}

// A model without rows takes no principal even from a valid text.
TEST_F(StakeDistribution, WithoutAValidPrincipalOrRowsNothingIsDistributed) {
  PlannerModel model(QuinellaPlannerConfig(), &race.Sources);
  model.Display.T_Tousi = "10000";
  model.ComputeAccountStakes();
  EXPECT_EQ(model.Accounts[0].Principal, 0);
  EXPECT_EQ(model.Accounts[0].TotalStake, 0);
  EXPECT_EQ(model.Accounts[0].CompositePercent, 0.0f);
  AddRow(model, "01-02", 1, 2, 4.0f);
  model.ComputeAccountStakes();
  EXPECT_EQ(model.Accounts[0].Rows[0].Stake, 10000);
  // An unreadable or oversized principal zeroes `Principal` and `TotalStake` but keeps the earlier
  // stakes. The composite is still worked out from the expected odds: 100 / (1/3.3) = 330.
  for (const QString text : {"", "abc", "99999999999"}) {
    model.Display.T_Tousi = text;
    model.ComputeAccountStakes();
    EXPECT_EQ(model.Accounts[0].Principal, 0) << text.toStdString();
    EXPECT_EQ(model.Accounts[0].TotalStake, 0);
    EXPECT_EQ(model.Accounts[0].Rows[0].Stake, 10000);  // kept
    EXPECT_NEAR(model.Accounts[0].CompositePercent, 330.0f, 0.01);
  }
  // A row whose expected odds round to 0 stays out of the composite sum.
  AddRow(model, "01-03", 1, 3, 0.05f);
  model.Display.T_Tousi = "1000";
  model.ComputeAccountStakes();
  EXPECT_NEAR(model.Accounts[0].CompositePercent, 330.0f, 0.01);
}

// A result payout per 100 gives the final odds, so "1,230" makes 12.3. The payout is stake × final
// odds: two rows at odds 10 split 600 into 300 each, and 300 × 12.3 = 3690.
TEST_F(StakeDistribution, RowsAreSettledAgainstTheResultsOfTheirKind) {
  race.Results.Waku[0] = "3-5";
  race.Results.WakuH[0] = "1,230";
  race.Results.Uma[1] = "03-11";
  race.Results.UmaH[1] = "4,560";
  race.Results.Tan[0] = "7番";
  race.Results.TanH[0] = "350";

  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  AddRow(bracket, "3-5", 3, 5, 10.0f);
  AddRow(bracket, "1-2", 1, 2, 10.0f);
  bracket.Accounts[0].Rows[1].FinalOdds = 9.9f;
  bracket.Accounts[0].Rows[1].Payout = 999;
  bracket.Display.T_Tousi = "600";
  bracket.ComputeAccountStakes();
  EXPECT_EQ(bracket.Accounts[0].Rows[0].Stake, 300);
  EXPECT_FLOAT_EQ(bracket.Accounts[0].Rows[0].FinalOdds, 12.3f);
  EXPECT_EQ(bracket.Accounts[0].Rows[0].Payout, 3690);
  EXPECT_EQ(bracket.Accounts[0].Rows[1].FinalOdds, 0.0f);  // cleared before matching
  EXPECT_EQ(bracket.Accounts[0].Rows[1].Payout, 0);

  // The quinella row matches the second result slot, `Uma[1]`: 300 × 45.6 = 13680. Unlike the
  // bracket planner, this planner leaves an unmatched row's earlier values alone.
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  AddRow(quinella, "03-11", 3, 11, 10.0f);
  AddRow(quinella, "01-02", 1, 2, 10.0f);
  quinella.Accounts[0].Rows[1].FinalOdds = 9.9f;
  quinella.Accounts[0].Rows[1].Payout = 999;
  quinella.Display.T_Tousi = "600";
  quinella.ComputeAccountStakes();
  EXPECT_FLOAT_EQ(quinella.Accounts[0].Rows[0].FinalOdds, 45.6f);
  EXPECT_EQ(quinella.Accounts[0].Rows[0].Payout, 13680);
  EXPECT_FLOAT_EQ(quinella.Accounts[0].Rows[1].FinalOdds, 9.9f);  // an unmatched row keeps
  EXPECT_EQ(quinella.Accounts[0].Rows[1].Payout, 999);

  // A win row matches a `Tan` text of the form "7番". A stake of 10000000 at odds 9999999.99 needs
  // a 64-bit payout.
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  AddRow(win, "7", 7, 0, 4.0f);
  win.Display.T_Tousi = "10000000";
  race.Results.TanH[0] = "999,999,999";
  win.ComputeAccountStakes();
  EXPECT_EQ(win.Accounts[0].Rows[0].Payout, 99999999900000LL);  // beyond 32 bits

  // Texts not of the result forms count as no result.
  race.Results.Waku[0] = "35";
  race.Results.Tan[0] = "x番";
  bracket.ComputeAccountStakes();
  win.Accounts[0].Rows[0].FinalOdds = 0.0f;
  win.ComputeAccountStakes();
  EXPECT_EQ(bracket.Accounts[0].Rows[0].FinalOdds, 0.0f);
  EXPECT_EQ(win.Accounts[0].Rows[0].FinalOdds, 0.0f);
}

// Each case checks that `ValidatePrincipal` returns true only when focus should go back to the
// box. It also checks the text kept in the display and in the settings store, and the single
// exclamation message, if any. 10000000 is accepted while 20000000 is refused; both an empty text
// and a refused one become "1000".
TEST_F(StakeDistribution, PrincipalValidationFallsBackTo1000WithItsMessages) {
  const struct {
    QString typed;
    QString message;
    QString kept;
    bool focusBack;
  } cases[] = {
      {"", "", "1000", false},
      {"abc", "数値のみ入力可能です。", "1000", true},
      {"20000000", "金額が大きすぎます。", "1000", false},
      {"10000000", "", "10000000", false},
      {"2500", "", "2500", false},
  };
  for (const auto& c : cases) {
    ScriptedMessages msgs;
    PlannerModel model(QuinellaPlannerConfig(), &race.Sources);
    AddRow(model, "01-02", 1, 2, 4.0f);
    model.Display.T_Tousi = c.typed;
    EXPECT_EQ(model.ValidatePrincipal(), c.focusBack) << c.typed.toStdString();
    EXPECT_EQ(model.Display.T_Tousi, c.kept);
    EXPECT_EQ(settings::store().get("BV2", "Work", "T_Toushi"), c.kept);
    ASSERT_EQ(msgs.shown().size(), c.message.isEmpty() ? 0 : 1);
    if (!c.message.isEmpty()) {
      EXPECT_EQ(msgs.shown()[0].text, c.message);
      EXPECT_EQ(msgs.shown()[0].icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(model.Display.Lines[0].Tousi, c.kept == "10000000" ? "10000000" : c.kept);
  }
}

// Each line's `KaimeTag` is the index of its row in the account, so a sorted view can still find
// its row.
TEST_F(StakeDistribution, AccountLinesFollowTheChosenOrderWithRowTags) {
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  AddRow(quinella, "05-09", 5, 9, 4.5f);
  AddRow(quinella, "01-02", 1, 2, 30.2f);
  AddRow(quinella, "02-07", 2, 7, 12.0f);
  quinella.Display.T_Tousi = "1000";
  quinella.ComputeAccountStakes();
  auto lines = [&] {
    QStringList out;
    for (const AccountLine& l : quinella.Display.Lines)
      if (!l.Kaime.isEmpty()) out << l.Kaime + ":" + l.KaimeTag;
    return out;
  };
  // Option 1 orders lines by odds, from 4.5 through 12.0 to 30.2. Option 0 orders them by
  // combination. Neither changes the order of the account's rows.
  quinella.Option4Click(1);
  EXPECT_EQ(lines(), QStringList({"05-09:0", "02-07:2", "01-02:1"}));
  quinella.Option4Click(0);
  EXPECT_EQ(lines(), QStringList({"01-02:1", "02-07:2", "05-09:0"}));
  EXPECT_EQ(quinella.Accounts[0].Rows[0].Combination, "05-09");  // the account keeps its order

  PlannerModel pairs(QuinellaPlannerConfig(), &race.Sources);
  AddRow(pairs, "03-11", 3, 11, 12.3f);
  AddRow(pairs, "03-04", 3, 4, 25.0f);
  pairs.ChooseOption4(0);
  EXPECT_EQ(pairs.Display.Lines[0].Kaime, "03-04");
  pairs.ChooseOption4(1);
  EXPECT_EQ(pairs.Display.Lines[0].Kaime, "03-11");
  // `Odds2` is the expected odds: 12.3 gives 10.1. Lines past the rows are blank, not draggable,
  // tagged "0" and white.
  const AccountLine& first = pairs.Display.Lines[0];
  EXPECT_EQ(first.Kbn, "馬");
  EXPECT_EQ(first.KaimeColor, kQuinellaColour);
  EXPECT_EQ(first.Odds1, "12.3");
  EXPECT_EQ(first.Odds2, "10.1");
  EXPECT_TRUE(first.KaimeDraggable);
  EXPECT_FALSE(pairs.Display.Lines[2].KaimeDraggable);
  EXPECT_EQ(pairs.Display.Lines[2].KaimeTag, "0");
  EXPECT_EQ(pairs.Display.Lines[2].KaimeColor, colour::kWhite);

  PlannerModel win(WinPlannerConfig(), &race.Sources);
  AddRow(win, "7", 7, 0, 3.0f);
  win.ShowAccountRows();
  // A single-horse win combination is shown with two digits.
  EXPECT_EQ(win.Display.Lines[0].Kaime, "07");
  EXPECT_EQ(win.Display.Lines[0].Kbn, "単");
}

// With no rows, the total stake shows "0" and the return fields stay empty.
TEST_F(StakeDistribution, TotalsShowStakeCompositeAndHitsByPlanner) {
  race.Results.Uma[0] = "01-02";
  race.Results.UmaH[0] = "1,000";
  race.Results.Waku[0] = "1-2";
  race.Results.WakuH[0] = "1,000";
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  quinella.ShowAccountRows();
  EXPECT_EQ(quinella.Display.L_TousiT, "0");
  EXPECT_TRUE(quinella.Display.L_KRituT.isEmpty());
  EXPECT_TRUE(quinella.Display.L_KGakuT.isEmpty());

  AddRow(quinella, "01-02", 1, 2, 4.0f);
  AddRow(quinella, "01-03", 1, 3, 8.0f);
  quinella.Display.T_Tousi = "1000";
  quinella.ComputeAccountStakes();
  quinella.ShowAccountRows();
  // Odds of 4 and 8 split 1000 into 667 and 333, raised to 700 and 400, a total of 1100. The hit
  // row pays 700 × 10.0 = 7000, and 7000 / 1100 = 636.4%.
  EXPECT_EQ(quinella.Display.L_TousiT, "1100");
  EXPECT_EQ(quinella.Display.L_KGakuT, "7000");
  EXPECT_EQ(quinella.Display.L_KRituT2, "636.4");
  EXPECT_EQ(quinella.Display.Lines[0].TekicyuColor, kHitColour);
  EXPECT_EQ(quinella.Display.Lines[0].Odds3, "10.0");

  // Payouts left from an earlier settlement while no principal is valid.
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  AddRow(bracket, "1-2", 1, 2, 4.0f);
  // With a total stake of 0 the return rate is left blank rather than divided by zero. The
  // quinella planner still shows its hit amount; the bracket planner shows none.
  for (PlannerModel* m : {&quinella, &bracket}) {
    m->Accounts[0].TotalStake = 0;
    m->Accounts[0].Rows[0].FinalOdds = 10.0f;
    m->Accounts[0].Rows[0].Payout = 7000;
    m->ShowAccountRows();
    EXPECT_TRUE(m->Display.L_KRituT2.isEmpty());
  }
  EXPECT_EQ(quinella.Display.L_KGakuT, "7000");
  EXPECT_TRUE(bracket.Display.L_KGakuT.isEmpty());
}
