#pragma once
// What the shell calls of the bracket judgement and the candidate lists.
#include <QtGlobal>

#include "analysis/judgement/bracket_graph.h"

namespace bv {

// The comprehensive analysis of the race into RP1700 (caption "枠連総合分析", docked under
// the main window, not shown), its work-table rows and the bracket graph.
void SetupComprehensiveAnalysis();
// The bet-judgement list RP1600 (bet_judgement_list.h): the default sort buttons and
// CheckMemo all "0"; the caption and docking; the refill of its 36 rows (nothing while the
// driver's no-refresh flag is up; a failing statement blanks the rows and raises
// AnalysisDatabaseError).
void ResetBetJudgementList();
void SetupBetJudgementWindow();
void FillBetJudgementList();
// RP1700's popularity column for snapshot 0 (Thru) to 4.
void ShowComprehensiveSnapshot(int snapshot);

}  // namespace bv
