#pragma once
// The application's message handler: Qt message boxes and input dialogs, each opened in
// front of the window it belongs to (platform/gui/dialog_owner.h), with its buttons named
// in Japanese whether or not Qt's translation is loaded, and its text shown whole inside the
// screen (a run without a break point too wide for it breaks anywhere) and selected and
// copied as the message's own text (platform/gui/message_box_text.h). Each box is named for
// the entry that the messages layer holds while it waits (DialogOpen, platform/work_scope.h).
#include "platform/messages.h"

namespace bv {

class DialogMessages : public MessageHandler {
 public:
  DialogMessages();
  MsgAnswer show(const MessageRequest& request) override;
  std::optional<QString> input(const InputRequest& request) override;
};

}  // namespace bv
