#include "analysis/judgement/candidate_selection.h"

#include "analysis/judgement/candidate_lists.h"
#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/snapshot_services.h"
#include "run/main_database.h"

namespace bv {

namespace {
// The marks go to 0 first, so a failing statement leaves no mark of an earlier race; without
// an open analysis database no list has a row.
void select(const CandidateTwin& twin, PlannerComboTable& table, void (*refreshRows)()) {
  WriteCourseMarks(table, CourseMarkRows{}, twin.pairCount());
  QSqlDatabase db = mainDatabase();
  if (!db.isOpen()) return;
  if (refreshRows) refreshRows();
  SelectCandidatesOn(db, twin, BracketSnapshots()[0].AdjPatternCode, table);
}
}  // namespace

void SelectBracketCandidates(PlannerComboTable& table) {
  select(BracketCandidateTwin(), table, nullptr);
}

void SelectQuinellaCandidates(PlannerComboTable& table) {
  select(QuinellaCandidateTwin(), table, [] { BuildQuinellaPatternRows(0); });
}

}  // namespace bv
