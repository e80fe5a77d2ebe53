#pragma once
// The part of a control the user can see, found by geometry wherever the control stands: its
// rectangle inside each of its parents up to its window and inside the window itself (a
// control placed past the foot of a window made shorter is not seen there), less the window's
// own scroll bars where they stand over it, and, for a shown window, inside the available area
// of the screen it stands on.
#include <QRect>

class QWidget;

namespace bv {

// In the control's own coordinates; empty where nothing of it is seen.
QRect SeenPartOf(const QWidget* control);

}  // namespace bv
