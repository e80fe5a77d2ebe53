/*
 * Answers the program's message and input boxes from the run's shared generator and logs each box
 * with its answer. The constructor installs the object as the messages handler and keeps the
 * handler it replaces, which the destructor puts back, so instances must end in the reverse order
 * of their starts. Both kinds of box count in shown() and call the onBox hook before anything is
 * drawn.
 */
#include "random_input/random_answers.h"

#include <vector>

#include "random_input/input_texts.h"

namespace bv::test {

namespace {

std::vector<MsgAnswer> buttonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return {MsgAnswer::Ok};
    case MsgButtons::OkCancel: return {MsgAnswer::Ok, MsgAnswer::Cancel};
    case MsgButtons::YesNo: return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::YesNoCancel: return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    case MsgButtons::RetryCancel: return {MsgAnswer::Retry, MsgAnswer::Cancel};
  }
  // Reached only for a value outside the enum; the box is then answered as if it offered OK alone.
  return {MsgAnswer::Ok};
}

QString nameOf(MsgAnswer a) {
  switch (a) {
    case MsgAnswer::Ok: return QStringLiteral("OK");
    case MsgAnswer::Cancel: return QStringLiteral("キャンセル");
    case MsgAnswer::Yes: return QStringLiteral("はい");
    case MsgAnswer::No: return QStringLiteral("いいえ");
    case MsgAnswer::Retry: return QStringLiteral("再試行");
  }
  return QString();
}

QString oneLine(QString text) {
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  // Line breaks become spaces and texts over 80 characters are cut, so a 100-character text logs
  // its first 80 and an ellipsis and each box keeps to one log line.
  return text.size() > 80 ? text.left(80) + QStringLiteral("…") : text;
}

}  // namespace

RandomAnswers::RandomAnswers(std::mt19937_64& generator, ActionLog& log)
    : generator_(generator), log_(log), previous_(messages::handler()) {
  messages::setHandler(this);
}

RandomAnswers::~RandomAnswers() { messages::setHandler(previous_); }

MsgAnswer RandomAnswers::show(const MessageRequest& request) {
  ++shown_;
  if (onBox_) onBox_();
  texts_ << request.text;
  const std::vector<MsgAnswer> offered = buttonsOf(request.buttons);
  // Every button set offers at least one answer, so back() and the draw over 0 to size−1 stay in
  // range; winding down, YesNoCancel gets キャンセル and YesNo gets いいえ.
  MsgAnswer answer = windingDown_ ? offered.back()
                                  : offered[std::uniform_int_distribution<size_t>(0, offered.size() - 1)(generator_)];
  // A question before a purchase is mostly answered yes, so that runs buy.
  if (!windingDown_ && request.buttons == MsgButtons::YesNo && request.text.contains(QStringLiteral("購入")) &&
      std::uniform_int_distribution<int>(0, 3)(generator_) != 0)
    answer = MsgAnswer::Yes;
  if (answer == MsgAnswer::Yes && onYes_) onYes_(request.text);
  log_.line(QStringLiteral("  message \"%1\" -> %2").arg(oneLine(request.text), nameOf(answer)));
  return answer;
}

std::optional<QString> RandomAnswers::input(const InputRequest& request) {
  ++shown_;
  if (onBox_) onBox_();
  std::optional<QString> answer;
  // Draws of 1 to 3 out of 0 to 3 (three in four) give a text; winding down draws nothing and
  // cancels.
  if (!windingDown_ && std::uniform_int_distribution<int>(0, 3)(generator_) != 0)
    answer = RandomInputText(generator_);
  log_.line(QStringLiteral("  input \"%1\" -> %2")
                .arg(oneLine(request.prompt), answer ? QLatin1Char('"') + *answer + QLatin1Char('"')
                                                     : QStringLiteral("キャンセル")));
  return answer;
}

}  // namespace bv::test
