#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include "autorun/auto_runner_controls.h"
#include "autorun/runner_log_texts.h"
#include "engine_fixture.h"
#include "handover/purchase_journal.h"
#include "planners/gui/planner_window.h"
#include "planners/planner_config.h"
#include "platform/work_scope.h"
#include "run/run_state.h"
#include "shell/gui/main_window_procedures.h"
#include "support/program_end.h"
#include "support/user_input.h"

namespace bv::test {
namespace {

using Engine = EngineTest;

// The program starts anew in the same process once a test has ended it.
struct NewStartAfterTheEnd {
  ~NewStartAfterTheEnd() { resetRunState(); }
};

TEST_F(Engine, APastDateActsOnEveryThirdTickAndTodayOnEveryTenth) {
  startPast();
  ticks(1, 2);
  EXPECT_TRUE(children.isEmpty());
  ticks(1, 1);
  ASSERT_EQ(children.size(), 1);
  EXPECT_EQ(children[0].race, 1);
  EXPECT_EQ(children[0].dateKey, QStringLiteral("20240525"));
  EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));  // the child's lines gave tickets

  resetAutoRun();
  children.clear();
  startToday();
  ticks(1, 9);
  EXPECT_TRUE(children.isEmpty());
  ticks(1, 1);
  EXPECT_EQ(children.size(), 1);
  EXPECT_EQ(state().TickCounters[1], 0);
}

TEST_F(Engine, ABusyTickLosesItsActionAndWaitsAFullIntervalAgain) {
  startPast();
  state().VenueBusyFlag = -1;
  ticks(1, 3);
  EXPECT_TRUE(children.isEmpty());
  EXPECT_EQ(state().TickCounters[1], 0);
  state().VenueBusyFlag = 0;
  ticks(1, 2);
  EXPECT_TRUE(children.isEmpty());
  ticks(1, 1);
  EXPECT_EQ(children.size(), 1);
  EXPECT_EQ(state().VenueBusyFlag, 0);  // the action's tail cleared it
}

TEST_F(Engine, TicksWhileTheChildRunsOnlyCount) {
  startPast();
  whileChildRuns = [] {
    for (int i = 0; i < 30; ++i) {
      for (int t = 0; t < 4; ++t) RunnerTimerTick(t);
    }
  };
  ticks(1, 3);
  EXPECT_EQ(children.size(), 1);
  EXPECT_EQ(state().TickCounters[1], 0);  // 30 ticks: ten resets at the busy test
  EXPECT_EQ(state().TickCounters[2], 0);
  EXPECT_TRUE(runner().timerOn[1]);
  EXPECT_TRUE(runner().timerOn[2]);
}

// Stop and end pressed while the runner's purchase waits for the service (the wait lets
// events through) do not cut it short: the race is bought and booked, and the run stops or
// ends once the race's step has ended.
TEST_F(Engine, StopOrEndPressedDuringAPurchaseTakeEffectAfterIt) {
  for (const bool end : {false, true}) {
    resetAutoRun();
    orders.clear();
    startToday();
    setup().Option1 = 1;  // purchase mode
    at(9, 50);
    bool runningAfterThePress = false;
    QString stateBeforeThePress;  // what the runner holds as the press takes effect
    QString stakeBeforeThePress;
    autorun::setTicketBuyer([&](const TicketOrders& o) {
      const WorkScope waiting;  // the purchase waits for the service's answer
      // Asked for just before the press, so it looks just before the press takes effect.
      work::afterWork([&] {
        stateBeforeThePress = raceState(0, 1);
        stakeBeforeThePress = venue(0).TRuison;
      });
      if (end) RunnerEndPressed();
      else RunnerStopPressed();
      runningAfterThePress = runner().loaded && runner().timerOn[1];
      orders << o;
      return PurchaseReport{PurchaseOutcome::Bought, QString()};
    });
    ticks(1, 10);
    QCoreApplication::processEvents();  // the event loop turns after the step
    ASSERT_EQ(orders.size(), 1) << end;
    EXPECT_TRUE(runningAfterThePress) << end;
    EXPECT_EQ(stateBeforeThePress, QStringLiteral("1")) << end;  // bought and booked
    EXPECT_NE(stakeBeforeThePress, QStringLiteral("0")) << end;  // its stake
    if (end) {
      EXPECT_FALSE(runner().loaded);
    } else {
      EXPECT_TRUE(runner().loaded);
      EXPECT_FALSE(runner().anyTimerOn());
    }
  }
}

