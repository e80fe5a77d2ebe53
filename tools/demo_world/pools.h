#pragma once
// The betting pools of a race. At each announcement every pool holds votes (hundreds of yen)
// on its combinations, spread by the market's view of the horses; odds and payouts follow
// from the votes and the pool's takeout exactly as the service computes them: the pool
// less its takeout, divided by the votes on the combination, cut down to tenths.
#include <QList>
#include <QVector>

#include "demo_world/combinations.h"
#include "demo_world/race_model.h"

namespace bv::demo {

enum class Pool { Win, Place, BracketQuinella, Quinella, Wide, Exacta, Trio, Trifecta };
inline constexpr int kPoolCount = 8;

int slotCount(Pool pool);
// The pool's takeout in thousandths: 200 win and place, 225 bracket quinella, quinella and
// wide, 250 exacta and trio, 275 trifecta.
int takeoutPermille(Pool pool);
// Digits of the pool's odds field in the odds records (its largest value is all nines).
int oddsDigits(Pool pool);
// The horses (brackets for the bracket quinella) of a slot, 0 for unused members.
Combination combinationAt(Pool pool, int slot);

enum class SlotState : char {
  Absent,                // not on the card (a horse number above the field, a single bracket)
  Live,                  // on sale
  CancelledBeforeSales,  // a horse scratched before sales began
  CancelledAfterSales,   // a horse scratched after sales began: its votes are returned
};

struct PoolBook {
  Pool pool = Pool::Win;
  QVector<qint64> votes;
  QVector<SlotState> states;
  QVector<int> ranks;   // popularity of each live slot
  qint64 live = 0;      // votes on live slots: the pool the odds come from
  qint64 refunded = 0;  // votes returned on slots cancelled after sales
  int liveSlots = 0;
  qint64 total() const { return live + refunded; }

  // Odds of a live slot in tenths, at least 10 and capped at the field's largest value;
  // 0 for a slot nobody has bet.
  qint64 oddsTenths(int slot) const;
  // The place pool's odds range of a horse's slot, tenths: with the two most backed other
  // horses placing (lower) and with the two least backed (upper). 0 without votes.
  qint64 placeLower(int slot) const;
  qint64 placeUpper(int slot) const;
  // Yen paid on 100 yen for a winning slot, when `winners` slots holding `winningVotes`
  // share the pool: the pool less its takeout and the winning stakes, shared equally among
  // the winning slots and spread over each slot's votes, cut down to tens of yen, and at
  // least the stake back.
  qint64 payout(int slot, int winners, qint64 winningVotes) const;

 private:
  qint64 placeOdds(int slot, bool lower) const;
};

// The market of one race over its announcements (index 0 .. steps() - 1, the last at post
// time with the final odds).
class RaceMarket {
 public:
  explicit RaceMarket(const Race& race) : race_(race) {}
  int steps() const { return static_cast<int>(race_.announcements.size()); }
  int minuteOf(int step) const { return race_.announcements[step]; }
  bool isFinal(int step) const { return step == steps() - 1; }
  // The market's chance of each horse (index horse number - 1) at the announcement.
  QVector<double> chances(int step) const;
  PoolBook book(int step, Pool pool) const;
  // The last announcement at or before the minute, or -1.
  int lastStepAtOrBefore(int minute) const;

 private:
  // How far the morning has come at the announcement: 0 when sales open, 1 at post time.
  double progress(int step) const;
  PoolBook votesAt(int step, Pool pool) const;
  QVector<SlotState> statesAt(Pool pool, int minute) const;
  QVector<double> shares(Pool pool, const QVector<double>& q,
                         const QVector<SlotState>& states) const;

  const Race& race_;
};

}  // namespace bv::demo
