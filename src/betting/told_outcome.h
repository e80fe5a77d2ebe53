#pragma once
// The outcome of a purchase or a deposit, recorded in the purchase journal and said to the
// user. An uncertain outcome (MAYBE) that the user is to be told is marked TELL just before
// it is written; TOLD follows once the user has answered its message box. A record left with
// TELL and without TOLD (its process ended under the box, or no box told it: the automatic
// deposit) is said at the next start.
#include <QString>
#include <functional>

#include "handover/purchase_journal.h"

namespace bv {

// How the report of an outcome reaches the user.
enum class OutcomeReport {
  Box,          // a message box the user answers: told once it is answered
  Logged,       // no box, its caller logs it (a quiet purchase of the automatic run): not
                // marked for telling
  AtNextStart,  // no box, at most a status text (the automatic deposit): an uncertain
                // outcome is said at the next start
};

// Writes the outcome of the journal's record `id` (none when empty: nothing was recorded)
// and reports it through `report`, told whether the outcome was written: one that could not
// be written (journal::writeAnsweredOutcome) is said in the same report. A box that returned
// because the program is ending was answered by nobody: it gets no TOLD.
void RecordOutcomeAndReport(const QString& id, JournalOutcome outcome, OutcomeReport how,
                            const std::function<void(bool outcomeWritten)>& report);

}  // namespace bv
