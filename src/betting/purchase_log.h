#pragma once
// The purchase log: one line per purchase in the day file of the computer's date (not in
// DayLines), as PurchaseLogLine writes it.
#include <QString>

namespace bv {

// Appends the line of the text (PurchaseLogLine) to the computer's date's file and
// flushes it to the disk, before the purchase journal's outcome vouches for it; false
// when it could not be written or flushed.
bool AppendPurchaseLog(const QString& text);

}  // namespace bv
