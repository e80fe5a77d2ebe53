#pragma once
// The fill of the bracket-quinella database from the rows of the pattern queries: plain
// rows in, the window's model out, so it runs without a database or a window.
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <vector>

#include "analysis/patterns/bracket_database.h"

namespace bv {

// One pattern table's fields of a query row; a Null QVariant is a Null field (the table has
// no row for the pair).
struct PatternTableFields {
  QVariant mo, no, wninki, SRITU, sritukei, KODDS, HSISU, KRITU;
};

// A query row: the pair's work-table fields and both tables' fields. The Org-DB queries
// carry one table each (P in the P query's rows, B in the B query's).
struct DatabaseQueryRow {
  QString WakuRen;          // "35"
  qint16 Wakuninki = 0;     // the pair's popularity rank
  QString WakuRenNinkiDSP;  // the brackets' popularity ranks, a then b ("42")
  float Odds = 0;
  PatternTableFields P, B;
};
using DatabaseQueryRows = std::vector<DatabaseQueryRow>;

struct DatabaseFillInputs {
  int snapshot = 0;  // 0 Thru: standard odds scaled by the band coefficient
  DatabaseOrder order = DatabaseOrder::PDb;
  // P-DB / B-DB: the joined query's rows in the order's sort; Org-DB: the P query's rows
  // (pRows) and the B query's rows (bRows), each in its own sort.
  DatabaseQueryRows rows, pRows, bRows;
  std::array<QString, 2> winningPairs;  // the main window's L_Waku captions
  std::function<float(float)> bandCoefficient;  // the Thru factor of an appearance %
};

// Fills both panels, the GAP panel, the marks and the check column from the rows.
void FillDatabaseRows(BracketQuinellaDatabase& db, const DatabaseFillInputs& in);

}  // namespace bv
