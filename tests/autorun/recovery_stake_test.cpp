/*
 * Tests how ComputeRecoveryStake splits a stake over a race's tickets and books it into the venue
 * and runner totals, using the runner fixture's tables and setup. Each test starts a run with
 * startPast, sets the venue's loss, start amount or stop options, and fills a race column with
 * tickets. It then checks the ticket rows, stake row and totals against hand-worked figures. Loop
 * cases call resetAutoRun and startPast again so that each case starts from the same state.
 */
#include "runner_fixture.h"

namespace bv::test {
namespace {

using RecoveryStake = RunnerTest;

TEST_F(RecoveryStake, TheWorkedExample) {
  startPast();
  venue(0).Ruison = QStringLiteral("10000");
  const int end = tickets(0, 3, {QStringLiteral("1-2:4.0"), QStringLiteral("3-4:8.0")});
  // Both tickets pay the same if they hit: 4400 × 4.0 = 2200 × 8.0 = 17600. Together they stake
  // 6600.
  EXPECT_EQ(ComputeRecoveryStake(0, end, 3), StakeOutcome::Booked);
  EXPECT_EQ(table(0).text(8, 3), QStringLiteral("1-2:4.0:4400"));
  EXPECT_EQ(table(0).text(9, 3), QStringLiteral("3-4:8.0:2200"));
  EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("6600"));
  // The stake is added to the running loss: 10000 + 6600 = 16600. It is also written to the
  // invested and balance figures of both the venue and the runner.
  EXPECT_EQ(venue(0).Ruison, QStringLiteral("16600"));
  EXPECT_EQ(venue(0).TRuison, QStringLiteral("6600"));
  EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("6600"));
  EXPECT_EQ(venue(0).S_Shi, QStringLiteral("-6600"));
  EXPECT_EQ(runner().L_AT_Balance, QStringLiteral("-6600"));
  EXPECT_EQ(venue(0).KRitsu, QStringLiteral("0％"));  // nothing paid yet: unchanged
}

TEST_F(RecoveryStake, TheStartAmountIsStakedWhenThereIsNothingToRecover) {
  // Each row gives a start amount, a running loss, the ticket rows and the stake expected in the
  // race's stake row.
  const struct {
    const char* start;
    const char* loss;
    QStringList rows;
    const char* stake;
  } cases[] = {
      {"150", "0", {"1-2:4.0"}, "200"},
      {"250", "0", {"1-2:4.0"}, "200"},
      {"50", "0", {"1-2:4.0", "1-3:6.0"}, "0"},
      {"1000", "300", {"1-2:4.0"}, "1000"},        // a recovery stake of 1 unit is below it
      {"100", "5000", {"1-2:0.5"}, "100"},  // composite odds below 1
      {"100", "5000", {"1-2:1.0"}, "100"},  // composite odds of exactly 1
      {"100", "0", {"1-2:0.5", "1-3:0.5"}, "200"},  // every share rounded up
      {"100", "100000", {"1-2:21.8"}, "5200"},      // one ticket takes the whole stake
  };
  for (const auto& c : cases) {
    // Without this reset, Ruison and the table left by the previous case would change the next
    // case's stake.
    resetAutoRun();
    startPast();
    setup().venues[0].Text2 = QString::fromUtf8(c.start);
    venue(0).Ruison = QString::fromUtf8(c.loss);
    QStringList rows;
    for (const QString& r : c.rows) rows << r;
    const int end = tickets(0, 4, rows);
    EXPECT_EQ(ComputeRecoveryStake(0, end, 4), StakeOutcome::Booked) << c.start;
    EXPECT_EQ(table(0).text(kStakeRow, 4), QString::fromUtf8(c.stake)) << c.start << " " << c.loss;
  }
  // x = 0: every ticket ends in ":0" and nothing is booked.
  resetAutoRun();
  startPast();
  setup().venues[0].Text2 = QStringLiteral("50");
  ComputeRecoveryStake(0, tickets(0, 5, {QStringLiteral("2-3:5.0")}), 5);
  EXPECT_EQ(table(0).text(8, 5), QStringLiteral("2-3:5.0:0"));
  EXPECT_EQ(venue(0).TRuison, QStringLiteral("0"));
}

