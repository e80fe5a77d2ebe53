#pragma once
// What the shell calls of the bracket judgement and the candidate lists. Until they are
// built these do nothing.
#include <QtGlobal>

namespace bv {

void SetupComprehensiveAnalysis();
void ResetBetJudgementList();
void SetupBetJudgementWindow();
void FillBetJudgementList();
void ShowComprehensiveSnapshot(int snapshot);
// 1 once the bracket graph is drawn; the race selection sets it to 0 to have it redrawn.
quint8& BracketGraphDrawn();

}  // namespace bv
