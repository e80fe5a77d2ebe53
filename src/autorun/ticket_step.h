#pragma once
// The bet-time step's second half: the race's tickets out of its course lines ("KT"
// combinations, "KO" expected odds) by its CourseCode, the recovery stake, the race marked
// chosen, and in purchase mode the purchase with the error policy of the options.
#include <QString>
#include <QStringList>

#include "autorun/runner_services.h"

namespace bv {

// The first field of a course's 18 tickets in the course lines (2 .. 308); -1 for a code
// outside the 18 courses.
int CourseFirstField(const QString& courseCode);
// The fields of a course line: the pieces before each comma, at most 401.
QStringList CourseLineFields(const QString& line);
// The orders of the race's ticket rows (column `column` of the venue's table).
TicketOrders RaceOrders(int venue, int column);

// The step for the race in column `column` of the venue with the race's course lines. In
// purchase mode a race already bought is kept as bought (KeepRaceFoundBought) and not sent
// again. A purchase that may have been made or was made without its record stays bought,
// shows in the runner's log and stops the run; one that may have been made is shown and
// logged so again when a run of this program or a new start finds it.
void ChooseRaceTickets(int venue, int column, const QString& ktLine, const QString& koLine);
// In purchase mode, a race already bought (the runs' own record of it in this program,
// whatever its bet type; else the runner's purchases of the race in the purchase journal,
// or its PAT lines, of its course's bet type, or of every bet type when no course is chosen)
// is kept as bought, whatever course is chosen now and whether or not its analysis gave
// course lines (empty texts for none): its rows are the tickets as sent in this program, or
// else the tickets bought, one row for each (combination and amount), each with the odds of
// the course lines for its combination (empty where they hold none); its stake is booked
// and it goes on to its payout step. True when the race was found bought and kept.
bool KeepRaceFoundBought(int venue, int column, const QString& ktLine, const QString& koLine);
// True when the race's purchase is recorded as the step above finds it (purchase mode).
bool RaceBoughtBefore(int venue, int column);

}  // namespace bv
