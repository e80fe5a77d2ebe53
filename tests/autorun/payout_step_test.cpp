/*
 * Tests the runner's settling of a race from the payout (HR) lines in the day file of 2024-05-25.
 * SettleRace books hits, paid amounts and recovery rates. It downloads the payouts when they are
 * missing and closes a past date's race after three fruitless downloads. ApplyStopConditions stops
 * a venue or the whole run on hits, recovery or misses. The runner's summary boxes follow the
 * venue boxes, and StopAllVenues acts according to the accounting.
 */
#include "platform/line_file.h"
#include "runner_fixture.h"

namespace bv::test {
namespace {

class PayoutStep : public RunnerTest {
 protected:
  QString path() const { return paths::dayFilePath(QStringLiteral("20240525")); }
  void appendLines(const QStringList& lines) { linefile::appendLines(path(), lines); }
  // Race r of 東京 on the 25th.
  static QString key(int race) { return QStringLiteral("20240525050311%1").arg(race, 2, 10, QLatin1Char('0')); }
  // Puts the tickets into race column c and marks the race state "1". It then adds the invested
  // amount to what the venue's invested box already holds.
  void chosen(int v, int c, const QStringList& rows, qint64 invested) {
    tickets(v, c, rows);
    table(v).setText(kRaceStateRow, c, QStringLiteral("1"));
    WriteInvested(v, WholeYen(venue(v).TRuison) + invested);
  }
};

TEST_F(PayoutStep, KeyAndPayoutTexts) {
  startPast();
  // A race's column is its number plus 2, so column 3 is race 1 and column 14 is race 12. The key
  // ends with the race number in two digits.
  EXPECT_EQ(PayoutLineKey(0, 3), QStringLiteral("HR,2024052505031101"));
  EXPECT_EQ(PayoutLineKey(1, 14), QStringLiteral("HR,2024052508020712"));
  // The payout per 100 yen is divided by 100 and trailing zeros are dropped: 350 gives 3.5, 1000
  // gives 10 and 1234 gives 12.34.
  EXPECT_EQ(PayoutPerYenText(350), QStringLiteral("3.5"));
  EXPECT_EQ(PayoutPerYenText(1000), QStringLiteral("10"));
  EXPECT_EQ(PayoutPerYenText(1240), QStringLiteral("12.4"));
  EXPECT_EQ(PayoutPerYenText(1234), QStringLiteral("12.34"));
}

// Ticket 05 paid 350 per 100 yen, so 300 yen returns 1050 against 600 invested. That is a rate of
// 1050 / 600 = 175.0％ and a balance of 450. The hit also sets Ruison back to 0.
TEST_F(PayoutStep, AHitWinTicketIsBooked) {
  startPast();
  appendLines({PayoutLine(key(1), {{0, {QStringLiteral("05"), 350}}, {6, {QStringLiteral("3-5"), 1240}},
                                   {8, {QStringLiteral("05-11"), 1000}}})});
  chosen(0, 3, {QStringLiteral("05:3.3:300"), QStringLiteral("07:8.1:300")}, 600);
  venue(0).Ruison = QStringLiteral("600");
  // No download happens because the line is already in the file.
  EXPECT_EQ(SettleRace(0, 3, false), SettleOutcome::Settled);
  EXPECT_EQ(payoutDownloads, 0);
  EXPECT_EQ(venue(0).Harai, QStringLiteral("1050"));
  EXPECT_EQ(venue(0).Ruison, QStringLiteral("0"));
  EXPECT_EQ(venue(0).KRitsu, QStringLiteral("175.0％"));
  EXPECT_EQ(venue(0).S_Shi, QStringLiteral("450"));
  EXPECT_EQ(runner().L_AT_Harai, QStringLiteral("1050"));
  EXPECT_EQ(runner().L_AT_KRitu, QStringLiteral("175.0％"));
  EXPECT_EQ(table(0).text(kPayoutRow, 3), QStringLiteral("1050"));
  EXPECT_EQ(table(0).text(28, 3), QStringLiteral("05:3.5"));
  EXPECT_TRUE(table(0).text(29, 3).isEmpty());
  EXPECT_EQ(table(0).text(30, 3), QStringLiteral("3-5:12.4"));
  EXPECT_EQ(table(0).text(32, 3), QStringLiteral("05-11:10"));
  EXPECT_EQ(table(0).text(kRaceStateRow, 3), kRaceDone);
  EXPECT_EQ(table(0).cells[10][3].back, colourValue(128, 255, 128));
  EXPECT_EQ(runner().hitMiss.HitCount[0], 1);
}

// Both horses of the dead heat pay: 4.2 × 200 = 840 plus 8.8 × 100 = 880 gives 1720, and the hit
// count is 2.
TEST_F(PayoutStep, ADeadHeatHitsEitherHorseAndBothCount) {
  startPast();
  appendLines({PayoutLine(key(2), {{0, {QStringLiteral("03"), 420}}, {1, {QStringLiteral("09"), 880}}})});
  chosen(0, 4, {QStringLiteral("03:4.0:200"), QStringLiteral("09:8.0:100")}, 300);
  SettleRace(0, 4, false);
  EXPECT_EQ(table(0).text(28, 4), QStringLiteral("03:4.2"));
  EXPECT_EQ(table(0).text(29, 4), QStringLiteral("09:8.8"));
  EXPECT_EQ(table(0).text(kPayoutRow, 4), QStringLiteral("1720"));
  EXPECT_EQ(runner().hitMiss.HitCount[0], 2);
}

// Of the two lines with the same key, only the first (150) is read. The ticket in row 9 sits after
// an empty first ticket row, so nothing is paid and the race still ends done.
TEST_F(PayoutStep, ARaceWithoutTicketsAndTheFirstOfTwoLines) {
  startPast();
  appendLines({PayoutLine(key(3), {{0, {QStringLiteral("01"), 150}}}),
               PayoutLine(key(3), {{0, {QStringLiteral("02"), 990}}})});
  table(0).setText(kRaceStateRow, 5, QStringLiteral("1"));
  table(0).setText(9, 5, QStringLiteral("01:1.5:100"));  // after the first empty row: not examined
  SettleRace(0, 5, false);
  EXPECT_EQ(table(0).text(kPayoutRow, 5), QStringLiteral("0"));
  EXPECT_EQ(table(0).text(28, 5), QStringLiteral("01:1.5"));
  EXPECT_EQ(table(0).text(kRaceStateRow, 5), kRaceDone);
  EXPECT_EQ(runner().hitMiss.HitCount[0], 0);
  EXPECT_EQ(venue(0).Harai, QStringLiteral("0"));
}

// The download hook appends the missing line, so one download settles the race. A second download
// of the same line must not add a duplicate key.
TEST_F(PayoutStep, ALineTheDownloadBringsAndRetriesThatDoNotGrowTheFile) {
  startPast();
  chosen(0, 3, {QStringLiteral("05:3.3:300")}, 300);
  const QString line = PayoutLine(key(1), {{0, {QStringLiteral("05"), 350}}});
  onPayoutDownload = [&](const QString& p) { linefile::appendLines(p, {line}); };
  EXPECT_EQ(SettleRace(0, 3, false), SettleOutcome::Settled);
  EXPECT_EQ(payoutDownloads, 1);
  EXPECT_EQ(venue(0).Harai, QStringLiteral("1050"));
  // A later download bringing the same lines again leaves one of each key.
  chosen(0, 4, {QStringLiteral("05:3.3:300")}, 300);
  autorun::downloadPayouts(path(), QStringLiteral("20240525"));
  EXPECT_EQ(readCp932Lines(path()).count(line), 1);
}

// On a past date the first two attempts wait and the third download closes the race with a payout
// of 0, without counting a miss. With the race-day flag set, the race keeps waiting beyond three
// attempts.
TEST_F(PayoutStep, APastDateWithoutPayoutsClosesTheRaceAfterThreeDownloads) {
  startPast();
  chosen(0, 3, {QStringLiteral("05:3.3:300")}, 300);
  EXPECT_EQ(SettleRace(0, 3, false), SettleOutcome::Waiting);
  EXPECT_EQ(table(0).text(kRaceStateRow, 3), QStringLiteral("1"));
  EXPECT_TRUE(table(0).text(kPayoutRow, 3).isEmpty());
  EXPECT_EQ(SettleRace(0, 3, false), SettleOutcome::Waiting);
  EXPECT_EQ(SettleRace(0, 3, false), SettleOutcome::Closed);
  EXPECT_EQ(payoutDownloads, 3);
  EXPECT_EQ(table(0).text(kRaceStateRow, 3), kRaceDone);
  EXPECT_EQ(table(0).text(kPayoutRow, 3), QStringLiteral("0"));
  EXPECT_EQ(runner().hitMiss.MissCount[0], 0);
  // The race day keeps waiting.
  chosen(0, 4, {QStringLiteral("05:3.3:300")}, 300);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(SettleRace(0, 4, true), SettleOutcome::Waiting);
  EXPECT_EQ(table(0).text(kRaceStateRow, 4), QStringLiteral("1"));
}

// The next race's state "2" stops venue 0 once race 1 is settled. Timer 1 is turned off while
// timer 2 keeps running.
TEST_F(PayoutStep, ANextRaceCancelledStopsTheVenue) {
  startPast();
  appendLines({PayoutLine(key(1), {{0, {QStringLiteral("05"), 350}}})});
  chosen(0, 3, {QStringLiteral("01:3.3:100")}, 100);
  table(0).setText(kRaceStateRow, 4, QStringLiteral("2"));
  SettleRace(0, 3, false);
  EXPECT_FALSE(runner().timerOn[1]);
  EXPECT_EQ(table(0).status(), kStatusStopped);
  EXPECT_TRUE(runner().timerOn[2]);
  EXPECT_EQ(table(0).text(kRaceStateRow, 3), kRaceDone);
}

class StopConditions : public PayoutStep {};

TEST_F(StopConditions, HitsRecoveryAndMisses) {
  // Hits at 1: the first hit stops the venue; races not yet chosen are cancelled, a race
  // already chosen keeps its tickets and finished races stay finished.
  startPast();
  setup().Check1[0] = true;
  setup().Combo1[0] = QStringLiteral("１回");
  table(0).setText(kRaceStateRow, 5, QStringLiteral("1"));
  table(0).setText(kRaceStateRow, 6, kRaceDone);
  runner().hitMiss.HitCount[0] = 1;
  EXPECT_TRUE(ApplyStopConditions(0, 3, true));
  EXPECT_EQ(table(0).text(kRaceStateRow, 4), QStringLiteral("2"));
  EXPECT_EQ(table(0).text(kRaceStateRow, 5), QStringLiteral("1"));
  EXPECT_EQ(table(0).text(kRaceStateRow, 6), kRaceDone);
  EXPECT_EQ(table(0).text(kRaceStateRow, 14), QStringLiteral("2"));
  EXPECT_FALSE(runner().timerOn[1]);
  EXPECT_EQ(table(0).status(), kStatusStopped);
  EXPECT_TRUE(runner().timerOn[2]);  // per venue: the others go on

  // Recovery: equal to the threshold applies; nothing paid never applies.
  resetAutoRun();
  startPast();
  // A recovery of 1200 / 1000 = 120％ equals the threshold and applies. Before anything is paid the
  // condition does not apply.
  setup().Check1[6] = true;  // venue 1, recovery "120％"
  WriteInvested(1, 1000);
  EXPECT_FALSE(ApplyStopConditions(1, 3, false));
  WritePaidOut(1, 1200);
  EXPECT_TRUE(ApplyStopConditions(1, 3, true));

  // Misses "３回": the third settled race in a row without a hit; a hit resets.
  resetAutoRun();
  // Accounting 1 makes the stop per date. The third call is a hit, which resets the miss count to
  // 0, so races 6, 7 and 8 are the three misses and the third of them stops the run.
  startPast(1);
  setup().Check1[2] = true;
  EXPECT_FALSE(ApplyStopConditions(0, 3, false));
  EXPECT_FALSE(ApplyStopConditions(0, 4, false));
  EXPECT_FALSE(ApplyStopConditions(0, 5, true));
  EXPECT_EQ(runner().hitMiss.MissCount[0], 0);
  EXPECT_FALSE(ApplyStopConditions(0, 6, false));
  EXPECT_FALSE(ApplyStopConditions(0, 7, false));
  EXPECT_TRUE(ApplyStopConditions(0, 8, false));
  EXPECT_FALSE(runner().anyTimerOn());  // per date: the whole run stops
  EXPECT_EQ(table(1).status(), kStatusStopped);
}

// With race 14 the last race, there is nothing left to cancel and timer 1 stays on. A count text
// that cannot be read turns the condition off.
TEST_F(StopConditions, TheLastRaceCancelsNothingAndUnreadableValuesAreOff) {
  startPast();
  setup().Check1[0] = true;
  setup().Combo1[0] = QStringLiteral("１回");
  runner().hitMiss.HitCount[0] = 3;
  EXPECT_TRUE(ApplyStopConditions(0, 14, true));
  EXPECT_TRUE(runner().timerOn[1]);
  setup().Combo1[0] = QStringLiteral("何回");
  EXPECT_FALSE(ApplyStopConditions(0, 3, true));
  EXPECT_TRUE(table(0).text(kRaceStateRow, 4).isEmpty());
}

class RunnerBoxes : public RunnerTest {};

TEST_F(RunnerBoxes, TotalsFollowTheVenueBoxes) {
  startPast();
  WriteInvested(0, 1000);
  EXPECT_EQ(venue(0).S_Shi, QStringLiteral("-1000"));
  EXPECT_EQ(runner().L_AT_Balance, QStringLiteral("-1000"));
  // The runner's rate box keeps its shown text while paid reads 0, unlike RecoveryRateText(500,
  // 0), which gives 0.0％.
  EXPECT_EQ(runner().L_AT_KRitu, QStringLiteral("00.0％"));  // kept while paid reads "0"
  WritePaidOut(0, 1500);
  EXPECT_EQ(runner().L_AT_KRitu, QStringLiteral("150.0％"));
  EXPECT_EQ(venue(0).S_Shi, QStringLiteral("500"));
  WriteInvested(1, 500);
  EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("1500"));
  EXPECT_EQ(runner().L_AT_Balance, QStringLiteral("0"));
  EXPECT_EQ(runner().L_AT_KRitu, QStringLiteral("100.0％"));
  EXPECT_EQ(RecoveryRateText(1050, 600), QStringLiteral("175.0％"));
  EXPECT_EQ(RecoveryRateText(500, 0), QStringLiteral("0.0％"));
  // Large sums are exact.
  WritePaidOut(2, Q_INT64_C(5000000000));
  EXPECT_EQ(runner().L_AT_Harai, QStringLiteral("5000001500"));
}

// Accounting 0 leaves the run going. Accounting 1 stops both shown venues, turns off every timer
// and leaves only the first start button enabled.
TEST_F(RunnerBoxes, StopAllVenuesInBothAccountings) {
  startPast(0);
  StopAllVenues();
  EXPECT_TRUE(runner().timerOn[1]);
  EXPECT_EQ(table(0).status(), kStatusRunning);
  resetAutoRun();
  startPast(1);
  StopAllVenues();
  EXPECT_FALSE(runner().anyTimerOn());
  EXPECT_EQ(table(0).status(), kStatusStopped);
  EXPECT_EQ(table(1).status(), kStatusStopped);
  EXPECT_TRUE(table(2).status().isEmpty());  // hidden grid untouched
  EXPECT_EQ(runner().Command1Enabled, (std::array<bool, 2>{true, false}));
}

}  // namespace
}  // namespace bv::test
