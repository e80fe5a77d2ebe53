#pragma once
// A combo box or number box (spin box) that the user has not clicked into takes no turn of
// the mouse wheel: the turn goes on to the box's parents, so that it scrolls the window the
// pointer passes over instead of changing a setting. A box with the focus still takes it.
#include "platform/gui/application_event_filter.h"

namespace bv {

class UnfocusedWheelGuard : public ApplicationEventFilter {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace bv
