#pragma once
// The orders of one purchase (TicketOrderList), the results a purchase hands back to its
// caller (PurchaseResult, ReceiptNumber), the encoding of the orders for the vote pages
// (VoteString) and the purchase log's lines, which the purchase writes and the automatic
// runner reads.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace bv {

constexpr int kMaxOrders = 51;

// Who buys: the automatic runner, a planner (its window named beside) or the trio window.
enum class PurchaseBuyer { Runner, Planner, Trio };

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
  // The race date (yyyymmdd), the race as shown (東京11R) and who buys, for the purchase
  // journal.
  QString OrderDateKey;
  QString OrderLabel;
  PurchaseBuyer Buyer = PurchaseBuyer::Planner;
  QString BuyerName;

  // Empties every entry and sets OrderLastIndex to -1 (writers do this before filling).
  void clear();
};

// Adds an order after the last one; false, adding nothing, when the list is full.
bool AddTicketOrder(TicketOrderList& orders, const QString& betType, const QString& race,
                    const QString& combination, long long amount);

// How the last purchase ended.
enum class VoteOutcome {
  NotBought,         // failed where the service cannot have taken the votes
  Bought,            // confirmed and recorded in the purchase log
  BoughtUnrecorded,  // confirmed, but its purchase log line or its journal outcome could
                     // not be written
  MayHaveBought,     // the confirmation was sent and its answer lost
  OverLimit,         // the confirmation was answered with the purchase limit's text
                     // ("購入限度額を超えました"): the service took nothing
  Busy,              // refused at once: another purchase or a deposit was running
  NotSent,           // refused before anything was sent (said): login data missing, or the
                     // purchase journal cannot be read or written; or (told nothing) the
                     // program's end was asked for before the purchase began
};

struct PurchaseResults {
  // 0 from the start of a purchase, -1 once the confirmation page has been accepted.
  int PurchaseResult = 0;
  // The receipt number of the last confirmed purchase (never reset by a purchase).
  int ReceiptNumber = 0;
  // How the last purchase ended (reset at its start).
  VoteOutcome Outcome = VoteOutcome::NotBought;
  // The report of the last purchase that was not a plain success, as its message says it.
  QString Report;
  // The id of the last purchase's record in the purchase journal (empty when none was
  // written).
  QString PurchaseId;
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
// The part of a segment that names the race and the bet type: venue, race letter,
// weekday, "0" and bet type ("5B103": venue 5, race 11, a Sunday, bracket quinella).
QString VoteRaceKey(const QString& venueCode, const QString& raceNumber, const QString& weekday,
                    const QString& betType);
// The orders of a VoteString: each segment's race key and amount in yen, in order; the
// segments that are not 31 characters are passed over.
QList<std::pair<QString, long long>> ReadVoteString(const QString& voteString);

// The purchase log's line, in the day file of the computer's date: "PAT," + VoteString +
// ":BUY/" + receipt number for a confirmed purchase; "ERR," + the text + "PAT Err" for a
// text that contains "Err" (a failed purchase).
QString PurchaseLogLine(const QString& text, int receiptNumber);
// A ticket that a PAT line records as bought: its combination read back from the segment's
// horse flags, written as the race data write it ("01" win, "1-2" bracket quinella, "01-02"
// quinella), "?" when the flags name none of its bet type; and its amount in yen.
struct LoggedTicket {
  QString combination;
  long long amount = 0;
};
// The tickets, in order, of the orders of a race (VoteRaceKey) that the PAT lines among the
// lines record as bought; empty when none does.
QList<LoggedTicket> LoggedRaceTickets(const QStringList& lines, const QString& raceKey);
// The segments of entries 0 .. OrderLastIndex, and their total in yen.
QString BuildVoteString(const TicketOrderList& orders, long long* total);

// The number (entry index + 1) of the first order that cannot be bought as it stands:
// a bet type outside "1".."8", a race outside "1".."12", a venue outside "1".."9"/"A", a
// weekday outside "1".."7", a horse outside 1..18 or a bracket outside 1..8, an amount
// outside 100..409,500 yen or not in hundreds; more than 51 orders give 52. 0 when every
// order is sound.
int FindUnsoundOrder(const TicketOrderList& orders);

}  // namespace bv
