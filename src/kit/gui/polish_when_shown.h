#pragma once
// While a PolishWhenShown lives, a window is polished (its style and style sheets applied
// to it and its controls) when it is shown, not at the next pass of the event loop after it
// was made: the automatic run drives windows that it never shows, and so applies no style
// sheet to them.
#include "platform/gui/application_event_filter.h"

namespace bv {

class PolishWhenShown : public ApplicationEventFilter {
 public:
  // Qt posts a polish request for every widget made; showing a widget polishes it anyway.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace bv
