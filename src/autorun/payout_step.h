#pragma once
// The confirm-time step: the race's payout line found in the run date's day file (the
// day's payouts downloaded when it is missing), every ticket compared with the winning
// combinations of win, bracket quinella and quinella, hits booked, result rows written,
// the race finished; then the stop conditions of the venue.
#include <QString>

namespace bv {

enum class SettleOutcome {
  Waiting,  // no payout line yet: nothing written, the race stays "1"
  Settled,  // the race is finished ("*****")
  Closed,   // a past date whose payout line never came: finished without a result
};

// The key of the race's payout line: "HR," date, venue code, kai, nichi and race number
// (the last four two digits each; kai and nichi from the venue frame's caption).
QString PayoutLineKey(int venue, int column);
// A payout per 100 yen as the payout per yen: 350 gives "3.5", 1000 "10", 1240 "12.4".
QString PayoutPerYenText(qint64 payoutPer100);

// The step for the race in column `column` of the venue; raceDay is true when the run's
// date is the computer's date.
SettleOutcome SettleRace(int venue, int column, bool raceDay);

// The stop conditions after the race in column `column` was settled (hits, recovery rate,
// misses in a row); true when one applied.
bool ApplyStopConditions(int venue, int column, bool raceHit);

// How often the payouts are downloaded for one race of a past date before it is closed.
inline constexpr int kPastDatePayoutTries = 3;

}  // namespace bv
