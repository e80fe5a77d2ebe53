#include "analysis/patterns/pattern_services.h"

#include "analysis/patterns/difference_window.h"

namespace bv {

void SetupBracketQuinellaDatabaseWindow() {}
void SetupPopularityDifferenceWindow() { SetupDifferenceWindow(0); }
void SetupMoNoDifferenceWindow() { SetupDifferenceWindow(1); }
void SetupOddsDivergenceWindow() { SetupDifferenceWindow(2); }
void FillBracketQuinellaDatabase(bool, int) {}
void ShowPopularityDifference(int snapshot) { ShowDifference(0, snapshot); }
void ShowMoNoDifference(int snapshot) { ShowDifference(1, snapshot); }
void ShowOddsDivergence(int snapshot) { ShowDifference(2, snapshot); }

}  // namespace bv
