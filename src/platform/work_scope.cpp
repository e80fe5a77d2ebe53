#include "platform/work_scope.h"

#include <QCoreApplication>
#include <QTimer>

#include <deque>
#include <utility>

namespace bv {

namespace {

struct State {
  int depth = 0;
  work::Listener listener = nullptr;
  std::deque<std::function<void()>> waiting;
  bool drainPosted = false;
};

State& state() {
  static State s;
  return s;
}

void drainWaiting();

void postDrain() {
  State& s = state();
  if (s.drainPosted || s.waiting.empty() || !QCoreApplication::instance()) return;
  s.drainPosted = true;
  QTimer::singleShot(0, QCoreApplication::instance(), drainWaiting);
}

// Runs the waiting tasks one by one from the event loop; a task that opens work of its own
// and returns with it still running (none does today) leaves the rest for that work's end.
void drainWaiting() {
  State& s = state();
  s.drainPosted = false;
  while (!s.waiting.empty() && s.depth == 0) {
    std::function<void()> task = std::move(s.waiting.front());
    s.waiting.pop_front();
    task();
  }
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

namespace work {

bool running() { return state().depth > 0; }

void setListener(Listener listener) { state().listener = listener; }

void afterWork(std::function<void()> task) {
  State& s = state();
  if (s.depth == 0 && s.waiting.empty()) {
    task();
    return;
  }
  s.waiting.push_back(std::move(task));
  if (s.depth == 0) postDrain();
}

int waitingAfterWork() { return static_cast<int>(state().waiting.size()); }

}  // namespace work

}  // namespace bv
