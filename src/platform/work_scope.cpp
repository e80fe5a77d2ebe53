#include "platform/work_scope.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace bv {

namespace {

struct State {
  int depth = 0;
  work::Listener listener = nullptr;
  std::deque<std::function<void()>> waiting;
  bool drainPosted = false;
  bool taskRunning = false;  // a task asked for through afterWork runs now
  bool endAsked = false;     // the program's end waits for the work in flight
  bool ended = false;        // the program's end has been carried out
  std::vector<DialogOpen*> dialogs;  // boxes and dialogs open, waiting for their answers
  work::DialogsClosedListener dialogsClosed = nullptr;
  std::deque<std::function<void()>> afterDialogs;
  bool afterDialogsPosted = false;
};

State& state() {
  static State s;
  return s;
}

bool mayRunTasks() {
  const State& s = state();
  return s.depth == 0 && !s.taskRunning && !s.ended;
}

void drainWaiting();

void postDrain() {
  State& s = state();
  if (s.drainPosted || s.waiting.empty() || !mayRunTasks() || !QCoreApplication::instance()) return;
  s.drainPosted = true;
  QTimer::singleShot(0, QCoreApplication::instance(), drainWaiting);
}

// Runs one task; the tasks asked for meanwhile wait until it has returned.
void runTask(const std::function<void()>& task) {
  struct Running {
    Running() { state().taskRunning = true; }
    ~Running() { state().taskRunning = false; }
  } running;
  task();
}

// Runs the waiting tasks one by one (from the event loop, after a scope's end, or at once
// when asked for with nothing running). A task asked for inside a task waits for this loop;
// a task that returns with work running again leaves the rest to that work's end.
void drainWaiting() {
  State& s = state();
  s.drainPosted = false;
  while (!s.waiting.empty() && mayRunTasks()) {
    const std::function<void()> task = std::move(s.waiting.front());
    s.waiting.pop_front();
    runTask(task);
  }
}

// The tasks that waited for the dialogs, once none is open: each in its turn after the work.
void runAfterDialogs() {
  State& s = state();
  s.afterDialogsPosted = false;
  if (!s.dialogs.empty()) return;  // another opened meanwhile: its close posts this again
  std::deque<std::function<void()>> tasks;
  tasks.swap(s.afterDialogs);
  for (std::function<void()>& task : tasks) work::afterWork(std::move(task));
}

void postAfterDialogs() {
  State& s = state();
  if (s.afterDialogsPosted || s.afterDialogs.empty() || !QCoreApplication::instance()) return;
  s.afterDialogsPosted = true;
  QTimer::singleShot(0, QCoreApplication::instance(), runAfterDialogs);
}

}  // namespace

WorkScope::WorkScope() {
  State& s = state();
  if (s.depth++ == 0 && s.listener) s.listener(true);
}

WorkScope::~WorkScope() {
  State& s = state();
  if (--s.depth == 0) {
    if (s.listener) s.listener(false);
    postDrain();
  }
}

DialogOpen::DialogOpen(QObject* dialog) : dialog_(dialog) { state().dialogs.push_back(this); }

DialogOpen::~DialogOpen() {
  State& s = state();
  s.dialogs.erase(std::find(s.dialogs.begin(), s.dialogs.end(), this));
  if (!s.dialogs.empty()) return;
  if (s.dialogsClosed) s.dialogsClosed();
  postAfterDialogs();
}

void DialogOpen::standsFor(QObject* dialog) { dialog_ = dialog; }

DialogOpen* DialogOpen::innermost() {
  const State& s = state();
  return s.dialogs.empty() ? nullptr : s.dialogs.back();
}

namespace work {

bool running() { return state().depth > 0; }

void setListener(Listener listener) { state().listener = listener; }

void afterWork(std::function<void()> task) {
  State& s = state();
  if (s.ended) return;
  s.waiting.push_back(std::move(task));
  runWaiting();
}

void runWaiting() {
  if (mayRunTasks()) drainWaiting();
}

int waitingAfterWork() { return static_cast<int>(state().waiting.size()); }

void askEnd() { state().endAsked = true; }

bool endAsked() { return state().endAsked; }

bool mayBegin() {
  const State& s = state();
  return !s.endAsked && !s.ended;
}

bool dialogOpen() { return !state().dialogs.empty(); }

const QObject* openDialogAround(const QObject* object) {
  const std::vector<DialogOpen*>& dialogs = state().dialogs;
  for (; object; object = object->parent())
    if (std::any_of(dialogs.begin(), dialogs.end(), [object](const DialogOpen* d) { return d->dialog() == object; }))
      return object;
  return nullptr;
}

void setDialogsClosedListener(DialogsClosedListener listener) { state().dialogsClosed = listener; }

void afterDialogs(std::function<void()> task) {
  State& s = state();
  if (s.ended) return;
  if (s.dialogs.empty()) afterWork(std::move(task));
  else s.afterDialogs.push_back(std::move(task));
}

void programEnded() {
  State& s = state();
  s.ended = true;
  s.endAsked = false;
  s.waiting.clear();
  s.afterDialogs.clear();
}

void startAfterEnd() {
  State& s = state();
  s.ended = false;
  s.endAsked = false;
}

}  // namespace work

}  // namespace bv
