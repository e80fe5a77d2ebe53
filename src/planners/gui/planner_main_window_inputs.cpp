/*
 * Points the planners' input sources at the main window's labels: results copies the first two
 * captions of the six result label arrays, and patternLabel reads label 5 of L_PTN. Each lambda
 * holds the window through a QPointer, so once the window is destroyed the results come back
 * empty.
 */
#include "planners/gui/planner_main_window_inputs.h"

#include <QLabel>
#include <QPointer>

#include "planners/planner_inputs.h"
#include "shell/gui/main_window.h"

namespace bv {

namespace {

// A null label reads as empty text.
QString caption(const ControlArray<QLabel>& labels, int index) {
  const QLabel* l = labels(index);
  return l ? l->text() : QString();
}

}  // namespace

void ConnectPlannerInputs(RP1010& main) {
  const QPointer<RP1010> window(&main);
  plannerSources().results = [window] {
    PlannerRaceResults r;
    if (!window) return r;
    for (int h = 0; h < 2; ++h) {
      const auto i = static_cast<size_t>(h);
      r.Tan[i] = caption(window->L_Tan, h);
      r.TanH[i] = caption(window->L_TanH, h);
      r.Waku[i] = caption(window->L_Waku, h);
      r.WakuH[i] = caption(window->L_WakuH, h);
      r.Uma[i] = caption(window->L_Uma, h);
      r.UmaH[i] = caption(window->L_UmaH, h);
    }
    return r;
  };
  plannerSources().patternLabel = [window] {
    return window ? caption(window->L_PTN, 5) : QString();
  };
}

}  // namespace bv
