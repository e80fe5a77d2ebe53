#pragma once
// Work that lets events through while it runs: a day loaded, a download, an analysis, a
// purchase, a print. The program runs on one thread, so the user's clicks, keys and menu
// choices can only arrive while work pumps events (platform/pauser.h, the http client's
// wait, a keychain job) or waits in a dialog of its own; while a scope lives none of them
// may start other work in the middle of it. The rule that keeps them away is the input
// guard (platform/gui/work_input_guard.h): it reads running() here. Every pump of events
// opens a scope for as long as it pumps, so no loop that lets events through runs outside
// the rule; a handler that runs work as a whole (a race chosen) opens one for its whole run.
#include <functional>

namespace bv {

class WorkScope {
 public:
  WorkScope();
  ~WorkScope();
  WorkScope(const WorkScope&) = delete;
  WorkScope& operator=(const WorkScope&) = delete;
};

namespace work {

// True while a WorkScope lives.
bool running();
// Told when the first scope opens (true) and when the last one closes (false): the input
// guard notes then which dialog was open before the work.
using Listener = void (*)(bool started);
void setListener(Listener listener);

// Runs `task` once no work runs: at once when none runs now, else from the event loop after
// the last scope has closed (in the order asked; a task that finds work running again, one
// that an earlier task started, waits for that work's end in turn). What must not start in
// the middle of other work (a window's close, the program's end, a timer's step) goes
// through here. A task asked for during work never runs inside it.
void afterWork(std::function<void()> task);
// Tasks waiting for the work's end (tests).
int waitingAfterWork();

}  // namespace work

}  // namespace bv