// The runner's action comes due while other work runs (a menu's download, a planner's
// purchase) and waits for it; the user closes a planner window and asks for the program's
// end during that work. Once the work has ended the planner is closed and the program ends:
// no analysis child starts, nothing is deposited or bought.
TEST_F(Engine, AnEndAskedWhileTheActionWaitsForOtherWorkStartsNothing) {
  const NewStartAfterTheEnd newStart;
  startToday();
  setup().Option1 = 1;  // purchase mode
  setup().Check4 = true;  // the deposit is due at the first action after 09:30
  setup().Text1 = QStringLiteral("50000");
  at(9, 50);
  PlannerModel model(QuinellaPlannerConfig());
  const QPointer<PlannerWindow> planner = new PlannerWindow(model);  // deleted on close
  planner->show();
  {
    const WorkScope otherWork;
    ticks(1, 10);
    UserClosesWindow(planner);
    EndProgram();
    EXPECT_TRUE(planner && planner->isVisible());
  }
  EXPECT_TRUE(ProgramEndsInEventLoop());
  EXPECT_TRUE(planner.isNull());
  EXPECT_TRUE(children.isEmpty());
  EXPECT_TRUE(deposits.isEmpty());
  EXPECT_TRUE(orders.isEmpty());
}

// The user asks for the program's end while the runner's race-day deposit waits for the
// service: the deposit is made, and its action begins nothing after it: no analysis child
// starts, nothing is bought, race 1 (due) stays as it was, and the program ends once the
// action is done.
TEST_F(Engine, AnEndAskedDuringTheDepositBeginsNothingAfterIt) {
  const NewStartAfterTheEnd newStart;
  startToday();
  setup().Option1 = 1;  // purchase mode
  setup().Check4 = true;
  setup().Text1 = QStringLiteral("50000");
  at(9, 50);  // race 1's bet time has come
  autorun::setDeposit([this](const QString& amount) {
    const WorkScope waiting;  // the deposit waits for the service's answer
    EndProgram();
    deposits << amount;
  });
  ticks(1, 10);
  EXPECT_EQ(deposits, QStringList{QStringLiteral("50000")});
  EXPECT_TRUE(children.isEmpty());
  EXPECT_TRUE(orders.isEmpty());
  EXPECT_EQ(raceState(0, 1), QString());
  EXPECT_TRUE(ProgramEndsInEventLoop());
}

// The user asks for the program's end while the analysis child of race 1 runs: the child
// ends as without the end, and then nothing is bought: the race stays as before its choice
// (no tickets, no stake booked, no record of a purchase), and the program ends once the
// child is done. A later start buys it while its time allows.
TEST_F(Engine, AnEndAskedWhileTheChildRunsLeavesTheRaceUnbought) {
  const NewStartAfterTheEnd newStart;
  startToday();
  setup().Option1 = 1;  // purchase mode
  at(9, 50);
  const QString investedBefore = venue(0).TRuison;
  whileChildRuns = [] { EndProgram(); };
  ticks(1, 10);
  ASSERT_EQ(children.size(), 1);
  EXPECT_TRUE(orders.isEmpty());
  EXPECT_EQ(raceState(0, 1), QString());
  EXPECT_TRUE(table(0).text(kFirstTicketRow, 3).isEmpty());
  EXPECT_TRUE(table(0).text(kStakeRow, 3).isEmpty());
  EXPECT_EQ(venue(0).TRuison, investedBefore);
  EXPECT_FALSE(RaceBoughtBefore(0, 3));
  EXPECT_TRUE(runner().log.isEmpty());
  EXPECT_TRUE(ProgramEndsInEventLoop());

  resetRunState();  // a later start, the child's course lines in the day file
  whileChildRuns = nullptr;
  ticks(1, 10);
  EXPECT_EQ(children.size(), 1);
  ASSERT_EQ(orders.size(), 1);
  EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
  EXPECT_TRUE(RaceBoughtBefore(0, 3));
}

