#pragma once
// ComputeRecoveryStake: the stake of one race and its spread over the race's ticket rows.
// The stake recovers the venue's (or the day's) loss at the tickets' composite odds,
// scaled by the coefficient SK; with nothing to recover, or for a venue that does not
// compute its loss, the venue's start amount is staked. The balance stop condition is
// tested before anything is booked.
#include <QString>

namespace bv {

enum class StakeOutcome {
  Booked,       // amounts appended to the tickets, row 6 written, the boxes booked
  BalanceStop,  // the race cancelled (rows 7..25 emptied) and the venue stopped
  NotBooked,    // a text that is no number, or an odds of 0: nothing written
};

// The venue's tickets stand in rows 8 .. endRow - 1 of column `column`.
StakeOutcome ComputeRecoveryStake(int venue, int endRow, int column);

// The whole number in front of the unit ("回", "％") of a stop-condition value, searched
// from the second character on; full-width digits read as digits. False when there is no
// unit or no whole number in front of it.
bool StopConditionValue(const QString& text, const QString& unit, qint64& value);

}  // namespace bv
