#pragma once
// The bracket pairs of a snapshot as rows of WK_WakuBunseki1, the work table the pattern
// queries join against the pattern tables.
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

#include "analysis/snapshots/bracket_snapshots.h"

namespace bv {

// A row of WK_WakuBunseki1 (ThruOdds is Null when absent).
struct BracketWorkRow {
  QString PTN;
  qint16 Kaisu = 0;
  QString WakuRen;          // "35"
  qint16 Wakuninki = 0;
  QString WakuRenNinki;     // the two brackets' popularity ranks, smaller first
  QString WakuRenNinkiDSP;  // bracket a's rank, then bracket b's
  float Odds = 0;
  std::optional<float> ThruOdds;
};

// The row of pair k (brackets a <= b, k in the canonical pair order) of snapshot n.
BracketWorkRow MakeBracketWorkRow(int snapshot, const BracketSnapshot& brackets, int k, int a,
                                  int b, float odds);
// Empties WK_WakuBunseki1 and writes the rows.
void WriteBracketWorkRows(QSqlDatabase& db, const std::vector<BracketWorkRow>& rows);

}  // namespace bv
