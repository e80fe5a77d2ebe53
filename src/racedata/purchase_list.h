#pragma once
// The day's planner purchases, kept in the day file as "KL" lines:
//   KL,kind,combination,stake,,receipt,label,
// (the payout field is always written empty; the receipt is plain digits, "確定処理", or
// for a purchase the service may have taken whose outcome never came "未確認#" and the
// purchase's id in the purchase journal, so that two such purchases of the same rows keep
// a line each; day files of earlier versions hold a bare "未確認"; a confirmed purchase
// whose receipt was no number holds "0#" and its id for the same reason;
// the label is the venue name, the race number as two digits and "R", as 東京11R).
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bv {

// The receipt of a purchase that may have been made: its answer was lost, or its process
// ended before the answer came.
inline const QString kUnconfirmedReceipt = QStringLiteral("未確認");

// The receipt field of an unconfirmed purchase: kUnconfirmedReceipt, "#" and the
// purchase's id (kUnconfirmedReceipt alone without one).
QString UnconfirmedReceiptOf(const QString& purchaseId);
// The receipt field of a confirmed purchase: its receipt number, or for a receipt that was
// no number (read as 0) "0#" and the purchase's id ("0" alone without one).
QString ConfirmedReceiptOf(int receipt, const QString& purchaseId);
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
  QString receipt;      // receipt number, "確定処理" for bets recorded without a purchase,
                        // UnconfirmedReceiptOf(its id) for a purchase that may have been made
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