TEST_F(RecoveryStake, FixedStakeAndTargetWithTheStartAmount) {
  startPast();
  venue(0).Ruison = QStringLiteral("10000");
  // With Check5 set, the stake is the start amount (300) even though 10000 is still to be
  // recovered.
  setup().venues[0].Check5 = true;
  setup().venues[0].Text2 = QStringLiteral("300");
  ComputeRecoveryStake(0, tickets(0, 3, {QStringLiteral("1-2:4.0")}), 3);
  EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("300"));
  setup().venues[0].Check5 = false;
  runner().Check1 = true;
  // This loss plus the start amount, 10000 in all, gives the same 6600 as the worked example.
  venue(0).Ruison = QStringLiteral("9900");  // target 9,900 + 100
  setup().venues[0].Text2 = QStringLiteral("100");
  ComputeRecoveryStake(0, tickets(0, 4, {QStringLiteral("1-2:4.0"), QStringLiteral("3-4:8.0")}), 4);
  EXPECT_EQ(table(0).text(kStakeRow, 4), QStringLiteral("6600"));
}

TEST_F(RecoveryStake, PerDateLossIsTheDaysInvestedLessPaid) {
  // Mode 1 takes the loss from the date's invested and paid-out figures instead of the venue's
  // Ruison.
  startPast(1);
  WriteInvested(1, 12000);
  // 12000 − 2000 leaves the same 10000 loss as the worked example, so the stake matches it.
  WritePaidOut(1, 2000);  // loss 10,000
  ComputeRecoveryStake(0, tickets(0, 3, {QStringLiteral("1-2:4.0"), QStringLiteral("3-4:8.0")}), 3);
  EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("6600"));
  WritePaidOut(1, 20000);  // more paid than invested: the start amount
  ComputeRecoveryStake(0, tickets(0, 4, {QStringLiteral("1-2:4.0")}), 4);
  // A negative loss (2000 − 20000) leaves nothing to recover, so the stake is the start amount,
  // 100.
  EXPECT_EQ(table(0).text(kStakeRow, 4), QStringLiteral("100"));
}

TEST_F(RecoveryStake, UnreadableTextsAndAZeroOddsBookNothing) {
  const struct {
    const char* what;
    std::function<void(RecoveryStake*)> set;
    QStringList rows;
  } cases[] = {
      {"odds 0", [](RecoveryStake*) {}, {"1-2:4.0", "1-3:0"}},
      {"odds text", [](RecoveryStake*) {}, {"1-2:4.0", "1-3:abc"}},
      {"SK", [](RecoveryStake*) { autoRun().runner.SK = QStringLiteral("x"); }, {"1-2:4.0"}},
      {"start amount", [](RecoveryStake*) { autoRun().setup.venues[0].Text2 = QStringLiteral("百"); }, {"1-2:4.0"}},
      {"capital", [](RecoveryStake*) { autoRun().setup.Text1 = QStringLiteral(""); }, {"1-2:4.0"}},
      // Figures beyond any sum of yen, typed into the boxes: no stake is made of them.
      {"start amount 1e21", [](RecoveryStake*) { autoRun().setup.venues[0].Text2 = QStringLiteral("1e21"); }, {"1-2:4.0"}},
      {"capital 1e300", [](RecoveryStake*) { autoRun().setup.Text1 = QStringLiteral("1e300"); }, {"1-2:4.0"}},
      {"SK 1e300", [](RecoveryStake*) { autoRun().runner.SK = QStringLiteral("1e300"); }, {"1-2:4.0", "3-4:8.0"}},
  };
  for (const auto& c : cases) {
    resetAutoRun();
    startPast();
    venue(0).Ruison = QStringLiteral("1000");
    // Each case changes one input after startPast has set its defaults. Only that input makes the
    // stake unreadable.
    c.set(this);
    QStringList rows;
    for (const QString& r : c.rows) rows << r;
    EXPECT_EQ(ComputeRecoveryStake(0, tickets(0, 3, rows), 3), StakeOutcome::NotBooked) << c.what;
    // The first ticket row keeps its text without any ":stake" appended. This shows that the
    // refusal comes before any row is written.
    EXPECT_EQ(table(0).text(8, 3), rows.at(0)) << c.what;
    EXPECT_TRUE(table(0).text(kStakeRow, 3).isEmpty()) << c.what;
    EXPECT_EQ(venue(0).TRuison, QStringLiteral("0")) << c.what;
  }
  // In the ticket step such a race is chosen ("1") and nothing is bought.
  resetAutoRun();
  startPast();
  setup().Option1 = 1;
  // The KO line's odds field is 0, so the race is marked chosen but nothing is sent for purchase.
  ChooseRaceTickets(0, 3, CourseLine(QStringLiteral("KT"), QStringLiteral("0501"), {{2, QStringLiteral("1-2")}}),
                    CourseLine(QStringLiteral("KO"), QStringLiteral("0501"), {{2, QStringLiteral("0")}}));
  EXPECT_EQ(table(0).text(kRaceStateRow, 3), QStringLiteral("1"));
  EXPECT_EQ(table(0).text(8, 3), QStringLiteral("1-2:0"));
  EXPECT_TRUE(orders.isEmpty());
}

