#pragma once
// A step that must not start in the middle of other work (platform/work_scope.h): a
// timer's tick, or a request the user makes through a control that serves the work (the
// runner's stop), that comes while work lets events through (a download's pumping, a
// purchase's wait, a race's load) runs its step only once that work has ended, from the
// event loop. A step already waiting is not asked for twice: however many ticks come
// meanwhile, one step runs.
#include <functional>
#include <memory>

namespace bv {

class StepAfterWork {
 public:
  StepAfterWork();
  // Runs `step` now when no work runs (a step still waiting is then dropped), else once the
  // work in flight has ended (unless one step of this timer already waits), and then only
  // when `stillWanted` (if given) says so: the timer may have been stopped meanwhile. A step
  // whose StepAfterWork has gone does not run.
  void run(std::function<void()> step, std::function<bool()> stillWanted = {});
  // A step waits for the work's end.
  bool waiting() const;

 private:
  struct Pending {
    bool waiting = false;
    unsigned asked = 0;  // the step asked for last; a step waiting runs only if it is still that one
  };
  std::shared_ptr<Pending> pending_;
};

}  // namespace bv
