#pragma once
// A combo box or number box (spin box) that the user has not clicked into or tabbed to takes
// no turn of the mouse wheel: the turn goes on to the box's parents, so that it scrolls the
// window the pointer passes over instead of changing a setting. A box that the user gave the
// focus (a click, Tab, a shortcut) takes it while it keeps the focus, also once its window is
// active again; a box that has the focus only because its window opened with it there, or
// because the program put it there, does not.
#include "platform/gui/application_event_filter.h"

namespace bv {

class UnfocusedWheelGuard : public ApplicationEventFilter {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace bv
