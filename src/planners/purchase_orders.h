#pragma once
// What a planner's purchase hands to the betting client: the time rule that closes buying,
// the rows taken from the account lines as shown, and the orders made of them.
#include <QDateTime>
#include <QString>
#include <vector>

#include "handover/ticket_orders.h"
#include "planners/planner_display.h"
#include "planners/planner_inputs.h"

namespace bv {

// Buying stays open until 58 minutes after the post time: the moment 58 minutes before
// now, as "yyyymmddhh:mm", must sort before the race's date key and post time ("9:50:00"
// read as a time of day). A post time that is not a time closes buying.
bool PurchaseTimeOpen(const QDateTime& now, const QString& dateKey, const QString& postTime);

// An account line as shown: its kind, combination and stake captions.
struct ShownAccountRow {
  QString Kind, Combination, Stake;
};
// The lines in use (a kind caption), in display order.
std::vector<ShownAccountRow> ShownAccountRows(const PlannerDisplay& display);

// The race number of a race item ("9R" -> "9") and the race label (東京09R).
QString RaceNumberText(const QString& raceItem);
QString PurchaseRaceLabel(const PurchaseRace& race);

// True when some row has a combination and a stake, that is gives an order.
bool HasOrderRow(const std::vector<ShownAccountRow>& rows);

// Fills the orders: one per row with a combination and a stake, of the bet type, the
// race's number, its venue ("05" -> "5", "10" -> "A") and its weekday (Sunday "1").
void FillTicketOrders(TicketOrderList& orders, const std::vector<ShownAccountRow>& rows,
                      const QString& betType, const PurchaseRace& race);

}  // namespace bv
