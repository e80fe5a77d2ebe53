#include "platform/gui/work_input_guard.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/gui/application_event_filter.h"
#include "platform/work_scope.h"

namespace bv {

namespace {

constexpr char kServesWork[] = "bvServesRunningWork";

bool isUserInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:  // what an input method commits into a box, or shows uncommitted
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    case QEvent::MouseMove:  // a drag: it moves a list's current row or a selection
      return static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
    default:
      return false;
  }
}

// The modal dialog that was open when the work began (it started the work, or waits
// behind it): it is not the work's own.
QPointer<QWidget>& modalBeforeWork() {
  static QPointer<QWidget> modal;
  return modal;
}

// Whether w or a widget it lies inside, through any windows between (a combo box's list
// inside a dialog), is one that `is` names.
template <typename Is>
bool withinOne(const QWidget* w, Is is) {
  for (; w; w = w->parentWidget()) {
    if (is(w)) return true;
  }
  return false;
}

bool servesWork(const QWidget* w) {
  return withinOne(w, [](const QWidget* p) { return p->property(kServesWork).toBool(); });
}

bool inDialogOfTheWork(const QWidget* w) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && modal != modalBeforeWork().data() &&
         withinOne(w, [modal](const QWidget* p) { return p == modal; });
}

// The widget a window of the platform shows, or nullptr.
QWidget* widgetOfWindow(const QObject* window) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowHandle() == window) return w;
  }
  return nullptr;
}

// The widget under a press or turn of the wheel that has come to a window of the platform.
// The application gives the keyboard focus to that widget before it hands the event on,
// so the press is judged here, by the widget it will reach.
const QWidget* widgetUnder(const QObject* window, const QEvent* event) {
  QWidget* top = widgetOfWindow(window);
  if (!top) return nullptr;
  const QPoint at = static_cast<const QSinglePointEvent*>(event)->position().toPoint();
  QWidget* child = top->childAt(at);
  return child ? child : top;
}

bool reachesTheWidgetFirstHere(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
}

// What an input method shows in a box uncommitted stays drawn until the input method says
// otherwise; a box that its commit does not reach during the work drops what it shows, and
// the input method forgets it.
void clearUncommitted(QObject* box) {
  static bool clearing = false;
  if (clearing) return;
  clearing = true;
  QInputMethodEvent cleared;
  QCoreApplication::sendEvent(box, &cleared);
  if (QInputMethod* method = QGuiApplication::inputMethod()) method->reset();
  clearing = false;
}

bool clearsOnly(const QEvent* event) {
  const auto* e = static_cast<const QInputMethodEvent*>(event);
  return e->commitString().isEmpty() && e->preeditString().isEmpty() && e->attributes().isEmpty();
}

// The wait cursor over the program's windows while work runs. The work's own dialogs and
// the controls that serve it keep the normal cursor. It goes when the event loop comes
// back with no work running, so that the steps of one piece of work, each letting events
// through in turn, show one wait cursor throughout.
class WaitCursor {
 public:
  void show() {
    if (shown_) return;
    shown_ = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) cover(w);
    }
  }

  // A window shown while the cursor waits: a dialog of the work keeps the normal cursor.
  void windowShown(QWidget* w) {
    if (shown_ && w->isWindow() && w->windowModality() == Qt::NonModal && !isPopup(w)) cover(w);
  }

  // The work's end: the cursor goes once the event loop turns with no work.
  void workEnded() {
    if (!shown_ || endPosted_ || !qApp) return;
    endPosted_ = true;
    QTimer::singleShot(0, qApp, [this] {
      endPosted_ = false;
      if (!work::running()) hide();
    });
  }

 private:
  struct Covered {
    QPointer<QWidget> window;
    bool ownCursor = false;
    QCursor cursor;
  };

  static bool isPopup(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
  }

  void cover(QWidget* w) {
    for (const Covered& c : covered_) {
      if (c.window == w) return;
    }
    // A window's own cursor other than the arrow comes back; else the window's is unset.
    covered_.push_back({w, w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() != Qt::ArrowCursor, w->cursor()});
    w->setCursor(Qt::WaitCursor);
  }

  void hide() {
    shown_ = false;
    for (const Covered& c : covered_) {
      if (!c.window) continue;
      if (c.ownCursor) c.window->setCursor(c.cursor);
      else c.window->unsetCursor();
    }
    covered_.clear();
  }

  bool shown_ = false;
  bool endPosted_ = false;
  std::vector<Covered> covered_;
};

WaitCursor& waitCursor() {
  static WaitCursor cursor;
  return cursor;
}

void noteWork(bool started) {
  modalBeforeWork() = started ? QApplication::activeModalWidget() : nullptr;
  if (started) waitCursor().show();
  else waitCursor().workEnded();
}

class WorkInputGuard : public ApplicationEventFilter {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      waitCursor().windowShown(static_cast<QWidget*>(watched));
      return false;
    }
    if (!work::running() || !isUserInput(event)) return false;
    if (watched->isWindowType()) {
      // A window of the platform hands its input on to the widget under it, judged there;
      // a press is judged here, before the window gives that widget the keyboard focus.
      if (!reachesTheWidgetFirstHere(event->type()) || QApplication::activePopupWidget()) return false;
      const QWidget* under = widgetUnder(watched, event);
      return under && !TakesInputDuringWork(under);
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget && TakesInputDuringWork(widget)) return false;
    if (event->type() == QEvent::InputMethod) {
      if (clearsOnly(event)) return false;
      clearUncommitted(watched);
    }
    return true;
  }
};

}  // namespace

void InstallWorkInputGuard() {
  ApplicationFilterOnce<WorkInputGuard>();
  work::setListener(noteWork);
}

void ServeRunningWork(QWidget* control) {
  control->setProperty(kServesWork, true);
  // The wait cursor over its window stops at it: it takes the user's input.
  if (!control->testAttribute(Qt::WA_SetCursor)) control->setCursor(Qt::ArrowCursor);
}

bool TakesInputDuringWork(const QWidget* widget) {
  return inDialogOfTheWork(widget) || servesWork(widget);
}

}  // namespace bv
