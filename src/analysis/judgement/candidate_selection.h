#pragma once
// The candidate selections the planners run at the end of their combination build, on the
// run's analysis database and the ADJ pattern of the Thru snapshot (candidate_lists.h).
#include "planners/planner_records.h"

namespace bv {

// The bracket pairs' course marks into rows 0..35 of the bracket-quinella planner's table.
void SelectBracketCandidates(PlannerComboTable& table);
// Rebuilds the quinella rows of snapshot 0, then the horse pairs' course marks into rows
// 0..152 of the quinella planner's table.
void SelectQuinellaCandidates(PlannerComboTable& table);

}  // namespace bv
