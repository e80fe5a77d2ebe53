#include "betting/purchase_log.h"

#include "handover/ticket_orders.h"
#include "racedata/day_file.h"
#include "run/run_tables.h"

namespace bv {

QString PurchaseLogLine(const QString& text, int receiptNumber) {
  if (text.contains(QLatin1String("Err")))
    return QStringLiteral("ERR,") + text + QStringLiteral("PAT Err");
  return QStringLiteral("PAT,") + text + QStringLiteral(":BUY/") + QString::number(receiptNumber);
}

bool AppendPurchaseLog(const QString& text) {
  const QString line = PurchaseLogLine(text, purchaseResults().ReceiptNumber);
  return runTables().dayStore.WriteDayLine(ComputerDateKey(), line, false);
}

}  // namespace bv
