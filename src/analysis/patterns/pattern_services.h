#pragma once
// What the shell calls of the pattern database analyses: the bracket-quinella database
// window and the three difference windows (set-up per race, display per snapshot).
#include <functional>

#include "planners/planner_inputs.h"

namespace bv {

// The database window's set-up: caption, order back to P-DB (refilled when another order
// was chosen), hidden and docked by its window.
void SetupBracketQuinellaDatabaseWindow();
// Fills the database for a snapshot in the chosen order (fromSortClick false: snapshot is
// the snapshot, the order the model's Opt_Sort), or, from a click on Opt_Sort, for the
// main window's chosen snapshot in the order passed as snapshot. Nothing without an open
// analysis database; a failing statement raises to the caller.
void FillBracketQuinellaDatabase(bool fromSortClick, int snapshot);
// The rows as the planners read them (pair caption and both "*" columns, row by row).
class BracketQuinellaDatabase;
DatabaseRows ReadBracketDatabaseRows(const BracketQuinellaDatabase& db);
// Where the fill reads the main window's chosen snapshot (unset: 0).
void setSnapshotChoiceSource(std::function<int()> source);
void SetupPopularityDifferenceWindow();
void SetupMoNoDifferenceWindow();
void SetupOddsDivergenceWindow();
void ShowPopularityDifference(int snapshot);
void ShowMoNoDifference(int snapshot);
void ShowOddsDivergence(int snapshot);
// The three pattern-difference analyses of snapshot n, run by the five-snapshot pass.
void AnalysePopularityDifference(int snapshot);
void AnalyseMoNoDifference(int snapshot);
void AnalyseOddsDivergence(int snapshot);

}  // namespace bv
