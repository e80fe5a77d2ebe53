/*
 * Tests the end of a day in the automatic run, built on the engine fixture. AddSimulatedDay folds
 * a day's invested and paid-out texts into the multi-day totals, which count in hundreds of yen.
 * The totals message and the next-day question are built from those totals. EndOfDayCheck either
 * only clears the busy flag, only stops, ends with an Ok message, or asks whether to go on to the
 * next newer date. A Yes answer restarts the runner with emptied boxes, and a No answer stops it.
 */
#include "engine_fixture.h"

namespace bv::test {
namespace {

using EndOfDay = EngineTest;

// Amounts are divided by 100 and the paid-out sum is rounded half to even after adding, so 1 +
// 10.5 = 11.5 becomes 12 while 0 + 10.5 becomes 10. A day counts only when both texts parse. The
// invested part is kept even if the paid part then fails.
TEST_F(EndOfDay, AddingADayRoundsHalvesToEvenAndStopsAtAFailure) {
  struct Case {
    qint32 invested, paid;
    const char* tousi;
    const char* harai;
    qint32 investedAfter, paidAfter, daysAfter;
    bool ok;
  };
  // In the last case 2147483600 + 100 would pass the qint32 maximum 2147483647, so the totals stay
  // as they were and the call reports failure.
  const Case cases[] = {
      {0, 0, "123400", "0", 1234, 0, 1, true},
      {0, 0, "0", "1050", 0, 10, 1, true},        // 10.5 goes to 10
      {0, 1, "0", "1050", 0, 12, 1, true},        // 11.5 goes to 12
      {5, 5, "abc", "100", 5, 5, 0, false},       // no number: nothing added
      {5, 5, "100", "x", 6, 5, 0, false},         // the invested stays added
      {2147483600, 0, "10000", "0", 2147483600, 0, 0, false},  // beyond the range
  };
  for (const Case& c : cases) {
    MultiDayTotals t;
    t.fields[kTotalInvested] = c.invested;
    t.fields[kTotalPaidOut] = c.paid;
    // The return value says whether the whole day was added. Each failing case shows how much of
    // the totals changed before the failure.
    EXPECT_EQ(AddSimulatedDay(t, QString::fromLatin1(c.tousi), QString::fromLatin1(c.harai)), c.ok) << c.tousi;
    EXPECT_EQ(t.fields[kTotalInvested], c.investedAfter) << c.tousi;
    EXPECT_EQ(t.fields[kTotalPaidOut], c.paidAfter) << c.harai;
    EXPECT_EQ(t.fields[kTotalDays], c.daysAfter) << c.tousi;
  }
}

// Stored hundreds are shown in yen: 1234 prints as 123400円 and a paid total of 0 prints as 000円.
// The balance is -123400 and the days count prints as 2回. The question is the same message with
// the simulation-mode sentence appended.
TEST_F(EndOfDay, TheTotalsMessageAndTheQuestion) {
  MultiDayTotals t;
  t.fields[kTotalInvested] = 1234;
  t.fields[kTotalPaidOut] = 0;
  t.fields[kTotalDays] = 2;
  const QString expected = QStringLiteral(
      "総合収支\r\n全投資金額　123400円\r\n全払戻金額　000円\r\n\r\n全収支計　　　-123400円\r\n\r\n"
      "投資回数　　　　2回\r\n\r\n注意　金額の桁数がプログラムの範疇を\r\n"
      "　　　　簡単に超えてしまうので百円単位です。\r\n　　　　超えている場合は超える手前までの集計です");
  EXPECT_EQ(DayTotalsMessage(t), expected);
  EXPECT_EQ(NextDayQuestion(t), expected + QStringLiteral("\r\n\r\n\r\n現在シミュレーションモードです。\r\n"
                                                          "同一条件で翌日もシミュレーションを行いますか？"));
}

// With a timer still running (startPast leaves one on), the check only resets the busy flag from
// -1 to 0. It shows nothing and adds no day.
TEST_F(EndOfDay, WhileATimerRunsTheTailOnlyClearsTheBusyFlag) {
  startPast();
  state().VenueBusyFlag = -1;
  EndOfDayCheck();
  EXPECT_EQ(state().VenueBusyFlag, 0);
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_EQ(multiDayTotals().fields[kTotalDays], 0);
}

// The end button is clicked while the first child runs, and that child writes no course lines. The
// two later ticks start no further child, and no day is ended or counted.
TEST_F(EndOfDay, ARunEndedWhileAStepWaitedEndsNoDay) {
  startPast();
  childWrites = false;
  whileChildRuns = [] { RunnerEndClick(); };
  RunnerTimerTick(1);
  RunnerTimerTick(1);
  RunnerTimerTick(1);
  EXPECT_EQ(children.size(), 1);
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_EQ(multiDayTotals().fields[kTotalDays], 0);
  EXPECT_EQ(state().VenueBusyFlag, 0);
}

// In purchase mode (Option1 = 1) the day is not totalled. No message is shown, no day is added and
// the start button is enabled again.
TEST_F(EndOfDay, PurchaseModeOnlyStops) {
  startToday();
  setup().Option1 = 1;
  runner().timerOn = {};
  runner().L_AT_Tousi = QStringLiteral("5000");
  EndOfDayCheck();
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_EQ(multiDayTotals().fields[kTotalDays], 0);
  EXPECT_TRUE(runner().Command1Enabled[0]);
}

// startToday chooses list row 0, the newest date, so there is no next date to offer. A single Ok
// message carries the totals and no next-day question.
TEST_F(EndOfDay, TheNewestDateEndsWithTheTotalsAndOk) {
  startToday();
  runner().timerOn = {};
  runner().L_AT_Tousi = QStringLiteral("123400");
  EndOfDayCheck();
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::Ok);
  EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("全投資金額　123400円")));
  EXPECT_FALSE(messages.shown()[0].text.contains(QStringLiteral("翌日")));
  EXPECT_TRUE(runner().Command1Enabled[0]);
}

