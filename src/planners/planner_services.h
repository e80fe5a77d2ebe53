#pragma once
// What the shell calls and reads of the bet planners: their per-race set-ups, the course
// runs that publish the courses' bets, the published table and the drag-and-drop counter.
// Until the planners are built the set-ups and course runs do nothing.
#include <QString>
#include <QtGlobal>
#include <array>

namespace bv {

void SetupBracketPlanner();
void SetupQuinellaPlanner();
void SetupWinPlanner();
void kekkaW();
void KekkaU();
void KekkaT();

// 864 texts: the combination at bet x 144 + course x 18 + row and its expected odds at
// 432 + the same index (bet 0 win, 1 bracket quinella, 2 quinella; course 0-7; row 0-17).
std::array<QString, 864>& CourseResultTable();
// Entry course x 3 + bet: -1 when the course is offered for that bet type.
std::array<qint16, 24>& CourseAvailability();
// The planners' drag-and-drop counter; the main window's timer resets it.
quint8& DragDropCount();
// Empties the bracket-quinella planner's candidate list and combination table (every
// entry the empty entry).
void ClearPlannerCandidates();

}  // namespace bv
