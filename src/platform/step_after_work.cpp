#include "platform/step_after_work.h"

#include <utility>

#include "platform/work_scope.h"

namespace bv {

namespace {

// Goes with the task asked for: a task that is dropped unrun (the program's end) leaves its
// timer free to ask again.
class Asked {
 public:
  Asked(std::weak_ptr<StepAfterWork::Pending> pending, unsigned id) : pending_(std::move(pending)), id_(id) {}
  ~Asked() {
    if (const auto p = pending_.lock(); p && p->asked == id_) p->waiting = false;
  }
  Asked(const Asked&) = delete;
  Asked& operator=(const Asked&) = delete;

 private:
  std::weak_ptr<StepAfterWork::Pending> pending_;
  unsigned id_;
};

}  // namespace

StepAfterWork::StepAfterWork(OnceEndAsked rule) : rule_(rule), pending_(std::make_shared<Pending>()) {}

void StepAfterWork::run(std::function<void()> step, std::function<bool()> stillWanted) {
  const bool dropped = rule_ == OnceEndAsked::Dropped;
  if (dropped && work::endAsked()) return;
  Pending& pending = *pending_;
  if (pending.waiting) {  // the step already asked for serves this tick too
    work::runWaiting();
    return;
  }
  pending.waiting = true;
  const std::weak_ptr<Pending> weak = pending_;
  const auto asked = std::make_shared<const Asked>(weak, ++pending.asked);
  work::afterWork([weak, asked, dropped, step = std::move(step), stillWanted = std::move(stillWanted)] {
    const std::shared_ptr<Pending> held = weak.lock();
    if (!held) return;
    held->waiting = false;
    // The end asked for during the work that this step waited for: it is carried out next.
    if (dropped && work::endAsked()) return;
    if (!stillWanted || stillWanted()) step();
  });
}

bool StepAfterWork::waiting() const { return pending_->waiting; }

}  // namespace bv