// The same with race 1 found bought (the runner's purchase in the journal) and a child that
// gives no course lines: the race is left as it was, neither given up nor booked, and a later
// start books it as bought, still without course lines, and sends nothing.
TEST_F(Engine, AnEndAskedWhileTheChildOfARaceFoundBoughtRunsLeavesItUnbooked) {
  const NewStartAfterTheEnd newStart;
  JournalRecord record;
  record.id = QStringLiteral("bought-1");
  record.dateKey = QStringLiteral("20240526");
  record.venue = QStringLiteral("5");
  record.race = QStringLiteral("1");
  record.buyer = PurchaseBuyer::Runner;
  record.tickets << JournalTicket{QStringLiteral("3"), QStringLiteral("1-2"), 700};
  record.stake = 700;
  ASSERT_TRUE(journal::writeSent(record));
  ASSERT_TRUE(journal::writeOutcome(record.id, JournalOutcome::Bought, 7));
  startToday();
  setup().Option1 = 1;  // purchase mode
  table(0).setText(kCourseCodeRow, 3, QStringLiteral("13"));
  at(9, 50);
  const QString investedBefore = venue(0).TRuison;
  childWrites = false;
  whileChildRuns = [] { EndProgram(); };
  ticks(1, 10);
  ASSERT_EQ(children.size(), 1);
  EXPECT_EQ(raceState(0, 1), QString());
  EXPECT_TRUE(table(0).text(kFirstTicketRow, 3).isEmpty());
  EXPECT_TRUE(table(0).text(kStakeRow, 3).isEmpty());
  EXPECT_EQ(venue(0).TRuison, investedBefore);
  EXPECT_TRUE(runner().log.isEmpty());
  EXPECT_TRUE(ProgramEndsInEventLoop());

  resetRunState();  // a later start
  whileChildRuns = nullptr;
  ticks(1, 10);
  EXPECT_EQ(children.size(), 2);
  EXPECT_TRUE(orders.isEmpty());
  EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
  EXPECT_EQ(table(0).text(kFirstTicketRow, 3), QStringLiteral("1-2::700"));
  EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("700"));
  EXPECT_EQ(WholeYen(venue(0).TRuison), WholeYen(investedBefore) + 700);
}

// A simulated past day (a newer date listed), the user asks for the program's end while
// the payout step of race 1 downloads the payouts; the race is settled, and its settlement
// stops the venue (race 2 cancelled), the last running, which ends the day within the same
// action: the day's totals are shown with OK as on the newest date, no next day is asked
// for or started, and the program ends.
TEST_F(Engine, AnEndAskedInTheActionThatEndsTheSimulatedDayAsksForNoNextDay) {
  const NewStartAfterTheEnd newStart;
  startPast();
  runner().timerOn[2] = false;  // the second venue stopped before
  tickets(0, 3, {QStringLiteral("05:3.3:300")});
  table(0).setText(kRaceStateRow, 3, QStringLiteral("1"));
  table(0).setText(kRaceStateRow, 4, QStringLiteral("2"));
  for (int c = 5; c <= kLastRaceColumn; ++c) table(0).setText(kRaceStateRow, c, kRaceDone);
  onPayoutDownload = [](const QString& path) {
    const WorkScope waiting;  // the download lets events through
    EndProgram();
    linefile::appendLine(path, PayoutLine(QStringLiteral("2024052505031101"), {{0, {QStringLiteral("05"), 350}}}));
  };
  messages.answer(MsgAnswer::Yes);  // had the next day been asked for
  ticks(1, 3);
  EXPECT_EQ(payoutDownloads, 1);
  EXPECT_EQ(raceState(0, 1), kRaceDone);  // the step under way is done as without the end
  EXPECT_EQ(table(0).text(kPayoutRow, 3), QStringLiteral("1050"));
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(messages.shown()[0].text, DayTotalsMessage(multiDayTotals()));
  EXPECT_EQ(setup().ListIndex, 1);  // still the 25th
  EXPECT_EQ(RunDateEntry()->dateKey, QStringLiteral("20240525"));
  EXPECT_FALSE(runner().anyTimerOn());
  EXPECT_TRUE(children.isEmpty());
  EXPECT_TRUE(ProgramEndsInEventLoop());
}

