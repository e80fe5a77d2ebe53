// The published course run of the race analysis: the courses' bets as the account shows
// them, copied into the shared course table for the race's course lines and bet list.
#include "planners/course_tables.h"
#include "planners/planner_model.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

// Copies the 18 lines' combination and expected-odds captions into the course's cells;
// true when some line showed a bet.
bool CopyLines(const PlannerDisplay& display, int bet, int course) {
  bool any = false;
  for (int r = 0; r < 18; ++r) {
    const AccountLine& line = display.Lines[static_cast<size_t>(r)];
    CourseResultTable()[static_cast<size_t>(CourseCell(bet, course, r))] = line.Kaime;
    CourseResultTable()[static_cast<size_t>(CourseOddsCell(bet, course, r))] = line.Odds2;
    any = any || !line.Kaime.isEmpty();
  }
  return any;
}

void ClearCells(int bet, int course) {
  for (int r = 0; r < 18; ++r) {
    CourseResultTable()[static_cast<size_t>(CourseCell(bet, course, r))].clear();
    CourseResultTable()[static_cast<size_t>(CourseOddsCell(bet, course, r))].clear();
  }
}

}  // namespace

void PlannerModel::PublishCourses() {
  const int bet = config_->betBlock;
  if (config_->publication == PublicationForm::MarkUnavailable) {
    for (int c : {0, 1, 2, 4, 6, 7}) {
      Display.T_Tousi = QStringLiteral("10000");
      RunPlannerCourse(c);
      if (!CopyLines(Display, bet, c)) CourseAvailability()[static_cast<size_t>(c * 3 + bet)] = 0;
    }
    return;
  }

  auto& enabled = Display.Option1.enabled;
  for (int c : {0, 1, 2, 4, 5, 6, 7}) {
    if (!enabled[static_cast<size_t>(c)]) continue;
    RunPlannerCourse(c);
    const QString first = Display.Lines[0].Odds2;
    if (first.isEmpty()) {
      enabled[static_cast<size_t>(c)] = false;
      continue;
    }
    const float threshold = c == 6 ? 1.5f : 1.6f;
    const float x = vb::CSng(vb::Val(first));
    if (x > threshold) {
      enabled[static_cast<size_t>(c)] = true;
      CopyLines(Display, bet, c);
      continue;
    }
    enabled[static_cast<size_t>(c)] = false;
    if (x < 1.0f) {
      for (int j : {0, 1, 2, 3, 4, 6}) {
        enabled[static_cast<size_t>(j)] = false;
        ClearCells(bet, j);
      }
    }
  }
  notifyDisplay();
}

}  // namespace bv
