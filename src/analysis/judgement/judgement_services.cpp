#include "analysis/judgement/judgement_services.h"

namespace bv {

void ResetBetJudgementList() {}
void SetupBetJudgementWindow() {}
void FillBetJudgementList() {}

}  // namespace bv
