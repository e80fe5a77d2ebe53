#pragma once
// Work in flight: a date loaded, a race chosen and analysed, a menu action, a download, the
// automatic run's step and its analysis child, a purchase, a deposit, a print. The program
// runs on one thread, so the user's clicks, keys and menu choices can only arrive while work
// pumps events (platform/pauser.h, the http client's wait, a keychain job) or waits in a
// dialog of its own; while a scope lives none of them may start other work in the middle of
// it. Each kind of work holds a scope for its whole span, and every pump of events opens
// one for as long as it pumps, so no loop that lets events through runs outside the rule.
//
// running() is the one answer to "does work run": the input guard, the rule on activations
// and focus changes, the wait cursor (platform/gui/work_input_guard.h), the close rule
// (platform/gui/work_close_deferral.h), the timers' steps (platform/step_after_work.h) and
// the program's end all read it. A flag of the windows' own that says "busy" (the main
// window's busy flag) is set only inside a scope.
#include <QObject>
#include <QPointer>
#include <functional>

namespace bv {

class WorkScope {
 public:
  WorkScope();
  ~WorkScope();
  WorkScope(const WorkScope&) = delete;
  WorkScope& operator=(const WorkScope&) = delete;
};

// A box or dialog of the program is open and waits for its answer: one entry of the one
// record of the dialogs that wait (work::dialogOpen, work::openDialogAround). The messages
// layer holds one for every box, question and input box it shows, whichever handler shows
// it, and the handler that makes a real dialog names it for that entry (standsFor); the print
// selection holds one naming itself. The code that waits lives on the stack under the
// dialog's own event loop, so no window of the program is freed while an entry lives
// (kit/gui/window_deletion.h).
class DialogOpen {
 public:
  explicit DialogOpen(QObject* dialog = nullptr);
  ~DialogOpen();
  DialogOpen(const DialogOpen&) = delete;
  DialogOpen& operator=(const DialogOpen&) = delete;
  // The dialog this entry waits for, once it is made.
  void standsFor(QObject* dialog);
  // The entry opened last and still open (the one the code running now waits in), or nullptr.
  static DialogOpen* innermost();
  QObject* dialog() const { return dialog_; }

 private:
  QPointer<QObject> dialog_;
};

namespace work {

// True while a WorkScope lives.
bool running();
// Told when the first scope opens (true) and when the last one closes (false): the input
// guard notes then which dialog was open before the work.
using Listener = void (*)(bool started);
void setListener(Listener listener);

// What must not start in the middle of other work (a window's close, the program's end, a
// timer's step, what a window hears of an activation during work) goes through here. `task`
// runs at once when no work runs and no other task is waiting or running; else it waits and
// the waiting tasks run from the event loop once the outermost work has ended, one at a
// time, in the order asked. None runs inside another: a task that itself opens work and
// waits (a message box, a download) lets the rest wait until it has returned; a task that
// finds work running again waits for that work's end in turn.
void afterWork(std::function<void()> task);
// Runs the tasks still waiting now, when no work and no task runs (a timer's tick that finds
// its step already waiting: the event loop may not have turned since the work's end).
void runWaiting();
// Tasks waiting for the work's end (tests).
int waitingAfterWork();

// The program's end has been asked for during work (the close box, EXIT, 終了): it is
// carried out once the work in flight has ended. From then on no timer's step or request
// that would start work runs (platform/step_after_work.h); the closes of windows asked for
// meanwhile, before the end or after it, are still carried out, before the end. Work made
// of several steps reads endAsked() between them and begins no further step (the automatic
// run's action after its deposit or its analysis child, 速報 after its read).
void askEnd();
bool endAsked();
// May a new step begin: false once the program's end has been asked for (or carried out).
// Every step that would start something new asks here where it begins: the analysis
// child's start, a download's start, a printed page, a race's choice, a simulated day's
// start, a purchase and a deposit. A step refused here is told nothing (no box) and gives
// its "not done" outcome; the step under way goes on to its end as without the end. The
// user's input is held back from then on too (platform/gui/work_input_guard.h): with no
// work running it reaches only a box or dialog that waits for its answer, so no click taken
// after the end, in the same turn of the event loop or later, begins a step or shows a box.
bool mayBegin();
// The program's end has been carried out (its event loops told to quit): the tasks still
// waiting are dropped, and none asked for from now on runs.
void programEnded();
// What waits for the dialogs of the program: the program's end is carried out only from the
// program's own event loop, never inside a message box, a question or a modal dialog (whose
// own event loop it would end, closing the box unanswered). A box or dialog holds a
// DialogOpen while it waits for its answer (the messages layer for every box it shows).
bool dialogOpen();
// The open dialog that is the object or holds it (its buttons, its text), the nearest one
// when dialogs stand in each other; nullptr when the object lies in none.
const QObject* openDialogAround(const QObject* object);
// Told, at once, each time the last open dialog has closed (one listener; nullptr: none).
using DialogsClosedListener = void (*)();
void setDialogsClosedListener(DialogsClosedListener listener);
// Runs `task` once no dialog of the program is open, from the event loop after the last one
// has closed, in its turn after the work in flight (afterWork); a task that finds a dialog
// open again when its turn comes asks again.
void afterDialogs(std::function<void()> task);
// A new start of the program in the same process (tests): tasks run again, and no end is
// asked for.
void startAfterEnd();

}  // namespace work

}  // namespace bv
