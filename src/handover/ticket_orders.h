#pragma once
// The orders of one purchase (TicketOrderList), the results a purchase hands back to its
// caller (PurchaseResult, ReceiptNumber), and the encoding of the orders for the vote
// pages (VoteString).
#include <QString>
#include <array>

namespace bv {

constexpr int kMaxOrders = 51;

struct TicketOrderList {
  // Bet type of each order: "1" win, "3" bracket quinella, "4" quinella, "7" trio,
  // "8" trifecta ("2", "5" and "6" are encoded too).
  std::array<QString, kMaxOrders> OrderBetTypes;
  // Race number of each order, "1" to "12".
  std::array<QString, kMaxOrders> OrderRaceNumbers;
  // Win: the horse number in the first two characters; bracket quinella "a-b"; quinella
  // "hh-hh"; trio and trifecta "hh-hh-hh" (trifecta in finishing order).
  std::array<QString, kMaxOrders> OrderCombinations;
  // Stake of each order in yen.
  std::array<long long, kMaxOrders> OrderAmounts{};
  // Index of the last order; -1: no order.
  int OrderLastIndex = -1;
  // Venue of every order: "1" to "9", "A" for venue code 10.
  QString OrderVenueCode;
  // Weekday of the race date: "1" Sunday .. "7" Saturday.
  QString OrderWeekday;

  // Empties every entry and sets OrderLastIndex to -1 (writers do this before filling).
  void clear();
};

struct PurchaseResults {
  // 0 from the start of a purchase, -1 once the confirmation page has been accepted.
  int PurchaseResult = 0;
  // The receipt number of the last confirmed purchase (never reset by a purchase).
  int ReceiptNumber = 0;
};

// OrderVenueCode of a venue code ("05" or 5 -> "5", 10 -> "A").
QString OrderVenueCodeOf(int venueCode);
// OrderWeekday of a date yyyymmdd: "1" Sunday .. "7" Saturday; empty for no date.
QString OrderWeekdayOf(const QString& dateKey);

// The program-wide order list and results.
TicketOrderList& ticketOrders();
PurchaseResults& purchaseResults();

// The 31-character segment of entry i ("01=10005B10380001000000000000A&").
QString VoteSegment(const TicketOrderList& orders, int i);
// The segments of entries 0 .. OrderLastIndex, and their total in yen.
QString BuildVoteString(const TicketOrderList& orders, long long* total);

// The number (entry index + 1) of the first order that cannot be bought as it stands:
// a bet type outside "1".."8", a race outside "1".."12", a venue outside "1".."9"/"A", a
// weekday outside "1".."7", a horse outside 1..18 or a bracket outside 1..8, an amount
// outside 100..409,500 yen or not in hundreds; more than 51 orders give 52. 0 when every
// order is sound.
int FindUnsoundOrder(const TicketOrderList& orders);

}  // namespace bv
