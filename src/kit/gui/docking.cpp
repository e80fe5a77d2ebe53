#include "kit/gui/docking.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "kit/gui/form_registry.h"
#include "kit/gui/window_frame.h"

namespace bv {

namespace {

const QWidget* mainWindow() { return forms::loaded(QStringLiteral("RP1010")); }

QRect screenArea(const QWidget* window) {
  const QScreen* screen = window->screen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

void DockUnderMainWindow(QWidget* window) {
  const QWidget* main = mainWindow();
  if (!window || !main) return;
  const int dockedTop = OuterRect(main).bottom() + 1;
  const QRect screen = screenArea(window);
  const int outerHeight = OuterRect(window).height();
  window->move(0, screen.isEmpty() ? dockedTop : TopOnScreen(dockedTop, outerHeight, screen));
}

int TopOnScreen(int dockedTop, int outerHeight, const QRect& screen) {
  return std::max(screen.top(), std::min(dockedTop, screen.bottom() + 1 - outerHeight));
}

void PlaceAtScreenFoot(QWidget* window) {
  if (!window) return;
  const QRect screen = screenArea(window);
  if (screen.isEmpty()) return;
  const QSize outer = OuterRect(window).size();
  window->move(screen.left() + (screen.width() - outer.width()) / 2, screen.bottom() + 1 - outer.height());
}

}  // namespace bv
