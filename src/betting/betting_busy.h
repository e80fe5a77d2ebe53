#pragma once
// One purchase or deposit at a time: the exchange pumps events while it waits, so a
// click or a timer could start a second one meanwhile; that one is refused.
namespace bv {

bool BettingBusy();

// Holds the busy flag for its lifetime when it was free (acquired() tells).
class BettingBusyScope {
 public:
  BettingBusyScope();
  ~BettingBusyScope();
  BettingBusyScope(const BettingBusyScope&) = delete;
  BettingBusyScope& operator=(const BettingBusyScope&) = delete;
  bool acquired() const { return acquired_; }

 private:
  bool acquired_ = false;
};

}  // namespace bv
