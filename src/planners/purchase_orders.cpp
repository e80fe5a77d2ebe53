/*
 * Turns a planner's shown account lines into ticket orders and applies the buying deadline.
 * HasOrderRow and FillTicketOrders share one test, a combination and a stake, so they agree on
 * which rows give orders; FillTicketOrders resets the list and stamps the venue and weekday before
 * adding them.
 */
#include "planners/purchase_orders.h"

#include <QDate>
#include <QTime>
#include <algorithm>

#include "planners/purchase_settlement.h"

namespace bv {

bool PurchaseTimeOpen(const QDateTime& now, const QString& dateKey, const QString& postTime) {
  QTime post = QTime::fromString(postTime.trimmed(), QStringLiteral("H:mm:ss"));
  if (!post.isValid()) post = QTime::fromString(postTime.trimmed(), QStringLiteral("H:mm"));
  if (!post.isValid() || dateKey.size() != 8) return false;
  // Both sides are fixed-width text, the date and then a zero-padded HH:mm, so text order is time
  // order: at 10:47 the left side reads the date and 09:49, which sorts before 09:50 for a post
  // time of 9:50.
  const QString a = now.addSecs(-58 * 60).toString(QStringLiteral("yyyyMMddHH:mm"));
  const QString b = dateKey + post.toString(QStringLiteral("HH:mm"));
  return a < b;
}

std::vector<ShownAccountRow> ShownAccountRows(const PlannerDisplay& display) {
  std::vector<ShownAccountRow> rows;
  for (const AccountLine& l : display.Lines)
    if (!l.Kbn.isEmpty()) rows.push_back({l.Kbn, l.Kaime, l.Tousi});
  return rows;
}

QString RaceNumberText(const QString& raceItem) { return raceItem.left(raceItem.size() - 1); }

QString PurchaseRaceLabel(const PurchaseRace& race) {
  return race.VenueName +
         QStringLiteral("%1").arg(RaceNumberText(race.RaceItem).toInt(), 2, 10, QLatin1Char('0')) +
         QLatin1Char('R');
}

namespace {
bool isOrderRow(const ShownAccountRow& r) { return !r.Combination.isEmpty() && !r.Stake.isEmpty(); }
}  // namespace

bool HasOrderRow(const std::vector<ShownAccountRow>& rows) {
  return std::any_of(rows.begin(), rows.end(), isOrderRow);
}

void FillTicketOrders(TicketOrderList& orders, const std::vector<ShownAccountRow>& rows,
                      const QString& betType, const PurchaseRace& race) {
  orders.clear();
  orders.OrderVenueCode = OrderVenueCodeOf(race.VenueCode.toInt());
  orders.OrderWeekday = OrderWeekdayOf(race.DateKey);
  // -1 means no order has been added yet; the caller treats it as nothing to buy.
  orders.OrderLastIndex = -1;
  for (const ShownAccountRow& r : rows) {
    if (!isOrderRow(r)) continue;
    if (!AddTicketOrder(orders, betType, RaceNumberText(race.RaceItem), r.Combination, MoneyValue(r.Stake))) break;
  }
}

}  // namespace bv
