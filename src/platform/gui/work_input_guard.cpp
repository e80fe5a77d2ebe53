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
#include <algorithm>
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

// Whether w lies in the modal dialog open now (with everything inside it), unless that is
// `except`.
bool inModalDialog(const QWidget* w, const QWidget* except = nullptr) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && modal != except && withinOne(w, [modal](const QWidget* p) { return p == modal; });
}

bool inDialogOfTheWork(const QWidget* w) { return inModalDialog(w, modalBeforeWork().data()); }

// The user's input is held back while work runs, and once the program's end has been asked
// for or carried out (work::mayBegin): nothing it reaches then begins a step or shows a box.
bool inputHeldBack() { return work::running() || !work::mayBegin(); }

// What takes the user's input while it is held back: during work the work's own dialogs and
// the controls that serve it; once the end is asked, with no work running, only the box or
// dialog open that waits for its answer (the end waits for it: work::dialogOpen).
bool takesHeldBackInput(const QWidget* w) {
  if (work::running()) return TakesInputDuringWork(w);
  return work::dialogOpen() && inModalDialog(w);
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

// The wait cursor over the program's windows while work runs, over every control in them
// (a box's own text cursor included). The work's own dialogs keep the normal cursor, and the
// controls that serve the work show it whatever cursor they have of their own outside work,
// those controls only while no modal dialog of the work is open (the platform gives them no
// click then). It goes when the event loop comes back with no work running, so that work
// made of several steps, each letting events through in turn, shows one wait cursor
// throughout.
class WaitCursor {
 public:
  void show() {
    if (shown_) return;
    shown_ = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) coverWindow(w);
    }
    for (const QPointer<QWidget>& control : serving_) {
      if (control) showServing(control);
    }
  }

  // A widget shown while the cursor waits: a window that is not a dialog of the work, or a
  // control in a waiting window, takes the wait cursor; a modal dialog of the work keeps the
  // normal cursor and takes it from the controls that serve the work.
  void shown(QWidget* w) {
    if (!shown_) return;
    if (!w->isWindow()) {
      if (covers(w->window())) coverControls(w);
    } else if (w->windowModality() != Qt::NonModal) {
      if (w != modalBeforeWork().data()) modalOfWorkShown(w);
    } else if (!isPopup(w)) {
      coverWindow(w);
    }
  }

  void hidden(QWidget* w) {
    if (!shown_ || !w->isWindow()) return;
    std::erase_if(modals_, [w](const QPointer<QWidget>& m) { return m.isNull() || m.data() == w; });
    if (modals_.empty()) uncoverServing();
  }

  // A control that sets a cursor of its own while the cursor waits (a box made read-only)
  // keeps the wait cursor, and has its own back when the work ends; so does a control that
  // serves the work, which keeps the cursor it shows during the work.
  void cursorChanged(QWidget* w) {
    if (!shown_ || setting_) return;
    if (Covered* own = find(servingOwn_, w)) {
      own->ownCursor = w->testAttribute(Qt::WA_SetCursor);
      own->cursor = w->cursor();
      set(w, find(servingCovered_, w) ? Qt::WaitCursor : Qt::ArrowCursor);
      return;
    }
    if (!w->testAttribute(Qt::WA_SetCursor) || w->isWindow() || !covers(w->window()) || servesWork(w)) return;
    if (Covered* c = find(covered_, w)) {
      c->cursor = w->cursor();
      setWait(w);
    } else {
      cover(w, true);
    }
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

  void serve(QWidget* control) {
    serving_.emplace_back(control);
    if (shown_) showServing(control);
  }

 private:
  struct Covered {
    QPointer<QWidget> widget;
    bool ownCursor = false;  // its cursor comes back at the end, else it is unset
    QCursor cursor;
  };

  static Covered* find(std::vector<Covered>& covered, const QWidget* w) {
    const auto it = std::find_if(covered.begin(), covered.end(), [w](const Covered& c) { return c.widget == w; });
    return it == covered.end() ? nullptr : &*it;
  }

  static bool isPopup(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
  }

  bool covers(const QWidget* window) { return find(covered_, window) != nullptr; }

  void set(QWidget* w, Qt::CursorShape shape) {
    setting_ = true;
    w->setCursor(shape);
    setting_ = false;
  }
  void setWait(QWidget* w) { set(w, Qt::WaitCursor); }

  // A control that serves the work shows the normal cursor during it; its own comes back
  // when the work ends.
  void showServing(QWidget* control) {
    if (find(servingOwn_, control)) return;
    servingOwn_.push_back({control, control->testAttribute(Qt::WA_SetCursor), control->cursor()});
    set(control, Qt::ArrowCursor);
  }

  void cover(QWidget* w, bool ownCursor) {
    covered_.push_back({w, ownCursor, w->cursor()});
    setWait(w);
  }

  void coverWindow(QWidget* window) {
    if (covers(window)) return;
    // A window's own cursor other than the arrow comes back; else the window's is unset.
    cover(window, window->testAttribute(Qt::WA_SetCursor) && window->cursor().shape() != Qt::ArrowCursor);
    coverControls(window);
  }

  // The controls inside `w`, in its window (a dialog made its child is a window of its own),
  // that show a cursor of their own.
  void coverControls(QWidget* w) {
    const QWidget* window = w->window();
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (!c->testAttribute(Qt::WA_SetCursor) || c->window() != window || servesWork(c)) continue;
      if (!find(covered_, c)) cover(c, true);
    }
  }

  void modalOfWorkShown(QWidget* modal) {
    modals_.emplace_back(modal);
    for (const QPointer<QWidget>& control : serving_) {
      if (control && control->window() != modal && !find(servingCovered_, control)) {
        servingCovered_.push_back({control, true, control->cursor()});
        setWait(control);
      }
    }
  }

  static void restore(std::vector<Covered>& covered) {
    for (const Covered& c : covered) {
      if (!c.widget) continue;
      if (c.ownCursor) c.widget->setCursor(c.cursor);
      else c.widget->unsetCursor();
    }
    covered.clear();
  }

  void uncoverServing() {
    setting_ = true;
    restore(servingCovered_);
    setting_ = false;
  }

  void hide() {
    shown_ = false;
    setting_ = true;
    restore(servingCovered_);
    restore(servingOwn_);
    restore(covered_);
    setting_ = false;
    modals_.clear();
    std::erase_if(serving_, [](const QPointer<QWidget>& p) { return p.isNull(); });
  }

  bool shown_ = false;
  bool endPosted_ = false;
  bool setting_ = false;  // the cursor is being set here, not by the control
  std::vector<Covered> covered_;
  std::vector<QPointer<QWidget>> serving_;  // the controls that serve the work
  std::vector<QPointer<QWidget>> modals_;   // the work's modal dialogs shown
  std::vector<Covered> servingCovered_;     // serving controls behind a modal dialog of the work
  std::vector<Covered> servingOwn_;         // serving controls' own cursors, back after the work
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
    if (watched->isWidgetType()) {
      switch (event->type()) {
        case QEvent::Show: waitCursor().shown(static_cast<QWidget*>(watched)); return false;
        case QEvent::Hide: waitCursor().hidden(static_cast<QWidget*>(watched)); return false;
        case QEvent::CursorChange: waitCursor().cursorChanged(static_cast<QWidget*>(watched)); return false;
        default: break;
      }
    }
    if (!inputHeldBack() || !isUserInput(event)) return false;
    if (watched->isWindowType()) {
      // A window of the platform hands its input on to the widget under it, judged there;
      // a press is judged here, before the window gives that widget the keyboard focus.
      if (!reachesTheWidgetFirstHere(event->type()) || QApplication::activePopupWidget()) return false;
      const QWidget* under = widgetUnder(watched, event);
      return under && !takesHeldBackInput(under);
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget && takesHeldBackInput(widget)) return false;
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
  waitCursor().serve(control);
  // The wait cursor over its window stops at it: it takes the user's input.
  if (!control->testAttribute(Qt::WA_SetCursor)) control->setCursor(Qt::ArrowCursor);
}

bool TakesInputDuringWork(const QWidget* widget) {
  return inDialogOfTheWork(widget) || servesWork(widget);
}

}  // namespace bv
