#pragma once
// The purchase log: one line per purchase in the day file of the computer's date (not in
// DayLines): "PAT," + VoteString + ":BUY/" + receipt number for a confirmed purchase,
// "ERR," + failure text + "PAT Err" for a failed one.
#include <QString>

namespace bv {

// The line for the text: an "ERR" line when the text contains "Err", else a "PAT" line.
QString PurchaseLogLine(const QString& text, int receiptNumber);
// Appends the line to the computer's date's file; false when it could not be written.
bool AppendPurchaseLog(const QString& text);

}  // namespace bv
