#include "platform/gui/work_close_deferral.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/gui/application_event_filter.h"
#include "platform/gui/work_input_guard.h"
#include "platform/work_scope.h"

namespace bv {

namespace {

// Set on a window whose close waits for the work's end, so that a second click on its close
// box asks for no second close.
constexpr char kCloseWaits[] = "bvCloseWaitsForWork";

class WorkCloseDeferral : public ApplicationEventFilter {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close || !event->spontaneous() || !work::running()) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    // The platform's window hands its close on to its widget, judged there.
    if (!window || !window->isWindow() || TakesInputDuringWork(window)) return false;
    event->ignore();
    if (!window->property(kCloseWaits).toBool()) {
      window->setProperty(kCloseWaits, true);
      work::afterWork([target = QPointer<QWidget>(window)] {
        if (!target) return;
        target->setProperty(kCloseWaits, QVariant());
        target->close();
      });
    }
    return true;
  }
};

}  // namespace

void InstallWorkCloseDeferral() { ApplicationFilterOnce<WorkCloseDeferral>(); }

}  // namespace bv
