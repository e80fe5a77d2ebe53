#pragma once
// The user's answers to the program's message boxes and input boxes during a random-input
// run: a button the box offers, or a text of the run's texts (or キャンセル), drawn from the
// run's generator and logged. While the run winds down it answers with the box's last
// button (キャンセル, いいえ) and cancels input boxes, so that the work under way ends. A
// question before a purchase is mostly answered はい (runs should buy).
#include <QStringList>
#include <functional>
#include <random>

#include "platform/messages.h"
#include "random_input/action_log.h"

namespace bv::test {

class RandomAnswers : public MessageHandler {
 public:
  RandomAnswers(std::mt19937_64& generator, ActionLog& log);  // installs itself
  ~RandomAnswers() override;                                  // restores the handler before
  MsgAnswer show(const MessageRequest& request) override;
  std::optional<QString> input(const InputRequest& request) override;
  void setWindingDown(bool on) { windingDown_ = on; }
  // Called with each box's text before it is answered (the driver's watch on the run).
  void setOnBox(std::function<void()> onBox) { onBox_ = std::move(onBox); }
  int shown() const { return shown_; }
  // Called with a message box's text at the moment it is answered はい, before the program
  // acts on the answer.
  void setOnYes(std::function<void(const QString& text)> onYes) { onYes_ = std::move(onYes); }
  // The texts of the message boxes shown, in order.
  const QStringList& texts() const { return texts_; }

 private:
  std::mt19937_64& generator_;
  ActionLog& log_;
  MessageHandler* previous_ = nullptr;
  bool windingDown_ = false;
  int shown_ = 0;
  QStringList texts_;
  std::function<void()> onBox_;
  std::function<void(const QString& text)> onYes_;
};

}  // namespace bv::test
