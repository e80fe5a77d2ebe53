#pragma once
// The desktop's panels at the screens' edges (a task bar, a dock): the part of a screen that
// the windows do not stand on. The platform tells them in each screen's available geometry;
// a test sets panels of its own over that (Qt's offscreen screens have none).
#include <QMargins>
#include <QRect>

class QScreen;

namespace bv {

// The screen's available area: its geometry without the desktop's panels.
QRect AvailableArea(const QScreen* screen);

// Panels taken off every screen's available area over what the platform tells, for a test's
// screen; empty margins take them back.
void SetDesktopPanels(const QMargins& panels);

}  // namespace bv
