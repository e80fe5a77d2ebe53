#include "autorun/run_engine.h"

#include "autorun/auto_runner_controls.h"
#include "autorun/auto_setup_procedures.h"
#include "autorun/autorun_session.h"
#include "autorun/end_of_day.h"
#include "autorun/payout_step.h"
#include "autorun/race_pass_over.h"
#include "autorun/race_times.h"
#include "autorun/runner_boxes.h"
#include "autorun/runner_services.h"
#include "autorun/ticket_step.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/line_file.h"
#include "platform/step_after_work.h"
#include "platform/work_scope.h"
#include "racedata/race_lines.h"
#include "racedata/schedule_table.h"

namespace bv {

namespace {

constexpr int kTodayThreshold = 10;
constexpr int kPastThreshold = 3;

void refreshWindows() {
  if (AutoRunWindows* w = autorun::windows()) w->refresh();
}

QString nowText(const char* format) { return clock::now().toString(QString::fromLatin1(format)); }

bool pendingState(const QString& state) {
  return state.isEmpty() || state == QLatin1String("1") || state == QLatin1String("2");
}

// A venue slot takes part in the run when its frame shows and its course note names a
// choice; the slots of a date with fewer venues, or left out, are passed over.
bool venueInRun(const RunnerVenue& venue) { return venue.frameShown && venue.counted() && venue.table.built; }

bool allFinished(const AutoRaceTable& table) {
  for (int c = kFirstRaceColumn; c <= kLastRaceColumn; ++c) {
    if (table.text(kRaceStateRow, c) != kRaceDone) return false;
  }
  return true;
}

// Counts a tick of timer `index`; true on the tick that opens its gate (every 10th, every
// 3rd while a past date is simulated).
bool tickGateOpens(int index) {
  RunnerTicks& ticks = autoRun().ticks;
  const ScheduleEntry* entry = RunDateEntry();
  ticks.TickCounters[index] += 1;
  const bool past = entry && clock::todayKey() > entry->dateKey;
  if (ticks.TickCounters[index] < (past ? kPastThreshold : kTodayThreshold)) return false;
  ticks.TickCounters[index] = 0;
  return true;
}

void timerAction(int index);

// The race day's deposit, once 09:30 has passed; its outcome (its label, a line of the log)
// is shown before any race's step.
void depositOnRaceDay() {
  AutoSetupState& s = autoRun().setup;
  if (!s.Check4 || nowText("hhmm") <= QLatin1String("0930")) return;
  autorun::deposit(s.Text1);
  ClickDeposit(false);
  refreshWindows();
}

void perDateScan() {
  AutoRunSession& session = autoRun();
  AutoRunnerState& r = session.runner;
  for (int v = 0; v < 3; ++v) r.timerOn[v + 1] = false;
  refreshWindows();
  for (int c = kFirstRaceColumn; c <= kLastRaceColumn; ++c) {
    for (int v = 0; v < 3; ++v) {
      const RunnerVenue& venue = r.venues[v];
      if (!venueInRun(venue) || !pendingState(venue.table.text(kRaceStateRow, c))) continue;
      // The venue's timer event runs within this action, as its own tick would.
      session.ticks.TickCounters[v + 1] += 1;
      if (tickGateOpens(v + 1)) timerAction(v + 1);
      return;
    }
  }
  // Nothing pending: the day is over. The run stops and the end of the day follows.
  session.ticks.VenueBusyFlag = -1;
  RunnerCommand1Click(1);
  EndOfDayCheck();
}

void venueWalk(int index, bool raceDay) {
  AutoRunSession& session = autoRun();
  const int v = index - 1;
  session.ticks.VenueBusyFlag = -1;
  AutoRaceTable& table = session.runner.venues[v].table;
  const QString now = nowText("hh:mm");
  for (int c = kFirstRaceColumn; c <= kLastRaceColumn; ++c) {
    const QString state = table.text(kRaceStateRow, c);
    if (state.isEmpty() || state == QLatin1String("2")) {
      if (!raceDay || now >= table.text(kBetTimeRow, c)) {
        BetTimeStep(v, c);
        return;
      }
    } else if (state == QLatin1String("1")) {
      if (!raceDay || now >= table.text(kConfirmTimeRow, c)) {
        ConfirmTimeStep(v, c, raceDay);
        return;
      }
    } else if (allFinished(table)) {
      session.runner.timerOn[index] = false;
      table.setStatus(kStatusStopped);
      table.Row = kStatusRow;
      table.Col = kTitleColumn;
      StopAllVenues();
      refreshWindows();
    }
  }
  EndOfDayCheck();
}

}  // namespace

QString CourseLineKey(const QString& tag, const QString& venueCode, int race) {
  return CourseLineHead(tag, venueCode, QString::number(race));
}

void FindRaceCourseLines(const QString& dayFilePath, const QString& venueCode, int race, RaceCourseLines& lines) {
  if (lines.complete() || dayFilePath.isEmpty() || !linefile::exists(dayFilePath)) return;
  const QString ktKey = CourseLineKey(QStringLiteral("KT"), venueCode, race);
  const QString koKey = CourseLineKey(QStringLiteral("KO"), venueCode, race);
  // Only the lines holding a key are decoded (a day before the race's analysis: none).
  const linefile::ReadResult file = linefile::readLinesHoldingAny(dayFilePath, {ktKey, koKey});
  if (file.status != linefile::ReadStatus::Ok) return;
  for (const QString& line : file.lines) {
    if (!lines.hasKt && line.left(8) == ktKey) {
      lines.kt = line;
      lines.hasKt = true;
    } else if (!lines.hasKo && line.left(8) == koKey) {
      lines.ko = line;
      lines.hasKo = true;
    }
    if (lines.complete()) return;
  }
}

namespace {

// The action of timer `index` once its tick gate has opened. It is work as a whole (its
// analysis child, its purchase, its messages and what lies between them): the user's input,
// closes and the program's end wait for its end.
void timerAction(int index) {
  AutoRunSession& session = autoRun();
  const ScheduleEntry* entry = RunDateEntry();
  if (session.ticks.VenueBusyFlag == -1 || !entry) return;
  const WorkScope work;
  const bool raceDay = clock::todayKey() == entry->dateKey;
  if (raceDay) depositOnRaceDay();
  // The program's end asked for during the deposit: no race is stepped on or settled, no day
  // ends; the end follows this action.
  if (work::endAsked()) return;
  if (index == 0) {
    if (session.setup.Option2 == 1) perDateScan();
    else RunnerCommand1Click(1);
    return;
  }
  venueWalk(index, raceDay);
}

// The timers' actions that wait for the end of other work, one for each timer.
StepAfterWork& waitingAction(int index) {
  static StepAfterWork steps[4];
  return steps[index];
}

}  // namespace

void RunnerTimerTick(int index) {
  if (index < 0 || index > 3 || !tickGateOpens(index)) return;
  // A tick within the runner's own action is lost.
  if (autoRun().ticks.VenueBusyFlag == -1 || !RunDateEntry()) return;
  // Within other work (a download, a race's load, a purchase of a planner) the action
  // starts once that work has ended, if the run still wants it then.
  waitingAction(index).run([index] { timerAction(index); },
                           [index] {
                             const AutoRunnerState& runner = autoRun().runner;
                             return runner.loaded && runner.timerOn[static_cast<size_t>(index)];
                           });
}

namespace {

// Purchase mode: the race's post time is more than two minutes past and the race was not
// bought before (one bought before goes on to its payout step all the same). The post time
// as the day file writes it ("9:50") is compared as "hh:nn" ("09:50").
bool pastPostTime(int venue, int column) {
  const AutoRunSession& session = autoRun();
  if (session.setup.Option1 != 1) return false;
  const QString post = session.runner.venues[venue].table.text(kPostTimeRow, column);
  const QString late = clock::now().addSecs(-120).toString(QStringLiteral("hh:mm"));
  return late >= ShiftedClockText(post, 0) && !RaceBoughtBefore(venue, column);
}

void giveUpRace(int venue, int column, PassOverReason reason) {
  autoRun().runner.venues[venue].table.setText(kRaceStateRow, column, kRaceDone);
  PassOverRace(venue, column, reason);
}

// The bet-time step of the race without its tail (the windows shown, the end of the day).
void stepRaceAtBetTime(int venue, int column) {
  AutoRunSession& session = autoRun();
  const ScheduleEntry* entry = RunDateEntry();
  if (!entry) {
    session.runner.venues[venue].table.setText(kRaceStateRow, column, kRaceDone);
    return;
  }
  if (pastPostTime(venue, column)) {
    giveUpRace(venue, column, PassOverReason::PastPostTime);
    return;
  }
  const int race = column - 2;
  const QString venueCode = entry->venues[venue].venueCode;
  const QString path = paths::dayFilePath(entry->dateKey);
  RaceCourseLines lines;
  FindRaceCourseLines(path, venueCode, race, lines);
  ChildOutcome child = ChildOutcome::Ended;
  if (!lines.complete()) {
    const AnalysisChildRequest request{session.setup.ListIndex, venue, race, entry->dateKey};
    child = autorun::runAnalysisChild(request);
    if (child == ChildOutcome::Ended) FindRaceCourseLines(path, venueCode, race, lines);
  }
  // The run was ended while the child ran: nothing is left to book into.
  if (!session.runner.loaded) return;
  // No child started (the program's end asked for before it): the race is left as it was,
  // neither chosen nor passed over, for a later start.
  if (child == ChildOutcome::NotBegun) return;
  const bool linesGiven = child == ChildOutcome::Ended && lines.complete();
  if (work::endAsked()) {
    // The program's end asked for while the child ran: a race with course lines is left as
    // it was, neither chosen nor bought, so that a later start may buy it while its time
    // allows; so is one bought before, for a later start to book it. Any other is given up.
    const bool leftForLater = linesGiven || (session.setup.Option1 == 1 && RaceBoughtBefore(venue, column));
    if (!leftForLater) giveUpRace(venue, column, PassOverReason::NoCourseLines);
    return;
  }
  if (linesGiven) {
    ChooseRaceTickets(venue, column, lines.kt, lines.ko);
    return;
  }
  // No course lines: a race bought before is kept as bought all the same (in purchase
  // mode); any other is given up.
  const bool keptAsBought = KeepRaceFoundBought(venue, column, lines.kt, lines.ko);
  if (!keptAsBought) giveUpRace(venue, column, PassOverReason::NoCourseLines);
}

}  // namespace

// Whichever way the race's step ends (passed over, chosen, bought, kept, given up or left
// as it was), the windows show it before the end of the day is looked at.
void BetTimeStep(int venue, int column) {
  stepRaceAtBetTime(venue, column);
  refreshWindows();
  EndOfDayCheck();
}

void ConfirmTimeStep(int venue, int column, bool raceDay) {
  SettleRace(venue, column, raceDay);
  refreshWindows();
  EndOfDayCheck();
}

}  // namespace bv
