/*
 * Positions windows through MoveOnScreen and measures with outer rectangles, so window frames
 * count.
 */
#include "kit/gui/docking.h"

#include <QWidget>

#include "kit/gui/form_registry.h"
#include "kit/gui/on_screen.h"
#include "kit/gui/window_frame.h"

namespace bv {

void DockUnderMainWindow(QWidget* window) {
  const QWidget* main = forms::loaded(QStringLiteral("RP1010"));
  if (!window || !main) return;
  // The window's top is placed one pixel below the main window's outer bottom, because
  // QRect::bottom is the last row.
  MoveOnScreen(window, QPoint(0, OuterRect(main).bottom() + 1));
}

void PlaceAtScreenFoot(QWidget* window) {
  const QRect screen = ScreenAreaOf(window);
  if (screen.isEmpty()) return;
  const QSize outer = OuterRect(window).size();
  MoveOnScreen(window, QPoint(screen.left() + (screen.width() - outer.width()) / 2, screen.bottom() + 1 - outer.height()));
}

}  // namespace bv
