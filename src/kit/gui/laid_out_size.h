#pragma once
// The size a window lays itself out at: the size its controls are placed for, whatever size
// the user, a window manager or a small screen gives it afterwards. A window that gives a size
// hint gives it there; any other window records it where its own code lays it out (LayOutAt).
#include <QSize>

class QWidget;

namespace bv {

// The window's laid-out size: its size hint where valid, else the size last given to
// LayOutAt, else its size now. For a window with a Qt layout (a main window), whose hint is
// its layout's, the size last given to LayOutAt comes first.
QSize LaidOutSize(const QWidget* window);

// Whether the window's own code gave it a laid-out size (LayOutAt).
bool LaidOutByItsCode(const QWidget* window);

// Records `size` as the window's laid-out size and gives the window that size, as far as its
// screen's area holds it (kit/gui/window_scrolling.h: it scrolls the rest).
void LayOutAt(QWidget* window, const QSize& size);

}  // namespace bv
