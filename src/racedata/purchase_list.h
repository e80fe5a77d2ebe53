#pragma once
// The day's planner purchases, kept in the day file as "KL" lines:
//   KL,kind,combination,stake,,receipt,label,
// (the payout field is always written empty; the receipt of a purchase is its receipt
// number, "#" and the purchase's id in the purchase journal, "未確認#" and the id for a
// purchase the service may have taken whose outcome never came, "確定処理" for rows
// recorded without a purchase. The id keeps each purchase's lines its own: the service's
// receipt numbers have four digits and come round again, so two purchases of the same
// rows may carry one number. Day files of earlier versions hold bare receipt numbers and a
// bare "未確認"; a receipt that was no number reads 0;
// the label is the venue name, the race number as two digits and "R", as 東京11R).
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bv {

// The receipt of a purchase that may have been made: its answer was lost, or its process
// ended before the answer came.
inline const QString kUnconfirmedReceipt = QStringLiteral("未確認");
// The receipt of rows recorded without a purchase.
inline const QString kRecordedReceipt = QStringLiteral("確定処理");

// The receipt field of an unconfirmed purchase: kUnconfirmedReceipt, "#" and the
// purchase's id (kUnconfirmedReceipt alone without one).
QString UnconfirmedReceiptOf(const QString& purchaseId);
// The receipt field of a confirmed purchase: its receipt number (0 for one that was no
// number), "#" and the purchase's id (the number alone without one).
QString ConfirmedReceiptOf(int receipt, const QString& purchaseId);
// The purchase's id that a receipt field carries; empty when it carries none.
QString PurchaseIdOf(const QString& receipt);
// Whether a receipt field marks an unconfirmed purchase (with or without its id).
bool IsUnconfirmedReceipt(const QString& receipt);
// The receipt as the purchase list shows it: an unconfirmed one as kUnconfirmedReceipt, a
// receipt with its purchase's id without the id.
QString ShownReceipt(const QString& receipt);

struct PurchaseEntry {
  QString kind;         // the bet-type label of the planner row
  QString combination;
  QString stake;        // yen
  QString payout;       // filled by the planners' settlement
  QString receipt;      // ConfirmedReceiptOf or UnconfirmedReceiptOf the purchase,
                        // kRecordedReceipt for bets recorded without a purchase
  QString raceLabel;    // 東京11R
  QString extra;        // not stored in the day file

  // The entry's "KL" line.
  QString toLine() const;
  // The entry of a "KL" line; nothing when the line is not one or is cut short (fewer
  // than six comma-ended fields after the tag).
  static std::optional<PurchaseEntry> fromLine(const QString& line);
};

struct PurchaseList {
  QList<PurchaseEntry> entries;

  int count() const { return static_cast<int>(entries.size()); }
  void clear() { entries.clear(); }
  // Rebuilds the list from the "KL" lines among the lines (empty lines are skipped).
  void rebuildFrom(const QStringList& dayLines);
  // The lines of the entries whose kind is set, in order.
  QStringList lines() const;
};

}  // namespace bv
