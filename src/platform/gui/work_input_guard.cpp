#include "platform/gui/work_input_guard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "platform/work_scope.h"

namespace bv {

namespace {

constexpr char kServesWork[] = "bvServesRunningWork";

bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:  // what an input method commits into a box
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
      return true;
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

void noteWork(bool started) {
  modalBeforeWork() = started ? QApplication::activeModalWidget() : nullptr;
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

class WorkInputGuard : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!work::running() || !isUserInput(event->type())) return false;
    // A window of the platform hands its input on to the widget under it, judged there.
    if (watched->isWindowType()) return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget && (inDialogOfTheWork(widget) || servesWork(widget))) return false;
    return true;
  }
};

}  // namespace

void InstallWorkInputGuard() {
  static QPointer<WorkInputGuard> guard;  // once for the application, which owns it
  if (guard || !qApp) return;
  guard = new WorkInputGuard;
  guard->setParent(qApp);
  qApp->installEventFilter(guard);
  work::setListener(noteWork);
}

void ServeRunningWork(QWidget* control) { control->setProperty(kServesWork, true); }

bool TakesInputDuringWork(const QWidget* widget) {
  return inDialogOfTheWork(widget) || servesWork(widget);
}

}  // namespace bv
