#pragma once
// What a window manager puts around a top-level window (its title bar above, its borders at
// the sides and below), and the outer rectangle that makes. The windows' clients keep their
// designed sizes: a frame goes around a client and never takes from what it shows, so every
// placement that must keep a window on the screen or put one under another counts it here.
#include <QMargins>
#include <QRect>

class QWidget;

namespace bv {

// The desktop's frame when one is set; else the window's own once the window manager has told
// it; else the main window's, which the window manager frames alike; else none.
QMargins WindowFrame(const QWidget* window);

// Whether the window manager has told the window's own frame (it does once it has framed
// the shown window).
bool FrameTold(const QWidget* window);

// Whether the window's frame is known: told by its window manager, or the desktop's set.
bool FrameKnown(const QWidget* window);

// The window's outer rectangle: its frame's top left where the window was placed (the place
// a window is moved to is its frame's), its size the client's and the frame's.
QRect OuterRect(const QWidget* window);

// Moves the window's outer rectangle's top left to `place`, whether or not its window manager
// has told its frame yet (till then the frame is WindowFrame's).
void PlaceOuterAt(QWidget* window, const QPoint& place);

// The frame a desktop's window manager puts around every window, taken over what the platform
// tells (the tests' offscreen screen, whose windows have a thin frame of its own: a desktop's
// frame is set there to place the windows as on that desktop). Empty margins take it back.
void SetDesktopWindowFrame(const QMargins& frame);

}  // namespace bv
