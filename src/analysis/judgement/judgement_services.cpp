#include "analysis/judgement/judgement_services.h"

namespace bv {

void SetupComprehensiveAnalysis() {}
void ResetBetJudgementList() {}
void SetupBetJudgementWindow() {}
void FillBetJudgementList() {}
void ShowComprehensiveSnapshot(int) {}

quint8& BracketGraphDrawn() {
  static quint8 drawn = 0;
  return drawn;
}

}  // namespace bv
