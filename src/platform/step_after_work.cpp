#include "platform/step_after_work.h"

#include <utility>

#include "platform/work_scope.h"

namespace bv {

StepAfterWork::StepAfterWork() : pending_(std::make_shared<Pending>()) {}

void StepAfterWork::run(std::function<void()> step, std::function<bool()> stillWanted) {
  Pending& pending = *pending_;
  if (!work::running()) {
    // Outside work the step runs now, in place of one still waiting to be run.
    pending.waiting = false;
    ++pending.asked;
    step();
    return;
  }
  if (pending.waiting) return;
  pending.waiting = true;
  work::afterWork([weak = std::weak_ptr<Pending>(pending_), asked = ++pending.asked, step = std::move(step),
                   stillWanted = std::move(stillWanted)] {
    const std::shared_ptr<Pending> held = weak.lock();
    if (!held || held->asked != asked) return;
    held->waiting = false;
    if (!stillWanted || stillWanted()) step();
  });
}

bool StepAfterWork::waiting() const { return pending_->waiting; }

}  // namespace bv
