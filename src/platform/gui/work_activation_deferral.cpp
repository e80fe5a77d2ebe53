#include "platform/gui/work_activation_deferral.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/gui/application_event_filter.h"
#include "platform/gui/work_input_guard.h"
#include "platform/step_after_work.h"
#include "platform/work_scope.h"

namespace bv {

namespace {

// Widgets as the program's handlers were last told about them.
class ToldSet {
 public:
  void add(QWidget* w) {
    forgetGone();
    if (!has(w)) told_.emplace_back(w);
  }
  void remove(const QWidget* w) {
    std::erase_if(told_, [w](const QPointer<QWidget>& p) { return p.isNull() || p.data() == w; });
  }
  bool has(const QWidget* w) const {
    return std::any_of(told_.begin(), told_.end(), [w](const QPointer<QWidget>& p) { return p.data() == w; });
  }
  // Those told that are not `now`, still there.
  std::vector<QPointer<QWidget>> except(const QWidget* now) {
    forgetGone();
    std::vector<QPointer<QWidget>> out;
    for (const QPointer<QWidget>& p : told_)
      if (p.data() != now) out.push_back(p);
    return out;
  }

 private:
  void forgetGone() { std::erase_if(told_, [](const QPointer<QWidget>& p) { return p.isNull(); }); }
  std::vector<QPointer<QWidget>> told_;
};

void send(QWidget* w, QEvent::Type type) {
  QEvent event(type);
  QCoreApplication::sendEvent(w, &event);
}

void sendFocus(QWidget* w, QEvent::Type type) {
  QFocusEvent event(type, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(w, &event);
}

class WorkActivationDeferral : public ApplicationEventFilter {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool activation =
        type == QEvent::WindowActivate || type == QEvent::WindowDeactivate || type == QEvent::ActivationChange;
    const bool focus = type == QEvent::FocusIn || type == QEvent::FocusOut;
    if ((!activation && !focus) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A window's controls hear of its activation through the window.
    if (activation && !widget->isWindow()) return false;
    if (work::running() && !TakesInputDuringWork(widget) &&
        (activation || static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)) {
      tellAfterWork();
      return true;
    }
    switch (type) {
      case QEvent::WindowActivate: active_.add(widget); break;
      case QEvent::WindowDeactivate: active_.remove(widget); break;
      case QEvent::FocusIn: focused_.add(widget); break;
      case QEvent::FocusOut: focused_.remove(widget); break;
      default: break;
    }
    return false;
  }

 private:
  void tellAfterWork() {
    tell_.run([this] { tellWhereTheyStand(); });
  }

  // As Qt tells an activation: the windows activated and deactivated, then the focus. Each
  // handler may change what stands (a message box of its own), so each step looks anew.
  void tellWhereTheyStand() {
    for (const QPointer<QWidget>& w : active_.except(QApplication::activeWindow())) {
      if (!w) continue;
      send(w, QEvent::WindowDeactivate);
      if (w) send(w, QEvent::ActivationChange);
    }
    if (QWidget* now = QApplication::activeWindow(); now && !active_.has(now)) {
      const QPointer<QWidget> window = now;
      send(now, QEvent::WindowActivate);
      if (window) send(window, QEvent::ActivationChange);
    }
    for (const QPointer<QWidget>& w : focused_.except(QApplication::focusWidget())) {
      if (w) sendFocus(w, QEvent::FocusOut);
    }
    if (QWidget* now = QApplication::focusWidget(); now && !focused_.has(now)) sendFocus(now, QEvent::FocusIn);
  }

  ToldSet active_;   // windows told they were activated and not deactivated since
  ToldSet focused_;  // controls told they got the focus and did not lose it since
  // The telling, once however many events were held back; it starts no work, so it is told
  // also when the program's end waits for the work.
  StepAfterWork tell_{OnceEndAsked::Runs};
};

}  // namespace

void InstallWorkActivationDeferral() { ApplicationFilterOnce<WorkActivationDeferral>(); }

}  // namespace bv
