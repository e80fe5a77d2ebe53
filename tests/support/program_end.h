#pragma once
// The program's end as the tests see it: its event loop run over what has been posted so far,
// and boxes answered in their own event loop, as the program's message boxes are.
#include <QCoreApplication>
#include <QList>
#include <QTimer>

#include "platform/messages.h"
#include "run/run_state.h"

namespace bv::test {

// Runs the event loop over what has been posted so far; true when the program's end was
// carried out (RunState::programEnding, its event loops told to quit).
inline bool ProgramEndsInEventLoop() {
  QTimer own;  // the loop's own end, after what was posted before it
  own.setSingleShot(true);
  QObject::connect(&own, &QTimer::timeout, [] { QCoreApplication::exit(0); });
  own.start(0);
  QCoreApplication::exec();
  return runState().programEnding;
}

// Scripted answers given as a box of the program gives them: the events posted meanwhile run
// first, in the box's own event loop. endedBeforeAnswer says, box by box, whether the
// program's end had been carried out (the box taken away) before the answer.
class AnsweredInTheirOwnLoop : public ScriptedMessages {
 public:
  QList<bool> endedBeforeAnswer;
  MsgAnswer show(const MessageRequest& request) override {
    QCoreApplication::processEvents();
    endedBeforeAnswer << runState().programEnding;
    return ScriptedMessages::show(request);
  }
};

}  // namespace bv::test
