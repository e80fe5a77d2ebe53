#pragma once
// The bracket-quinella database's side of the analysis database: the snapshot's pairs
// written into WK_WakuBunseki1 and the rows of the pattern queries read back as plain rows
// for the fill. A failing statement raises AnalysisDatabaseError to the caller.
#include <QSqlDatabase>
#include <QString>
#include <vector>

#include "analysis/patterns/bracket_database_fill.h"
#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/bracket_work_rows.h"
#include "analysis/snapshots/odds_snapshots.h"

namespace bv {

// The pairs of snapshot n with odds above 0, in the canonical pair order (brackets in play
// or not).
std::vector<BracketWorkRow> DatabaseWorkRows(int snapshot, const OddsSnapshot& odds,
                                             const BracketSnapshot& brackets);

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
