#pragma once
// Every place the program gives a window of its own (a place in twips, under or beside another
// window, the middle or the foot of the screen) is kept whole on the screen the window stands
// on: its outer rectangle, the window manager's frame included (kit/gui/window_frame.h), moved
// as little as it must to end inside the screen's available area (without the desktop's
// panels). A window larger than that area keeps its top left on it, so that its title bar
// stays within reach.
#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace bv {

// The top left that a window wanted at the outer rectangle `outer` takes to stand whole on one
// of the screens' available `areas`: the one it stands on most, else (off every screen) the one
// it goes the least way to. Without screens, the place wanted.
QPoint KeptOnScreen(const QRect& outer, const QList<QRect>& areas);

// Moves the window's outer rectangle's top left to `place`, kept whole on its screen, and
// keeps it so once its window manager has framed it (kit/gui/placed_window_watch.h). A
// maximised or full-screen window is not moved then: it goes there when it comes back.
void MoveOnScreen(QWidget* window, const QPoint& place);

// Moves the window's outer rectangle's top left to `place`, kept whole on its screen; a window
// already there is not moved.
void KeepOnScreen(QWidget* window, const QPoint& place);

// Moves the window to the middle of `area` (a screen's or another window's), kept whole on its
// screen.
void MoveToMiddleOf(QWidget* window, const QRect& area);

// The available area of the screen the window stands on; empty without a screen.
QRect ScreenAreaOf(const QWidget* window);

}  // namespace bv
