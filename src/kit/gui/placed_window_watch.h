#pragma once
// A window the program places is placed with the frame its window manager is expected to put
// around it (kit/gui/window_frame.h); the frame a window manager puts is known only once it
// has framed the shown window, and a window that a window manager maximised from the start
// (as some desktops do every new window) comes back on un-maximise to the place it was given
// with a frame not known then. Such a window is kept whole on its screen once more when its
// window manager frames it in its normal state, and each time it comes back from maximised or
// full screen: it goes only as far as it must, and a window standing whole stays where it is.
// A window the user moves afterwards stays where the user puts it.
#include <QPoint>
#include <optional>

class QWidget;

namespace bv {

// Keeps the window whole on its screen once it stands framed in its normal state; and again
// after each time it was maximised or full screen. Called for every window the program places;
// a window placed while maximised or full screen goes to `place` (its outer rectangle's top
// left, kept whole) when it comes back.
void KeepWholeOnceFramed(QWidget* window, std::optional<QPoint> place = std::nullopt);

}  // namespace bv
