#pragma once
// A step that must not start in the middle of other work (platform/work_scope.h): a
// timer's tick, or a request the user makes through a control that serves the work (the
// runner's stop), that comes while work runs (a download's pumping, a purchase's wait, a
// race's choice, a menu action with its messages) runs its step only once that work has
// ended, from the event loop, after the tasks asked for before it (work::afterWork). A step
// already waiting is not asked for twice: however many ticks come meanwhile, one step runs.
// Once the program's end has been asked for (work::endAsked) a step that would start work
// does not run, whether it was asked for before the end or after it: the end is carried out
// as soon as the work in flight has ended. Once the end has been carried out no step runs.
#include <functional>
#include <memory>

namespace bv {

// What becomes of a step once the program's end has been asked for.
enum class OnceEndAsked {
  Dropped,  // it would start work (a timer's action, a download's poll, the runner's stop): it
            // does not run
  Runs,     // it only tells the windows what happened during the work: it runs in its turn
};

class StepAfterWork {
 public:
  explicit StepAfterWork(OnceEndAsked rule = OnceEndAsked::Dropped);
  // Runs `step` now when nothing runs or waits (work, or a task asked for before it), else
  // once it is its turn after the work in flight (unless one step of this timer already
  // waits), and then only when `stillWanted` (if given) says so: the timer may have been
  // stopped meanwhile. A step whose StepAfterWork has gone does not run.
  void run(std::function<void()> step, std::function<bool()> stillWanted = {});
  // A step waits for the work's end.
  bool waiting() const;

  struct Pending {
    bool waiting = false;  // a step of this timer waits
    unsigned asked = 0;    // the step asked for last
  };

 private:
  OnceEndAsked rule_;
  std::shared_ptr<Pending> pending_;
};

}  // namespace bv