TEST_F(RecoveryStake, BalanceStopPerVenueAndPerDate) {
  for (int accounting : {0, 1}) {
    resetAutoRun();
    startPast(accounting);
    setup().Text1 = QStringLiteral("10000");
    setup().Check1[3] = true;
    // 50 % of the 10000 capital sets a 5000 limit. The 4000 already invested plus the 1100 start
    // amount passes it.
    setup().Combo1[3] = QStringLiteral("50％");  // limit: 5,000 of net loss
    WriteInvested(0, 4000);
    // The "x" is planted so the test can see that a balance stop clears the payout row too.
    table(0).setText(kPayoutRow, 3, QStringLiteral("x"));
    setup().venues[0].Text2 = QStringLiteral("1100");  // 4,000 + 1,100 > 5,000
    const int end = tickets(0, 3, {QStringLiteral("1-2:4.0")});
    EXPECT_EQ(ComputeRecoveryStake(0, end, 3), StakeOutcome::BalanceStop) << accounting;
    EXPECT_TRUE(table(0).text(8, 3).isEmpty());
    EXPECT_TRUE(table(0).text(kPayoutRow, 3).isEmpty());
    EXPECT_TRUE(table(0).text(kStakeRow, 3).isEmpty());
    EXPECT_EQ(table(0).status(), kStatusStopped);
    EXPECT_FALSE(runner().timerOn[1]);
    EXPECT_FALSE(runner().timerOn[0]);
    // In per-venue mode only this venue's timer stops and the other venue keeps running. In
    // per-date mode the whole run stops, and only the start button stays enabled.
    EXPECT_EQ(runner().timerOn[2], accounting == 0);
    if (accounting == 0) {
      EXPECT_EQ(table(1).status(), kStatusRunning);
    } else {
      EXPECT_EQ(table(1).status(), kStatusStopped);
      EXPECT_EQ(runner().Command1Enabled, (std::array<bool, 2>{true, false}));
    }
  }
  // The box unticked: only the whole capital is the limit; an unreadable percentage is 0 %.
  resetAutoRun();
  startPast();
  setup().Text1 = QStringLiteral("10000");
  setup().Combo1[3] = QStringLiteral("50％");
  WriteInvested(0, 4000);
  setup().venues[0].Text2 = QStringLiteral("1100");
  // The same 5100 against the 5000 limit is booked here, because the box is unticked.
  EXPECT_EQ(ComputeRecoveryStake(0, tickets(0, 3, {QStringLiteral("1-2:4.0")}), 3), StakeOutcome::Booked);
  setup().Check1[3] = true;
  setup().Combo1[3] = QStringLiteral("半分％");
  EXPECT_EQ(ComputeRecoveryStake(0, tickets(0, 4, {QStringLiteral("1-2:4.0")}), 4), StakeOutcome::Booked);
}

TEST_F(RecoveryStake, StopValuesReadFullWidthDigits) {
  qint64 v = 0;
  // The number comes back through v. Full-width digits are read as ordinary digits.
  EXPECT_TRUE(StopConditionValue(QStringLiteral("４回"), QStringLiteral("回"), v));
  EXPECT_EQ(v, 4);
  EXPECT_TRUE(StopConditionValue(QStringLiteral("１２回"), QStringLiteral("回"), v));
  EXPECT_EQ(v, 12);
  EXPECT_TRUE(StopConditionValue(QStringLiteral("120％"), QStringLiteral("％"), v));
  EXPECT_EQ(v, 120);
  // The unit suffix must be present. An empty number or a non-digit character also fails.
  EXPECT_FALSE(StopConditionValue(QStringLiteral("120"), QStringLiteral("％"), v));
  EXPECT_FALSE(StopConditionValue(QStringLiteral("％"), QStringLiteral("％"), v));
  EXPECT_FALSE(StopConditionValue(QStringLiteral("多回"), QStringLiteral("回"), v));
}

}  // namespace
}  // namespace bv::test
