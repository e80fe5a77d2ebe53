/*
 * Shows a loader's failure message in a box, except during the automatic run, which shows nothing.
 */
#include "racedata/main_list_hooks.h"

#include "platform/messages.h"

namespace bv {

void MainListHooks::reportFailure(const QString& text) const {
  if (!autoRun()) messages::show(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace bv