// The next simulated day asked for (はい), the user asks for the program's end during its
// day's download: the download ends as without it, and nothing of the next day begins: no
// further download, no damaged-day question, no next day's run; the program ends.
TEST_F(Engine, AnEndAskedDuringTheNextDaysDownloadBeginsNoNextDay) {
  const NewStartAfterTheEnd newStart;
  startPast();
  runner().timerOn = {};  // the day's last race settled
  onDownload = [this](const QString&) {
    const WorkScope download;  // the download lets events through
    EndProgram();
    // Too few races (a damaged day), the day's own download again whole.
    writeDay(QStringLiteral("20240526"), downloads.size() == 1
                                             ? QStringList{RaLine(QStringLiteral("05"), QStringLiteral("1"), QStringLiteral("10:00:00"))}
                                             : VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)));
  };
  messages.answer(MsgAnswer::Yes);  // the next day
  messages.answer(MsgAnswer::No);   // had the damaged day been asked about
  EndOfDayCheck();
  EXPECT_EQ(downloads.size(), 1);
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_EQ(messages.shown()[0].text, NextDayQuestion(multiDayTotals()));
  EXPECT_EQ(setup().ListIndex, 1);  // still the 25th
  EXPECT_FALSE(runner().anyTimerOn());
  EXPECT_TRUE(runner().Command1Enabled[0]);
  EXPECT_TRUE(ProgramEndsInEventLoop());
}

// The next day's file there but damaged: はい to the next day, はい to the damaged-day
// question, and the program's end asked for during that second download. Whatever the
// download brings, nothing of the next day begins after it: no further question, no run
// (no timer on, the start button enabled), the venues' boxes as the day left them; the
// program ends.
TEST_F(Engine, AnEndAskedDuringTheDamagedNextDaysDownloadBeginsNoNextDay) {
  const struct {
    const char* name;
    QStringList brought;  // what the second download writes
  } cases[] = {
      {"the day still damaged", {RaLine(QStringLiteral("05"), QStringLiteral("1"), QStringLiteral("10:00:00"))}},
      {"the day whole", VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NewStartAfterTheEnd newStart;
    resetAutoRun();
    multiDayTotals() = MultiDayTotals{};
    messages.clear();
    downloads.clear();
    startPast();
    writeDay(QStringLiteral("20240526"), {RaLine(QStringLiteral("05"), QStringLiteral("1"), QStringLiteral("10:00:00"))});
    venue(0).TRuison = QStringLiteral("1200");
    venue(0).Ruison = QStringLiteral("700");
    runner().timerOn = {};  // the day's last race settled
    onDownload = [this, &c](const QString&) {
      const WorkScope download;  // the download lets events through
      EndProgram();
      writeDay(QStringLiteral("20240526"), c.brought);
    };
    messages.answer(MsgAnswer::Yes);  // the next day
    messages.answer(MsgAnswer::Yes);  // the damaged day downloaded anew
    messages.answer(MsgAnswer::Yes);  // had it been asked again
    EndOfDayCheck();
    EXPECT_EQ(downloads.size(), 1);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("データが破損しています。\r\n読み込みなおしますか？\r\n"));
    EXPECT_FALSE(runner().anyTimerOn());
    EXPECT_TRUE(runner().Command1Enabled[0]);
    EXPECT_FALSE(runner().Command1Enabled[1]);
    EXPECT_EQ(venue(0).TRuison, QStringLiteral("1200"));
    EXPECT_EQ(venue(0).Ruison, QStringLiteral("700"));
    EXPECT_TRUE(ProgramEndsInEventLoop());
    onDownload = nullptr;
  }
}

// The next day's file missing and not held by the link either: it is downloaded once; the
// day, chosen as the download left it (no race), runs nothing.
TEST_F(Engine, ANextDayTheLinkDoesNotHoldIsDownloadedOnce) {
  startPast();
  QFile::remove(paths::dayFilePath(QStringLiteral("20240526")));
  runner().timerOn = {};
  messages.answer(MsgAnswer::Yes);  // the next day
  EndOfDayCheck();
  EXPECT_EQ(downloads, QStringList{paths::dayFilePath(QStringLiteral("20240526")) + QStringLiteral("|20240526")});
  EXPECT_FALSE(runner().anyTimerOn());
}

