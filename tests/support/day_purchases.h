#pragma once
// The day's purchase list holding purchases as the planners write them: quinella purchases of
// 100, 200, ... yen, each with its receipt, in race 1, 2, ... 12 (then 1 again) of the venues
// named, in turn.
#include <QStringList>

#include "racedata/day_store.h"
#include "racedata/purchase_list.h"
#include "run/run_tables.h"

namespace bv::test {

inline void AddDayPurchases(int count, const QStringList& venues) {
  for (int i = 0; i < count; ++i) {
    PurchaseEntry e;
    e.kind = QStringLiteral("馬");
    e.combination = QStringLiteral("%1-%2").arg(i % 8 + 1, 2, 10, QLatin1Char('0')).arg(i % 8 + 9, 2, 10, QLatin1Char('0'));
    e.stake = QString::number(100 * (i + 1));
    e.receipt = ConfirmedReceiptOf(1000 + i, QStringLiteral("20240526100000000-1-%1").arg(i));
    e.raceLabel = venues[i % venues.size()] + QStringLiteral("%1R").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
    runTables().dayStore.purchases().entries.append(e);
  }
}

}  // namespace bv::test
