#pragma once
// Hands the planners their readers of the analyses and the race views (plannerSources()):
// the snapshot odds, the analysed race's starter count and key, the bracket-quinella
// database rows, the odds series and the race card, the candidate lists' course marks, the
// check memo and the bracket graph's designations. Called once at start, before a race is
// chosen.
namespace bv {

void ConnectPlannerSources();

}  // namespace bv
