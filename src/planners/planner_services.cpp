/*
 * Keeps the three planner models as function-local statics, each built with its configuration on
 * first use and kept for the run; the other functions pass the shell's calls to the matching
 * model.
 */
#include "planners/planner_services.h"

namespace bv {

PlannerModel& BracketPlanner() {
  static PlannerModel model(BracketPlannerConfig());
  return model;
}

PlannerModel& QuinellaPlanner() {
  static PlannerModel model(QuinellaPlannerConfig());
  return model;
}

PlannerModel& WinPlanner() {
  static PlannerModel model(WinPlannerConfig());
  return model;
}

void SetupBracketPlanner() { BracketPlanner().Setup(); }
void SetupQuinellaPlanner() { QuinellaPlanner().Setup(); }
void SetupWinPlanner() { WinPlanner().Setup(); }
void kekkaW() { BracketPlanner().PublishCourses(); }
void KekkaU() { QuinellaPlanner().PublishCourses(); }
void KekkaT() { WinPlanner().PublishCourses(); }

// Of the three planners only the bracket one is blanked here; the course tables are blanked with
// it.
void ResetPlannersForRace() {
  BracketPlanner().BlankTables();
  BlankCourseTables();
}

void EnableWinCourseButtons() { WinPlanner().Display.Option1.enabled.fill(true); }

void ClearPlannerCandidates() { BracketPlanner().BlankTables(); }

}  // namespace bv