// Answering Yes moves the selection from the past date to the newer date at row 0 and turns timer
// 1 back on. It zeroes the invested and rate boxes and adds 900 yen to the totals as 9 hundreds.
TEST_F(EndOfDay, YesStartsTheNextDayWithEmptyBoxesAndTheLossSplit) {
  writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 0)));
  startPast();
  runner().Text1 = QStringLiteral("1000");
  venue(0).Ruison = QStringLiteral("777");
  venue(1).TRuison = QStringLiteral("900");
  runner().L_AT_Tousi = QStringLiteral("900");
  runner().timerOn = {};
  messages.answer(MsgAnswer::Yes);
  EndOfDayCheck();
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Question);
  EXPECT_EQ(setup().ListIndex, 0);  // the next newer date
  EXPECT_TRUE(runner().timerOn[1]);
  EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("0"));
  EXPECT_EQ(runner().L_AT_KRitu, QStringLiteral("00.0％"));
  EXPECT_EQ(venue(1).TRuison, QStringLiteral("0"));
  EXPECT_EQ(venue(0).KRitsu, QStringLiteral("0％"));
  // The split of 1000 yen over the venues taking part.
  int counted = 0;
  // Only venues that are counted and whose frame is shown take a share of the 1000 yen.
  for (int v = 0; v < 3; ++v) counted += venue(v).counted() && venue(v).frameShown ? 1 : 0;
  ASSERT_GT(counted, 0);
  // The share uses integer division, so two taking part give 500 each and three give 333.
  EXPECT_EQ(WholeYen(venue(0).Ruison), 1000 / counted);
  EXPECT_EQ(multiDayTotals().fields[kTotalInvested], 9);
  EXPECT_EQ(multiDayTotals().fields[kTotalDays], 1);
}

// The next day's emptied boxes are what the runner's window shows once the day has begun,
// not the last day's until the new day's first step ends.
TEST_F(EndOfDay, TheNextDaysEmptyBoxesAreShownAtOnce) {
  // Every window refresh records venue 0's invested box and the runner's invested box. The last
  // refresh must already show both as 0 once the next day has started.
  writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)));
  startPast();
  venue(0).TRuison = QStringLiteral("900");
  runner().L_AT_Tousi = QStringLiteral("900");
  runner().timerOn = {};
  QStringList shown;  // the invested boxes at each refresh
  windows.onRefresh = [&] { shown << venue(0).TRuison + QLatin1Char('|') + runner().L_AT_Tousi; };
  messages.answer(MsgAnswer::Yes);
  EndOfDayCheck();
  ASSERT_TRUE(runner().timerOn[1]);
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_EQ(shown.last(), QStringLiteral("0|0"));
}

// After No, the run is restarted by hand and ended again. Two days of 1000 yen add up to 10 + 10 =
// 20 hundreds over 2 days.
TEST_F(EndOfDay, NoStopsAndTheTotalsKeepGrowing) {
  startPast();
  runner().L_AT_Tousi = QStringLiteral("1000");
  runner().timerOn = {};
  messages.answer(MsgAnswer::No);
  EndOfDayCheck();
  EXPECT_FALSE(runner().anyTimerOn());
  EXPECT_TRUE(runner().Command1Enabled[0]);
  RunnerCommand1Click(0);
  runner().timerOn = {};
  messages.answer(MsgAnswer::No);
  EndOfDayCheck();
  EXPECT_EQ(multiDayTotals().fields[kTotalInvested], 20);
  EXPECT_EQ(multiDayTotals().fields[kTotalDays], 2);
}

// Three dates are written and the oldest, row 2, is chosen. The fixed clock on 2024-05-27 makes
// every date past. The two queued Yes answers carry the run through both YesNo questions to the Ok
// message on the newest date, with 3 days counted. RunHeadless gets a budget of 100000 and must
// end within it. The children's requests must cover all three dates.
TEST_F(EndOfDay, AThreeDayChainRunsHeadlessToItsFinalMessage) {
  // The three listed dates, all past for the run.
  writeDay(QStringLiteral("20240519"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)));
  writeDay(QStringLiteral("20240525"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 15)));
  writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("07"), 1, 12, QTime(10, 0)));
  choose(2);
  ClickVenueBox(0, true);
  StartAutoPurchase();
  RunnerCommand1Click(0);
  clock::setFixed(QDateTime(QDate(2024, 5, 27), QTime(12, 0)));
  messages.answer(MsgAnswer::Yes);
  messages.answer(MsgAnswer::Yes);
  const HeadlessRunResult run = RunHeadless(100000);
  EXPECT_TRUE(run.ended);
  ASSERT_EQ(messages.shown().size(), 3);
  EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(messages.shown()[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(messages.shown()[2].buttons, MsgButtons::Ok);
  EXPECT_TRUE(messages.shown()[2].text.contains(QStringLiteral("投資回数　　　　3回")));
  QSet<QString> dates;
  for (const AnalysisChildRequest& r : children) dates.insert(r.dateKey);
  EXPECT_EQ(dates, (QSet<QString>{QStringLiteral("20240519"), QStringLiteral("20240525"), QStringLiteral("20240526")}));
  EXPECT_GT(multiDayTotals().fields[kTotalInvested], 0);
  EXPECT_EQ(setup().ListIndex, 0);
  EXPECT_FALSE(runner().anyTimerOn());
}

}  // namespace
}  // namespace bv::test