// A child that did not begin (the program's end asked for before its start) leaves its race
// as it was: not chosen, not passed over, nothing in the runner's log.
TEST_F(Engine, AChildThatDidNotBeginLeavesTheRaceAsItWas) {
  startToday();
  setup().Option1 = 1;  // purchase mode
  at(9, 50);
  childOutcome = ChildOutcome::NotBegun;
  childWrites = false;
  ticks(1, 10);
  ASSERT_EQ(children.size(), 1);
  EXPECT_TRUE(orders.isEmpty());
  EXPECT_EQ(raceState(0, 1), QString());
  EXPECT_TRUE(runner().log.isEmpty());
  EXPECT_FALSE(RaceBoughtBefore(0, 3));
}

TEST_F(Engine, TheDepositIsMadeAtTheFirstActionAfterNineThirtyOnce) {
  startToday();
  setup().Check4 = true;
  setup().Text1 = QStringLiteral("50000");
  at(9, 30);
  ticks(1, 10);
  EXPECT_TRUE(deposits.isEmpty());
  at(9, 31);
  ticks(2, 10);
  EXPECT_EQ(deposits, QStringList{QStringLiteral("50000")});
  EXPECT_FALSE(setup().Check4);
  ticks(1, 10);
  EXPECT_EQ(deposits.size(), 1);

  // A past date makes no deposit.
  resetAutoRun();
  deposits.clear();
  startPast();
  setup().Check4 = true;
  ticks(1, 3);
  EXPECT_TRUE(deposits.isEmpty());
}

TEST_F(Engine, TheWalkPassesAWaitingColumnForALaterDueRace) {
  startToday();
  at(10, 20);
  table(0).setText(kBetTimeRow, 3, QStringLiteral("10:30"));  // race 1 waits
  table(0).setText(kBetTimeRow, 4, QStringLiteral("10:15"));  // race 2 is due
  ticks(1, 10);
  ASSERT_EQ(children.size(), 1);
  EXPECT_EQ(children[0].race, 2);
  EXPECT_EQ(raceState(0, 1), QString());
  // One race per action: race 2 is now waiting for its confirm time, race 1 still waits.
  ticks(1, 10);
  EXPECT_EQ(children.size(), 1);
}

TEST_F(Engine, PurchaseModeSkipsARaceTwoMinutesPastItsPostTime) {
  startWithRaceOnePastItsPostTime();
  table(0).setText(kPostTimeRow, 4, QStringLiteral("9:59"));
  table(0).setText(kBetTimeRow, 4, QStringLiteral("09:41"));
  ticks(1, 10);
  EXPECT_EQ(raceState(0, 1), kRaceDone);
  EXPECT_TRUE(children.isEmpty());
  EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("時間切れ"));
  ASSERT_EQ(runner().log.size(), 1);
  EXPECT_EQ(runner().log[0], QStringLiteral("10:00:00 ") + RunnerRaceName(0, 1) +
                                 QStringLiteral(": このレースは購入しません。出走時刻を過ぎています。"));
  ticks(1, 10);
  ASSERT_EQ(children.size(), 1);
  EXPECT_EQ(children[0].race, 2);
  EXPECT_EQ(runner().log.size(), 1);
}

// Whichever way a step ends, the runner's window shows it in that step: a race passed over
// for its post time shows its state and its log line at once, and so does the line of a
// deposit whose outcome could not be recorded, before any race's step.
TEST_F(Engine, EveryStepIsShownInTheStepItself) {
  startWithRaceOnePastItsPostTime();
  QStringList shown;  // the race's state and the newest log line, at each refresh
  windows.onRefresh = [&] {
    shown << raceState(0, 1) + QLatin1Char('|') + (runner().log.isEmpty() ? QString() : runner().log.last());
  };
  ticks(1, 10);
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_EQ(shown.last(), kRaceDone + QStringLiteral("|10:00:00 ") + RunnerRaceName(0, 1) +
                              QStringLiteral(": このレースは購入しません。出走時刻を過ぎています。"));

  // The deposit of the race day, its outcome unrecorded, at an action that steps on no race.
  setup().Check4 = true;
  autorun::setDeposit([](const QString&) { AddRunnerLogLineOf(QStringLiteral("入金"), DepositUnrecordedLogText()); });
  table(0).setText(kBetTimeRow, 4, QStringLiteral("23:00"));
  shown.clear();
  ticks(1, 10);
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(shown.last().endsWith(QStringLiteral("入金: ") + DepositUnrecordedLogText())) << shown.last().toStdString();
}

