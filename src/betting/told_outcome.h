#pragma once
// The outcome of a purchase or a deposit, recorded in the purchase journal and said to the
// user: an uncertain outcome (MAYBE) whose message the user is to see is marked TELL just
// before it is written, and TOLD once the user has answered the message, so that a process
// that ends while the message is shown leaves it for the next start to say.
#include <QString>
#include <functional>

#include "handover/purchase_journal.h"

namespace bv {

// Writes the outcome of the journal's record `id` (none when empty: nothing was recorded)
// and reports it through `report`. `shown`: the report is a message box the user answers.
// A box that returned because the program is ending was answered by nobody: it gets no TOLD.
void RecordOutcomeAndReport(const QString& id, JournalOutcome outcome, bool shown,
                            const std::function<void()>& report);

}  // namespace bv
