#pragma once
// The application's message handler: Qt message boxes and input dialogs, each opened in
// front of the window it belongs to (platform/gui/dialog_owner.h), with its buttons named
// in Japanese whether or not Qt's translation is loaded. While a box waits for its answer
// its window is not deleted under it (platform/gui/waiting_boxes.h).
#include "platform/messages.h"

namespace bv {

class DialogMessages : public MessageHandler {
 public:
  DialogMessages();
  MsgAnswer show(const MessageRequest& request) override;
  std::optional<QString> input(const InputRequest& request) override;
};

}  // namespace bv
