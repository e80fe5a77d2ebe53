#pragma once
// A row appended to a planner's first account as a course would append it.
#include <QString>

#include "planners/planner_model.h"
#include "planners/planner_records.h"

namespace bv::test {

inline void AddRow(PlannerModel& model, const QString& combination, int n1, int n2, float odds) {
  PlannerAccount& a = model.Accounts[0];
  AccountRow& row = a.Rows[a.RowCount++];
  row.Kind = model.config().kind;
  row.Combination = combination;
  row.Number1 = static_cast<quint8>(n1);
  row.Number2 = static_cast<quint8>(n2);
  row.Odds = odds;
  row.ExpectedOdds = ExpectedOdds(odds, model.config().factor);
}

}  // namespace bv::test
