/*
 * TELL is written before the outcome and TOLD after the report, so a process ending in between
 * leaves a record the next start tells; an empty id still reports, as written.
 */
#include "betting/told_outcome.h"

#include "run/run_state.h"

namespace bv {

void RecordOutcomeAndReport(const QString& id, JournalOutcome outcome, OutcomeReport how,
                            const std::function<void(bool outcomeWritten)>& report) {
  const bool recorded = !id.isEmpty();
  const bool tell = recorded && how != OutcomeReport::Logged && outcome == JournalOutcome::MayHaveBought;
  if (tell) journal::writeToBeTold(id);
  report(!recorded || journal::writeAnsweredOutcome(id, outcome));
  if (tell && how == OutcomeReport::Box && !runState().programEnding) journal::writeTold(id);
}

}  // namespace bv
