#include "platform/work_scope.h"

namespace bv {

namespace {

struct State {
  int depth = 0;
  work::Listener listener = nullptr;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

WorkScope::WorkScope() {
  State& s = state();
  if (s.depth++ == 0 && s.listener) s.listener(true);
}

WorkScope::~WorkScope() {
  State& s = state();
  if (--s.depth == 0 && s.listener) s.listener(false);
}

namespace work {

bool running() { return state().depth > 0; }

void setListener(Listener listener) { state().listener = listener; }

}  // namespace work

}  // namespace bv
