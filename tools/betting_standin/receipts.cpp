#include "betting_standin/receipts.h"

#include "betting_standin/betting_standin.h"

namespace bv::standin {

int ReceiptInRange(long long count) {
  if (count < 1) return 1;
  return static_cast<int>((count - 1) % kLastReceipt) + 1;
}

int TakeReceipt(Ledger& ledger, const QDate& day) {
  const bool newDay = ledger.receiptDay.isValid() && day > ledger.receiptDay;
  const int receipt = newDay ? 1 : ReceiptInRange(ledger.nextReceipt);
  ledger.nextReceipt = ReceiptInRange(receipt + 1);
  // A clock set back keeps the later day: its count is not begun again.
  if (!ledger.receiptDay.isValid() || day > ledger.receiptDay) ledger.receiptDay = day;
  return receipt;
}

}  // namespace bv::standin
