#pragma once
// The receipt numbers of accepted votes, as the service hands them out: four digits, from
// 1 to 9999, counted from 1 again each day of the service's clock (bv::clock); a day that
// passes 9999 goes on at 1.
#include <QDate>

namespace bv::standin {

struct Ledger;

inline constexpr int kLastReceipt = 9999;

// A count of 1 or more as a receipt number: 1 .. 9999 as the count comes round (10000
// gives 1, 10001 gives 2); a count below 1 gives 1.
int ReceiptInRange(long long count);

// The receipt number of the next vote accepted on `day`, counted on in the ledger: the
// ledger's next receipt, or 1 when the day is later than the day its count belongs to (a
// ledger that does not know that day goes on with its count).
int TakeReceipt(Ledger& ledger, const QDate& day);

}  // namespace bv::standin
