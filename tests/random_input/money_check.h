#pragma once
// Whether the money of a run adds up, read from the three places that hold it: the
// stand-in betting service's account (its balance, accepted votes and deposits), the
// purchase journal, and the day files' lines (a bought purchase's PAT line and a
// deposit's NK line in any day file, a planner's KL lines in its race date's file).
#include <QSet>
#include <QString>
#include <QStringList>

#include "betting_standin/betting_standin.h"

namespace bv::test {

struct MoneyCheck {
  QStringList problems;  // empty when the money adds up
  QString summary;       // the figures, for the run's log
};

// `clearable`: the ids of the journal's records at the moments the user cleared the
// planners' purchase list (全消去 answered はい, list_clears.h), which takes the KL lines of
// the purchases it held out of the day file; only those purchases may have none left.
MoneyCheck CheckMoney(const standin::BettingStandin& service, long long startBalance,
                      const QSet<QString>& clearable);

}  // namespace bv::test
