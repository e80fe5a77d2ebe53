#pragma once
// Every message box, question and input box of the program goes through here. The
// application installs a handler that shows Qt dialogs; tests install a ScriptedMessages
// that answers from a script and records every text shown. While a box waits for its answer
// it is one entry of the record of the dialogs open (DialogOpen, platform/work_scope.h),
// whichever handler shows it: the program's end waits for it, and no window of the program
// is freed meanwhile (kit/gui/window_deletion.h).
#include <QList>
#include <QString>
#include <deque>
#include <optional>

namespace bv {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
  QString text;
  QString caption;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
};

struct InputRequest {
  QString prompt;
  QString caption;
  QString defaultText;
};

class MessageHandler {
 public:
  virtual ~MessageHandler() = default;
  virtual MsgAnswer show(const MessageRequest& request) = 0;
  // The text entered, or nothing when the user cancelled.
  virtual std::optional<QString> input(const InputRequest& request) = 0;
};

namespace messages {
// The caption of the program's message boxes when none is given.
QString defaultCaption();
MsgAnswer show(const QString& text, MsgButtons buttons = MsgButtons::Ok,
               MsgIcon icon = MsgIcon::None, const QString& caption = QString());
std::optional<QString> input(const QString& prompt, const QString& caption = QString(),
                             const QString& defaultText = QString());
// Installs the handler (not owned); nullptr restores the default, which shows nothing,
// answers the first button and writes the text to the standard error.
void setHandler(MessageHandler* handler);
MessageHandler* handler();
}  // namespace messages

// A handler for tests: answers from a queue (Ok, or the first button, when it runs dry)
// and keeps every request.
class ScriptedMessages : public MessageHandler {
 public:
  ScriptedMessages();   // installs itself
  ~ScriptedMessages() override;  // restores the handler it replaced
  void answer(MsgAnswer a) { answers_.push_back(a); }
  void answerInput(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
  MsgAnswer show(const MessageRequest& request) override;
  std::optional<QString> input(const InputRequest& request) override;
  const QList<MessageRequest>& shown() const { return shown_; }
  const QList<InputRequest>& asked() const { return asked_; }
  QStringList texts() const;
  void clear() { shown_.clear(); asked_.clear(); }

 private:
  MessageHandler* previous_ = nullptr;
  std::deque<MsgAnswer> answers_;
  std::deque<std::optional<QString>> inputs_;
  QList<MessageRequest> shown_;
  QList<InputRequest> asked_;
};

}  // namespace bv
