#include "analysis/patterns/pattern_services.h"

namespace bv {

void SetupBracketQuinellaDatabaseWindow() {}
void SetupPopularityDifferenceWindow() {}
void SetupMoNoDifferenceWindow() {}
void SetupOddsDivergenceWindow() {}
void FillBracketQuinellaDatabase(bool, int) {}
void ShowPopularityDifference(int) {}
void ShowMoNoDifference(int) {}
void ShowOddsDivergence(int) {}
void AnalysePopularityDifference(int) {}
void AnalyseMoNoDifference(int) {}
void AnalyseOddsDivergence(int) {}

}  // namespace bv
