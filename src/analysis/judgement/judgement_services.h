#pragma once
// What the shell calls of the bracket judgement and the candidate lists.
#include <QtGlobal>

#include "analysis/judgement/bracket_graph.h"

namespace bv {

// The comprehensive analysis of the race into RP1700 (caption "枠連総合分析", docked under
// the main window, not shown), its work-table rows and the bracket graph.
void SetupComprehensiveAnalysis();
void ResetBetJudgementList();
void SetupBetJudgementWindow();
void FillBetJudgementList();
// RP1700's popularity column for snapshot 0 (Thru) to 4.
void ShowComprehensiveSnapshot(int snapshot);

}  // namespace bv
