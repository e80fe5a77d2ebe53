/*
 * Converts the planners' purchase entries to and from "KL" day lines. It also builds receipt texts
 * that carry a purchase id after "#", so one receipt field can name its purchase. PurchaseList is
 * rebuilt from DayLines and turned back into lines for DayStore::AppendPurchaseLines.
 */
#include "racedata/purchase_list.h"

namespace bv {

namespace {
// A receipt field that names its purchase: the text, "#" and the purchase's id.
QString withPurchaseId(const QString& text, const QString& purchaseId) {
  // With no id the receipt has no "#", so PurchaseIdOf then returns an empty id.
  return purchaseId.isEmpty() ? text : text + QLatin1Char('#') + purchaseId;
}
}  // namespace

QString UnconfirmedReceiptOf(const QString& purchaseId) { return withPurchaseId(kUnconfirmedReceipt, purchaseId); }

QString ConfirmedReceiptOf(int receipt, const QString& purchaseId) {
  return withPurchaseId(QString::number(receipt), purchaseId);
}

QString PurchaseIdOf(const QString& receipt) { return receipt.section(QLatin1Char('#'), 1); }

// Matches the unconfirmed text both with and without a "#id" suffix.
bool IsUnconfirmedReceipt(const QString& receipt) { return receipt.startsWith(kUnconfirmedReceipt); }

// Returns the part before the first "#", or the whole receipt when there is none.
QString ShownReceipt(const QString& receipt) { return receipt.section(QLatin1Char('#'), 0, 0); }

QString PurchaseEntry::toLine() const {
  // The payout field is always written empty, and the trailing comma yields an eighth, empty part:
  // "KL,k,c,s,,r,l," splits into 8 parts.
  return QStringLiteral("KL,") + kind + QLatin1Char(',') + combination + QLatin1Char(',') +
         stake + QStringLiteral(",,") + receipt + QLatin1Char(',') + raceLabel +
         QLatin1Char(',');
}

std::optional<PurchaseEntry> PurchaseEntry::fromLine(const QString& line) {
  if (!line.startsWith(QStringLiteral("KL"))) return std::nullopt;
  const QStringList parts = line.split(QLatin1Char(','));
  // The tag's part, six comma-ended fields, and what follows the sixth comma.
  if (parts.size() < 8) return std::nullopt;
  PurchaseEntry e;
  e.kind = parts[1];
  e.combination = parts[2];
  e.stake = parts[3];
  e.payout = parts[4];
  e.receipt = parts[5];
  e.raceLabel = parts[6];
  return e;
}

void PurchaseList::rebuildFrom(const QStringList& dayLines) {
  entries.clear();
  for (const QString& line : dayLines) {
    if (auto e = PurchaseEntry::fromLine(line)) entries.append(*e);
  }
}

QStringList PurchaseList::lines() const {
  QStringList out;
  for (const PurchaseEntry& e : entries) {
    // Entries with an empty kind produce no line.
    if (!e.kind.isEmpty()) out << e.toLine();
  }
  return out;
}

}  // namespace bv
