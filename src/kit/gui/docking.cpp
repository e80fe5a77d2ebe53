#include "kit/gui/docking.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "kit/gui/form_registry.h"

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
  const QRect outer = main->frameGeometry();
  window->move(0, outer.top() + outer.height());
}

int TopOnScreen(int dockedTop, int outerHeight, const QRect& screen) {
  return std::max(screen.top(), std::min(dockedTop, screen.bottom() + 1 - outerHeight));
}

QSize FrameExtra(const QWidget* window) {
  const QSize own = window->frameGeometry().size() - window->geometry().size();
  if (!own.isEmpty() || window->isVisible()) return own;
  const QWidget* main = mainWindow();
  return main ? main->frameGeometry().size() - main->geometry().size() : own;
}

void DockUnderMainWindowOnScreen(QWidget* window) {
  if (!window) return;
  DockUnderMainWindow(window);
  const QRect screen = screenArea(window);
  if (screen.isEmpty()) return;
  const int outerHeight = window->height() + FrameExtra(window).height();
  window->move(window->x(), TopOnScreen(window->y(), outerHeight, screen));
}

void PlaceAtScreenFoot(QWidget* window) {
  if (!window) return;
  const QRect screen = screenArea(window);
  if (screen.isEmpty()) return;
  const QSize outer = window->size() + FrameExtra(window);
  window->move(screen.left() + (screen.width() - outer.width()) / 2, screen.bottom() + 1 - outer.height());
}

}  // namespace bv
