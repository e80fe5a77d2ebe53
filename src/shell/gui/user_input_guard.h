#pragma once
// Keeps the user's input from the program's windows while the main window is busy
// (a venue or race being loaded and analysed, with events pumped meanwhile): mouse
// buttons, keys, wheel and touch reach only a modal dialog that is open (a message box
// of the busy work), nothing else.
#include "kit/gui/application_event_filter.h"

namespace bv {

class UserInputGuard : public ApplicationEventFilter {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The main window's busy state for one handler: sets the busy flag and keeps the user's
// input away until it ends (the flag is cleared then, whatever path the handler took).
class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  UserInputGuard guard_;
};

}  // namespace bv
