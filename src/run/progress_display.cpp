/*
 * Keeps one progress state, the optional view and the poll timer. ShowProgress turns each step
 * into a change of that state: it sets the maximum, advances the bar, or resets the bar, hides the
 * window and stops the timer. It then passes the state to the view when one is set.
 */
#include "run/progress_display.h"

#include <QTimer>

#include "run/run_state.h"

namespace bv {

namespace progress {

namespace {
ProgressView*& currentView() {
  static ProgressView* v = nullptr;
  return v;
}
}  // namespace

ProgressState& state() {
  static ProgressState s;
  return s;
}

void setView(ProgressView* v) { currentView() = v; }
ProgressView* view() { return currentView(); }

QTimer& pollTimer() {
  // Created on first use and never deleted, so it lasts for the whole run without a parent.
  static QTimer* timer = [] {
    auto* t = new QTimer;
    t->setInterval(100);
    return t;
  }();
  return *timer;
}

void reset() {
  state() = ProgressState{};
  pollTimer().stop();
}

}  // namespace progress

void ShowProgress(int step, const QString& first, const QString& second, int top, int left) {
  if (runState().autoRunFlag) return;
  ProgressState& s = progress::state();
  ProgressView* v = progress::view();
  s.label1Visible = !first.isEmpty();
  if (top >= 0 && left >= 0 && v) v->moveToTwips(top, left);
  s.label1 = first;
  s.label2 = second;
  if (step >= 100) {
    // Setting the maximum leaves barValue as it is.
    s.barMax = step;
    if (v) v->showState(s);
    return;
  }
  if (step >= 1) {
    // An advance that would pass the maximum is dropped whole: with maximum 100, value 95 and step
    // 10 the bar stays at 95.
    if (s.barMax >= s.barValue + step) s.barValue += step;
    if (v) {
      v->showState(s);
      v->present();
    }
    return;
  }
  s.barValue = 0;
  s.barMax = 100;
  if (v) {
    v->showState(s);
    v->clearTopmost();
  }
  // The timer is stopped even when no view is set.
  progress::pollTimer().stop();
  if (v) v->hide();
}

}  // namespace bv
