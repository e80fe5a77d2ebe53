#pragma once
// The planners read the main window's result labels and its pattern label through
// plannerSources(); the main window hands them over when it is made.
namespace bv {

class RP1010;

void ConnectPlannerInputs(RP1010& main);

}  // namespace bv
