/*
 * Holds back user input while busy. The filter passes every non-input event, and passes input only
 * to the active modal widget or its children, or to window objects while a modal is open.
 * BusyScope ties the filter's life to the busy flag.
 */
#include "shell/gui/user_input_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "shell/gui/main_window_procedures.h"
#include "run/run_state.h"

namespace bv {

namespace {

bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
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

}  // namespace

bool UserInputGuard::eventFilter(QObject* watched, QEvent* event) {
  // Event types outside the input list always pass.
  if (!isUserInput(event->type())) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (modal && widget && (widget == modal || modal->isAncestorOf(widget))) return false;
  if (modal && watched->isWindowType()) return false;  // the modal dialog's own window
  return true;
}

BusyScope::BusyScope() { runState().busyFlag = true; }

BusyScope::~BusyScope() {
  // The flag is cleared before EndProgramIfRequested, so that call sees the program no longer
  // busy.
  runState().busyFlag = false;
  EndProgramIfRequested();
}

}  // namespace bv
