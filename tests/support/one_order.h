#pragma once
// A purchase of one order as the tests hand it to the betting client: a race of 東京
// (venue "5") on a Sunday (weekday "1").
#include <QString>

#include "handover/ticket_orders.h"

namespace bv::test {

inline TicketOrderList OneOrder(const QString& betType, const QString& race, const QString& combination,
                                long long amount) {
  TicketOrderList o;
  o.OrderBetTypes[0] = betType;
  o.OrderRaceNumbers[0] = race;
  o.OrderCombinations[0] = combination;
  o.OrderAmounts[0] = amount;
  o.OrderLastIndex = 0;
  o.OrderVenueCode = QStringLiteral("5");
  o.OrderWeekday = QStringLiteral("1");
  return o;
}

}  // namespace bv::test
