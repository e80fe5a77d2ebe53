#include "kit/gui/wheel_guard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QVariant>

namespace bv {

namespace {

// Set on a box while the user has given it the focus (a click, the keyboard).
constexpr char kUsersFocus[] = "bvWheelFocusByUser";

bool takesWheelOnlyWithFocus(const QWidget* widget) {
  return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// The box whose focus a focus event tells: the box itself, or the box whose text field
// (an editable combo box's, a number box's) takes its focus.
QWidget* boxOfFocus(QWidget* widget) {
  if (takesWheelOnlyWithFocus(widget)) return widget;
  QWidget* parent = widget->parentWidget();
  return parent && takesWheelOnlyWithFocus(parent) && parent->focusProxy() == widget ? parent : nullptr;
}

// The focus moved with the window's activation or a popup of the box's own (as it opens, the
// box may also hear of the focus leaving for no reason given): how the box's focus came stays.
bool keepsHowFocusCame(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

bool focusByUser(Qt::FocusReason reason) {
  return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

// The focus given by the user makes the box theirs, the user's moving it on or the program's
// giving it makes it not.
void noteFocus(QWidget* box, const QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  const bool in = event->type() == QEvent::FocusIn;
  if (focusByUser(reason)) box->setProperty(kUsersFocus, in);
  else if (in && !keepsHowFocusCame(reason)) box->setProperty(kUsersFocus, false);
}

// The box that a press of the user's or a key of theirs reaches: the box or a part of it.
QWidget* boxUsed(QWidget* widget) {
  for (int up = 0; widget && up < 2; ++up, widget = widget->parentWidget())
    if (takesWheelOnlyWithFocus(widget)) return widget;
  return nullptr;
}

}  // namespace

bool UnfocusedWheelGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool focus = type == QEvent::FocusIn || type == QEvent::FocusOut;
  const bool used = (type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && event->spontaneous();
  if (type != QEvent::Wheel && type != QEvent::Polish && !focus && !used) return false;
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (focus) {
    if (QWidget* box = boxOfFocus(widget)) noteFocus(box, static_cast<QFocusEvent*>(event));
    return false;
  }
  if (used) {
    // A box the user presses or types into is theirs, though it had the focus before.
    if (QWidget* box = boxUsed(widget)) box->setProperty(kUsersFocus, true);
    return false;
  }
  if (!takesWheelOnlyWithFocus(widget)) return false;
  if (type == QEvent::Polish) {
    // Qt gives such a box the focus at the first turn over it (wheel focus), before any
    // filter sees the turn: the box takes the focus by a click or the keyboard only.
    if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
    return false;
  }
  // A box that has the focus because its window opened with it there, or because the
  // program put it there, is no box the user chose.
  if (widget->hasFocus() && widget->property(kUsersFocus).toBool()) return false;
  // Ignored and filtered out: the application hands the turn on to the parents, the
  // scroll area among them.
  event->ignore();
  return true;
}

}  // namespace bv
