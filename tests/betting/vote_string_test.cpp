/*
 * Checks the pieces that the purchase builds its forms from. EncodeFormValue percent-encodes text
 * as code page 932 bytes. VoteSegment and BuildVoteString turn TicketOrderList entries into the
 * vote field and total the amounts. FindUnsoundOrder checks each field against its allowed range.
 * The helper oneOrder fills entries alike up to a given index, so a case can reach any position of
 * the list.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "betting/form_encoding.h"
#include "handover/ticket_orders.h"

using namespace bv;

// An empty text stays empty and a space becomes "+". Letters, digits and "*-._@" pass unchanged;
// every other byte becomes %XX, and a double-byte character becomes two escapes in order.
TEST(EncodeFormValue, EncodesCodePage932BytesKeepingDoubleBytePairs) {
  const struct {
    QString text;
    QString encoded;
  } cases[] = {
      {QString(), QString()},
      {QStringLiteral("選　択"), QStringLiteral("%91%49%81%40%91%F0")},
      {QStringLiteral("確　認"), QStringLiteral("%8A%6D%81%40%94%46")},
      {QStringLiteral("実　行"), QStringLiteral("%8E%C0%81%40%8D%73")},
      {QStringLiteral("a b~/"), QStringLiteral("a+b%7E%2F")},
      {QStringLiteral("ｱ"), QStringLiteral("%B1")},
      {QStringLiteral("Az09*-._@"), QStringLiteral("Az09*-._@")},
      {QStringLiteral("a&b=c\n"), QStringLiteral("a%26b%3Dc%0A")},
      // A double-byte character whose second byte is "\" or "@" stays one pair.
      {QStringLiteral("ソ"), QStringLiteral("%83%5C")},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeFormValue(c.text), c.encoded) << c.text.toStdString();
}

namespace {

// Fills every entry from 0 to index with the same values and sets OrderLastIndex to index, so the
// list holds index+1 orders.
TicketOrderList oneOrder(const QString& type, const QString& race, const QString& combo,
                         long long amount, const QString& venue, const QString& weekday,
                         int index = 0) {
  TicketOrderList o;
  o.OrderLastIndex = index;
  for (int i = 0; i <= index; ++i) {
    o.OrderBetTypes[i] = type;
    o.OrderRaceNumbers[i] = race;
    o.OrderCombinations[i] = combo;
    o.OrderAmounts[i] = amount;
  }
  o.OrderVenueCode = venue;
  o.OrderWeekday = weekday;
  return o;
}

}  // namespace

// The two digits before "=" are the index plus one: index 1 gives 02, index 8 gives 09, index 9
// gives 10.
TEST(VoteString, EncodesEachBetTypeAsItsSegment) {
  struct Case {
    TicketOrderList orders;
    int index;
    QString segment;
  };
  const Case cases[] = {
      {oneOrder("3", "11", "1-2", 1000, "5", "1"), 0, "01=10005B10380001000000000000A&"},
      {oneOrder("7", "9", "12-03-07", 300, "A", "7", 9), 9, "10=1000A9707200000800001000003&"},
      {oneOrder("1", "1", "18", 100, "6", "1", 1), 1, "02=100061101000040000000000001&"},
      {oneOrder("8", "12", "18-01-09", 409500, "6", "1"), 0, "01=10006C108000060000008000FFF&"},
      {oneOrder("4", "10", "01-18", 12300, "6", "1"), 0, "01=10006A10480000000100000007B&"},
      {oneOrder("1", "1", "18", 100, "6", "1", 8), 8, "09=100061101000040000000000001&"},
  };
  for (const Case& c : cases) EXPECT_EQ(VoteSegment(c.orders, c.index), c.segment);
}

// Segments are concatenated in index order and total receives the sum of the amounts: 1,000 + 500
// = 1,500.
TEST(VoteString, JoinsTheSegmentsAndTotalsTheAmounts) {
  TicketOrderList o = oneOrder("3", "11", "1-2", 1000, "5", "1", 1);
  o.OrderCombinations[1] = QStringLiteral("3-3");
  o.OrderAmounts[1] = 500;
  long long total = 0;
  EXPECT_EQ(BuildVoteString(o, &total),
            "01=10005B10380001000000000000A&02=10005B103200008000000000005&");
  EXPECT_EQ(total, 1500);
  // With OrderLastIndex at -1 there is no order: the string is empty and total is written back to
  // 0 rather than left at 1,500.
  o.OrderLastIndex = -1;
  EXPECT_EQ(BuildVoteString(o, &total), QString());
  EXPECT_EQ(total, 0);
}

// FindUnsoundOrder gives 0 when all orders are sound, otherwise the 1-based number of the first
// bad order. Venue and weekday are shared by all orders, so they flag order 1. For 52 orders it
// gives 52, the first order past the 51 allowed.
TEST(OrderChecks, RefuseEachFieldJustPastItsBorder) {
  struct Case {
    const char* what;
    TicketOrderList orders;
    int unsound;
  };
  auto with = [](auto change) {
    // The upper borders: bet type 4, race 12, horses 01-18, 409,500 yen, venue A, weekday 7, in
    // two identical orders.
    TicketOrderList o = oneOrder("4", "12", "01-18", 409500, "A", "7", 1);
    change(o);
    return o;
  };
  // Allowed ranges shown by the cases: amounts of 100 to 409,500 in steps of 100, races 1 to 12
  // without a leading zero, brackets 1 to 8, horses 01 to 18, bet types 1 to 8, venues 1 to A,
  // weekdays 1 to 7.
  const Case cases[] = {
      {"sound at the upper borders", with([](TicketOrderList&) {}), 0},
      {"sound at the lower borders",
       with([](TicketOrderList& o) {
         o.OrderBetTypes[1] = "1";
         o.OrderRaceNumbers[1] = "1";
         o.OrderCombinations[1] = "01";
         o.OrderAmounts[1] = 100;
         o.OrderVenueCode = "1";
         o.OrderWeekday = "1";
       }),
       0},
      {"bracket 8-8", with([](TicketOrderList& o) { o.OrderBetTypes[1] = "3"; o.OrderCombinations[1] = "8-8"; }), 0},
      {"bracket 9", with([](TicketOrderList& o) { o.OrderBetTypes[1] = "3"; o.OrderCombinations[1] = "1-9"; }), 2},
      {"bracket 0", with([](TicketOrderList& o) { o.OrderBetTypes[1] = "3"; o.OrderCombinations[1] = "0-1"; }), 2},
      {"horse 19", with([](TicketOrderList& o) { o.OrderCombinations[0] = "01-19"; }), 1},
      {"horse 00", with([](TicketOrderList& o) { o.OrderCombinations[1] = "00-05"; }), 2},
      {"trio horse 19", with([](TicketOrderList& o) { o.OrderBetTypes[1] = "7"; o.OrderCombinations[1] = "01-02-19"; }), 2},
      {"trifecta short", with([](TicketOrderList& o) { o.OrderBetTypes[1] = "8"; o.OrderCombinations[1] = "01-02"; }), 2},
      {"not a number", with([](TicketOrderList& o) { o.OrderCombinations[1] = "0a-05"; }), 2},
      {"bet type 0", with([](TicketOrderList& o) { o.OrderBetTypes[1] = "0"; }), 2},
      {"bet type 9", with([](TicketOrderList& o) { o.OrderBetTypes[1] = "9"; }), 2},
      {"race 0", with([](TicketOrderList& o) { o.OrderRaceNumbers[1] = "0"; }), 2},
      {"race 13", with([](TicketOrderList& o) { o.OrderRaceNumbers[0] = "13"; }), 1},
      {"race 01", with([](TicketOrderList& o) { o.OrderRaceNumbers[1] = "01"; }), 2},
      {"venue 0", with([](TicketOrderList& o) { o.OrderVenueCode = "0"; }), 1},
      {"venue B", with([](TicketOrderList& o) { o.OrderVenueCode = "B"; }), 1},
      {"weekday 8", with([](TicketOrderList& o) { o.OrderWeekday = "8"; }), 1},
      {"weekday 0", with([](TicketOrderList& o) { o.OrderWeekday = "0"; }), 1},
      {"amount 0", with([](TicketOrderList& o) { o.OrderAmounts[1] = 0; }), 2},
      {"amount 409,600", with([](TicketOrderList& o) { o.OrderAmounts[1] = 409600; }), 2},
      {"amount 150", with([](TicketOrderList& o) { o.OrderAmounts[1] = 150; }), 2},
      {"amount -100", with([](TicketOrderList& o) { o.OrderAmounts[1] = -100; }), 2},
      {"51 orders", with([](TicketOrderList& o) {
         // Fills orders 3 to 51 with sound values, so only the count is being tested.
         o.OrderLastIndex = 50;
         for (int i = 2; i <= 50; ++i) {
           o.OrderBetTypes[i] = "1";
           o.OrderRaceNumbers[i] = "5";
           o.OrderCombinations[i] = "03";
           o.OrderAmounts[i] = 100;
         }
       }),
       0},
      {"52 orders", with([](TicketOrderList& o) { o.OrderLastIndex = 51; }), 52},
  };
  for (const Case& c : cases) EXPECT_EQ(FindUnsoundOrder(c.orders), c.unsound) << c.what;
}
