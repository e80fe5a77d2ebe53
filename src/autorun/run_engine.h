#pragma once
// The automatic run: the runner window's four timers tick once a second into
// RunnerTimerTick. A tick gate turns the ticks into one action every 10 ticks (3 while a
// past date is simulated); an action that falls into the runner's own busy action is lost,
// one that falls into other work that lets events through (a download, a race's load)
// starts once that work has ended (platform/step_after_work.h). On the race day
// the first action after 09:30 makes the deposit. Timer 0 drives the per-date accounting:
// it picks the first pending race over the venues (race 1 of every venue before race 2)
// and runs that venue's action; timers 1..3 are the venues' actions, each of which walks
// its race table and hands at most one race to the bet-time step (the course lines, with
// the analysis child when they are missing, then the tickets) or to the confirm-time step
// (the payout). Every action ends in the end-of-day check. Once the program's end has been
// asked for during an action (platform/work_scope.h) it begins no further step: after its
// deposit it steps on no race, after its analysis child it leaves the race as it was.
#include <QString>

namespace bv {

// The course lines of a race in its day file: the first "KT" and "KO" line whose first
// 8 characters are the key ("KT," venue code, race number, ",").
struct RaceCourseLines {
  QString kt;
  QString ko;
  bool hasKt = false;
  bool hasKo = false;
  bool complete() const { return hasKt && hasKo; }
};
// The key of a race's course line: tag ("KT" or "KO"), "," the venue code and the race
// number in two digits each, ",".
QString CourseLineKey(const QString& tag, const QString& venueCode, int race);
// Fills what is still missing of `lines` from the day file (a line found before stays).
void FindRaceCourseLines(const QString& dayFilePath, const QString& venueCode, int race, RaceCourseLines& lines);

// The Timer event of RP7200.Timer(index), index 0..3.
void RunnerTimerTick(int index);
// The bet-time step of the race in column `column` of the venue.
void BetTimeStep(int venue, int column);
// The confirm-time step of the race in column `column` of the venue.
void ConfirmTimeStep(int venue, int column, bool raceDay);

}  // namespace bv