TEST_F(Engine, ThePerDateScanTakesRaceOneOfEveryVenueFirstAndPacesByTheVenueCounter) {
  childWrites = false;  // every action gives its race up, so each action is one child
  startPast(1);
  // The races the per-date setup chose, in the scan's order: by race, then by venue.
  QList<std::pair<int, int>> expected;
  for (int race = 1; race <= 12; ++race) {
    for (int v = 0; v < 2; ++v) {
      if (raceState(v, race).isEmpty()) expected.append({v, race});
    }
  }
  ASSERT_GE(expected.size(), 4);
  ASSERT_NE(expected[0].first, expected[1].first);  // both venues take part early
  // The scan counts the venue's counter, the venue's own gate the rest: every 2nd
  // dispatch acts on a past date, and a dispatch comes every 3rd tick of Timer(0).
  ticks(0, 5);
  EXPECT_TRUE(children.isEmpty());
  ticks(0, 1);
  ASSERT_EQ(children.size(), 1);
  EXPECT_FALSE(runner().timerOn[1]);  // the scan runs the venues itself
  ticks(0, 6 * 3);
  ASSERT_EQ(children.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(children[i].venue, expected[i].first) << i;
    EXPECT_EQ(children[i].race, expected[i].second) << i;
  }
  EXPECT_EQ(raceState(0, 1), kRaceDone);  // given up without a message
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(Engine, TodayThePerDateScanActsOnEveryFifthDispatch) {
  childWrites = false;
  startToday(1);
  ticks(0, 49);
  EXPECT_TRUE(children.isEmpty());
  ticks(0, 1);
  EXPECT_EQ(children.size(), 1);
}

TEST_F(Engine, ThePerDateScanPassesOverSlotsNotInTheRun) {
  childWrites = false;
  startPast(1);
  // A stale table of an earlier date in the third slot, which this run does not use.
  table(2).built = true;
  table(2).setText(kRaceStateRow, 3, QString());
  for (int c = 3; c <= 14; ++c) {
    table(0).setText(kRaceStateRow, c, kRaceDone);
    table(1).setText(kRaceStateRow, c, kRaceDone);
  }
  messages.answer(MsgAnswer::No);
  ticks(0, 3);
  EXPECT_TRUE(children.isEmpty());
  EXPECT_FALSE(runner().anyTimerOn());  // the day ended
  EXPECT_EQ(messages.shown().size(), 1);
}

TEST_F(Engine, ThePerVenueAllFinishedStopEndsTheDay) {
  startPast();
  for (int c = 3; c <= 14; ++c) table(0).setText(kRaceStateRow, c, kRaceDone);
  ticks(1, 3);
  EXPECT_FALSE(runner().timerOn[1]);
  EXPECT_EQ(table(0).status(), kStatusStopped);
  EXPECT_TRUE(runner().timerOn[2]);
  EXPECT_TRUE(messages.shown().isEmpty());  // venue 2 still runs
  for (int c = 3; c <= 14; ++c) table(1).setText(kRaceStateRow, c, kRaceDone);
  messages.answer(MsgAnswer::No);
  ticks(2, 3);
  EXPECT_FALSE(runner().anyTimerOn());
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_EQ(multiDayTotals().fields[kTotalDays], 1);
}

TEST_F(Engine, TheStopButtonEndsNoDay) {
  startPast();
  ticks(1, 3);
  RunnerCommand1Click(1);
  EXPECT_FALSE(runner().anyTimerOn());
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_EQ(multiDayTotals().fields[kTotalDays], 0);
}

TEST_F(Engine, TimerZeroInPerVenueModeStops) {
  startPast();
  runner().timerOn[0] = true;
  ticks(0, 3);
  EXPECT_FALSE(runner().anyTimerOn());
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(Engine, TheLastPerDateRaceEndsTheDayWithTotalsAndTheQuestion) {
  childWrites = false;
  startPast(1);
  messages.answer(MsgAnswer::No);
  int chosen = 0;
  for (int v = 0; v < 2; ++v) {
    for (int race = 1; race <= 12; ++race) chosen += raceState(v, race).isEmpty() ? 1 : 0;
  }
  const HeadlessRunResult run = RunHeadless(10000);
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(children.size(), chosen);
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("同一条件で翌日もシミュレーションを行いますか？")));
  EXPECT_TRUE(runner().Command1Enabled[0]);
  EXPECT_EQ(multiDayTotals().fields[kTotalDays], 1);
}

