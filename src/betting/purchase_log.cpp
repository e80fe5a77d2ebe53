/*
 * Builds the log line with the current receipt number, writes it to the computer date's day file,
 * and flushes only after the write succeeds.
 */
#include "betting/purchase_log.h"

#include "handover/ticket_orders.h"
#include "racedata/day_file.h"
#include "run/run_tables.h"

namespace bv {

bool AppendPurchaseLog(const QString& text) {
  const QString line = PurchaseLogLine(text, purchaseResults().ReceiptNumber);
  const QString dateKey = ComputerDateKey();
  DayStore& store = runTables().dayStore;
  return store.WriteDayLine(dateKey, line, false) && store.FlushDayFile(dateKey);
}

}  // namespace bv
