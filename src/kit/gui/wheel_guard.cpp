#include "kit/gui/wheel_guard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>

namespace bv {

namespace {

bool takesWheelOnlyWithFocus(const QWidget* widget) {
  return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

}  // namespace

bool UnfocusedWheelGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Wheel && type != QEvent::Polish) return false;
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (!takesWheelOnlyWithFocus(widget)) return false;
  if (type == QEvent::Polish) {
    // Qt gives such a box the focus at the first turn over it (wheel focus), before any
    // filter sees the turn: the box takes the focus by a click or the keyboard only.
    if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
    return false;
  }
  if (widget->hasFocus()) return false;
  // Ignored and filtered out: the application hands the turn on to the parents, the
  // scroll area among them.
  event->ignore();
  return true;
}

}  // namespace bv
