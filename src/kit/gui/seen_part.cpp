/*
 * Cuts a control's rectangle, in window coordinates, by everything that clips it.
 */
#include "kit/gui/seen_part.h"

#include <QWidget>

#include "kit/gui/on_screen.h"
#include "kit/gui/window_scrolling.h"

namespace bv {

QRect SeenPartOf(const QWidget* control) {
  if (!control) return {};
  const QWidget* window = control->window();
  const QPoint origin = control->mapTo(window, QPoint(0, 0));
  QRect seen(origin, control->size());
  // Each parent clips its children to its own rectangle.
  for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
    seen &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
  seen &= ContentViewOf(window);
  if (window->isVisible()) {
    const QRect area = ScreenAreaOf(window);
    // The screen area is mapped into window coordinates before cutting.
    if (!area.isEmpty()) seen &= QRect(window->mapFromGlobal(area.topLeft()), area.size());
  }
  // Shifted back into the control's own coordinates.
  return seen.isEmpty() ? QRect() : seen.translated(-origin);
}

}  // namespace bv
