/*
 * Keeps one process-wide set of panel margins that AvailableArea removes from a screen's available
 * geometry; a null screen gives an empty rectangle.
 */
#include "kit/gui/desktop_panels.h"

#include <QScreen>

namespace bv {

namespace {

QMargins& desktopPanels() {
  static QMargins panels;
  return panels;
}

}  // namespace

QRect AvailableArea(const QScreen* screen) {
  return screen ? screen->availableGeometry().marginsRemoved(desktopPanels()) : QRect();
}

void SetDesktopPanels(const QMargins& panels) { desktopPanels() = panels; }

}  // namespace bv
