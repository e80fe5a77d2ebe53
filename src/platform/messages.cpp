/*
 * Routes every message box and input box of the program to one installed handler. When no handler
 * is installed, a console handler prints the text to standard error and answers with the first
 * button. messages::show and messages::input build the request, put in the default caption when
 * none is given, and hold a DialogOpen while the handler answers. ScriptedMessages installs itself
 * when built and puts back the handler it found when destroyed, so nested instances must be
 * destroyed in reverse order.
 */
#include "platform/messages.h"

#include <QStringList>
#include <cstdio>

#include "platform/work_scope.h"

namespace bv {

namespace {

// The answer a box gives when no user is there: the first button of the set, so YesNoCancel gives
// Yes and RetryCancel gives Retry. The return after the switch covers any value the cases do not
// list.
MsgAnswer firstButton(MsgButtons b) {
  switch (b) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    case MsgButtons::RetryCancel: return MsgAnswer::Retry;
  }
  return MsgAnswer::Ok;
}

class ConsoleMessages : public MessageHandler {
 public:
  // Writes "[caption] text" and picks the first button, so code that asks a question still goes
  // on.
  MsgAnswer show(const MessageRequest& r) override {
    std::fprintf(stderr, "[%s] %s\n", qPrintable(r.caption), qPrintable(r.text));
    return firstButton(r.buttons);
  }
  // No one can type here, so every input box reads as cancelled.
  std::optional<QString> input(const InputRequest& r) override {
    std::fprintf(stderr, "[%s] %s\n", qPrintable(r.caption), qPrintable(r.prompt));
    return std::nullopt;
  }
};

ConsoleMessages& consoleMessages() {
  static ConsoleMessages m;
  return m;
}

// A reference to the static, so setHandler can assign it; it stays null until a handler is
// installed.
MessageHandler*& current() {
  static MessageHandler* h = nullptr;
  return h;
}

}  // namespace

namespace messages {

QString defaultCaption() { return QStringLiteral("BrevantⅡ"); }

MsgAnswer show(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& caption) {
  MessageRequest r{text, caption.isEmpty() ? defaultCaption() : caption, buttons, icon};
  const DialogOpen open;  // the program's end and the windows' deletion wait for the answer
  return handler()->show(r);
}

std::optional<QString> input(const QString& prompt, const QString& caption,
                             const QString& defaultText) {
  InputRequest r{prompt, caption.isEmpty() ? defaultCaption() : caption, defaultText};
  const DialogOpen open;  // the program's end and the windows' deletion wait for the answer
  return handler()->input(r);
}

void setHandler(MessageHandler* h) { current() = h; }

// A null handler falls back to the console handler, so this never returns null.
MessageHandler* handler() { return current() ? current() : &consoleMessages(); }

}  // namespace messages

// previous_ is read from current() before this object is installed, so the destructor puts back
// whatever was there, null included.
ScriptedMessages::ScriptedMessages() : previous_(current()) { messages::setHandler(this); }

ScriptedMessages::~ScriptedMessages() { messages::setHandler(previous_); }

// Every request is recorded before it is answered. Queued answers are used in order; once the
// queue is empty, the first button is used.
MsgAnswer ScriptedMessages::show(const MessageRequest& request) {
  shown_.append(request);
  if (answers_.empty()) return firstButton(request.buttons);
  const MsgAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

// The queued entry is moved out with swap. An empty queue gives nothing, the same as a cancel.
std::optional<QString> ScriptedMessages::input(const InputRequest& request) {
  asked_.append(request);
  std::optional<QString> a;
  if (!inputs_.empty()) {
    a.swap(inputs_.front());
    inputs_.pop_front();
  }
  return a;
}

// Only the texts of shown boxes; the prompts of input boxes stay in asked().
QStringList ScriptedMessages::texts() const {
  QStringList out;
  for (const auto& r : shown_) out << r.text;
  return out;
}

}  // namespace bv
