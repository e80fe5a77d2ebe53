#include "planners/planner_services.h"

namespace bv {

void SetupBracketPlanner() {}
void SetupQuinellaPlanner() {}
void SetupWinPlanner() {}
void kekkaW() {}
void KekkaU() {}
void KekkaT() {}

std::array<QString, 864>& CourseResultTable() {
  static std::array<QString, 864> table;
  return table;
}

std::array<qint16, 24>& CourseAvailability() {
  static std::array<qint16, 24> flags{};
  return flags;
}

quint8& DragDropCount() {
  static quint8 count = 0;
  return count;
}

void ClearPlannerCandidates() {}

}  // namespace bv
