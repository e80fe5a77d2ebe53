#pragma once
// What the shell calls of the bracket judgement and the candidate lists. Until they are
// built these do nothing.
#include <QtGlobal>

namespace bv {

void SetupComprehensiveAnalysis();
// The bet-judgement list RP1600 (bet_judgement_list.h): the default sort buttons and
// CheckMemo all "0"; the caption and docking; the refill of its 36 rows (nothing while the
// driver's no-refresh flag is up; a failing statement blanks the rows and raises
// AnalysisDatabaseError).
void ResetBetJudgementList();
void SetupBetJudgementWindow();
void FillBetJudgementList();
void ShowComprehensiveSnapshot(int snapshot);
// 1 once the bracket graph is drawn; the race selection sets it to 0 to have it redrawn.
quint8& BracketGraphDrawn();

}  // namespace bv
