#pragma once
// The application's message handler: Qt message boxes and input dialogs.
#include "platform/messages.h"

namespace bv {

class DialogMessages : public MessageHandler {
 public:
  MsgAnswer show(const MessageRequest& request) override;
  std::optional<QString> input(const InputRequest& request) override;
};

}  // namespace bv
