#pragma once
// What the shell calls and reads of the bet planners: their per-race set-ups, the course
// runs that publish the courses' bets, the race choice's reset, the published table and
// the drag-and-drop counter.
#include "planners/course_tables.h"
#include "planners/planner_model.h"

namespace bv {

// The three planners of the run: bracket quinella (RP4100), quinella (RP4200), win (RP4300).
PlannerModel& BracketPlanner();
PlannerModel& QuinellaPlanner();
PlannerModel& WinPlanner();

void SetupBracketPlanner();
void SetupQuinellaPlanner();
void SetupWinPlanner();
// The courses' publication: bracket quinella, quinella, win.
void kekkaW();
void KekkaU();
void KekkaT();

// The race choice: the bracket planner's combination table and candidate list blank,
// every course cell "" and every availability -1.
void ResetPlannersForRace();
// The race analysis's first step: the win planner's eight course buttons enabled.
void EnableWinCourseButtons();
// Empties the bracket-quinella planner's candidate list and combination table (every
// entry the empty entry).
void ClearPlannerCandidates();

}  // namespace bv
