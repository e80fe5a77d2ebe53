#pragma once
// Whether the user learnt of every purchase of the run that may have been made, from the
// message boxes shown: a purchase of a planner or the trio tab whose answer was lost
// (`MAYBE`) is told when it ends ("…IPATの投票履歴をご確認ください。"), and one whose process
// ended before its outcome came is told by the next start's report, naming its race. (The
// runner names its own in its log.) A purchase still without an outcome when the run ends
// is the money check's to find.
#include <QList>
#include <QStringList>

#include "handover/purchase_journal.h"

namespace bv::test {

// One line for each purchase that no message told of; empty when every one was told.
QStringList UntoldUncertainPurchases(const QList<JournalRecord>& records, const QStringList& shownTexts);

}  // namespace bv::test
