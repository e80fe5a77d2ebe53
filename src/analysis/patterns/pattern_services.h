#pragma once
// What the shell calls of the pattern database analyses. Until they are built these do
// nothing.
namespace bv {

void SetupBracketQuinellaDatabaseWindow();
void SetupPopularityDifferenceWindow();
void SetupMoNoDifferenceWindow();
void SetupOddsDivergenceWindow();
void FillBracketQuinellaDatabase(bool fromSortClick, int snapshot);
void ShowPopularityDifference(int snapshot);
void ShowMoNoDifference(int snapshot);
void ShowOddsDivergence(int snapshot);
// The three pattern-difference analyses of snapshot n, run by the five-snapshot pass.
void AnalysePopularityDifference(int snapshot);
void AnalyseMoNoDifference(int snapshot);
void AnalyseOddsDivergence(int snapshot);

}  // namespace bv