TEST_F(Engine, CourseLinesInTheFileStartNoChildAndOnlyKtStartsOne) {
  startPast();
  const QString path = paths::dayFilePath(QStringLiteral("20240525"));
  linefile::appendLines(path, FullCourseLines(QStringLiteral("0501")));
  ticks(1, 3);
  EXPECT_TRUE(children.isEmpty());
  EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));

  // Race 2: only its KT line; the child adds both, the first KT line stays in use.
  linefile::appendLine(path, CourseLine(QStringLiteral("KT"), QStringLiteral("0502"), {{2, QStringLiteral("5-6")}}));
  table(0).setText(kRaceStateRow, 3, kRaceDone);
  table(0).setText(kCourseCodeRow, 4, QStringLiteral("13"));  // its first field is 2
  ticks(1, 3);
  ASSERT_EQ(children.size(), 1);
  EXPECT_EQ(table(0).text(kFirstTicketRow, 4).left(4), QStringLiteral("5-6:"));
}

TEST_F(Engine, AChildThatWritesNothingFailsOrIsKilledGivesTheRaceUp) {
  const QList<std::pair<bool, ChildOutcome>> cases = {
      {false, ChildOutcome::Ended}, {true, ChildOutcome::Failed}, {true, ChildOutcome::Killed}};
  int race = 1;
  startPast();
  for (const auto& [writes, outcome] : cases) {
    childWrites = writes;
    childOutcome = outcome;
    ticks(1, 3);
    EXPECT_EQ(raceState(0, race), kRaceDone) << race;
    // No message, but the race's stake row and the runner's log say why nothing is bought.
    EXPECT_EQ(table(0).text(kStakeRow, race + 2), QStringLiteral("分析失敗")) << race;
    EXPECT_TRUE(table(0).text(kFirstTicketRow, race + 2).isEmpty()) << race;
    ASSERT_EQ(runner().log.size(), race);
    EXPECT_TRUE(runner().log.last().endsWith(RunnerRaceName(0, race) +
                                             QStringLiteral(": このレースは購入しません。分析から買目データが得られませんでした。")))
        << runner().log.last().toStdString();
    ++race;
  }
  EXPECT_EQ(children.size(), 3);
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(Engine, CourseLineKeysAndTheFirstOfTwoLines) {
  EXPECT_EQ(CourseLineKey(QStringLiteral("KT"), QStringLiteral("10"), 9), QStringLiteral("KT,1009,"));
  EXPECT_EQ(CourseLineKey(QStringLiteral("KO"), QStringLiteral("05"), 11), QStringLiteral("KO,0511,"));
  const QString path = paths::dayFilePath(QStringLiteral("20240525"));
  writeCp932Lines(path, {QStringLiteral("KT,0511,a,"), QStringLiteral("KT,05110,x,"), QStringLiteral("KT,0511,b,"),
                         QStringLiteral("KO,0511,c,")});
  RaceCourseLines lines;
  FindRaceCourseLines(path, QStringLiteral("05"), 11, lines);
  EXPECT_EQ(lines.kt, QStringLiteral("KT,0511,a,"));
  EXPECT_EQ(lines.ko, QStringLiteral("KO,0511,c,"));
  RaceCourseLines none;
  FindRaceCourseLines(paths::dayFilePath(QStringLiteral("20240101")), QStringLiteral("05"), 11, none);
  EXPECT_FALSE(none.hasKt || none.hasKo);
}

}  // namespace
}  // namespace bv::test
