#pragma once
// The purchase log: one line per purchase in the day file of the computer's date (not in
// DayLines), as PurchaseLogLine writes it.
#include <QString>

namespace bv {

// Appends the line of the text (PurchaseLogLine) to the computer's date's file; false when
// it could not be written.
bool AppendPurchaseLog(const QString& text);

}  // namespace bv
