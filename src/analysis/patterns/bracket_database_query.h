#pragma once
// The bracket-quinella database's side of the analysis database: the snapshot's pairs
// written into WK_WakuBunseki1 and the rows of the pattern queries read back as plain rows
// for the fill. A failing statement raises AnalysisDatabaseError to the caller.
#include <QSqlDatabase>
#include <QString>
#include <vector>

#include "analysis/patterns/bracket_database_fill.h"
#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/odds_snapshots.h"

namespace bv {

// A row of WK_WakuBunseki1 (ThruOdds stays Null).
struct DatabaseWorkRow {
  QString PTN;
  qint16 Kaisu = 0;
  QString WakuRen;          // "35"
  qint16 Wakuninki = 0;
  QString WakuRenNinki;     // the two brackets' popularity ranks, smaller first
  QString WakuRenNinkiDSP;  // bracket a's rank, then bracket b's
  float Odds = 0;
};

// The pairs of snapshot n with odds above 0, in the canonical pair order (brackets in play
// or not).
std::vector<DatabaseWorkRow> DatabaseWorkRows(int snapshot, const OddsSnapshot& odds,
                                              const BracketSnapshot& brackets);
// Empties WK_WakuBunseki1 and writes the rows.
void WriteDatabaseWorkRows(QSqlDatabase& db, const std::vector<DatabaseWorkRow>& rows);

// Which query a row comes from: the joined query, or one pattern table's query.
enum class DatabaseQueryKind { Joined, POnly, BOnly };
// The select text of an order's query ("Select * From WKQ_PtnBunseki1 Order by SortP").
QString DatabaseQueryText(DatabaseOrder order, DatabaseQueryKind kind);
// Runs the select and reads its rows.
DatabaseQueryRows ReadDatabaseQuery(QSqlDatabase& db, const QString& sql, DatabaseQueryKind kind);

// The whole fill of snapshot n in an order on the database: the work rows, the queries and
// the model.
void FillBracketQuinellaDatabaseOn(QSqlDatabase& sql, BracketQuinellaDatabase& db, int snapshot,
                                   DatabaseOrder order, const OddsSnapshot& odds,
                                   const BracketSnapshot& brackets,
                                   const std::array<QString, 2>& winningPairs,
                                   std::function<float(float)> bandCoefficient);

}  // namespace bv
