/*
 * Writes one snapshot's bracket-quinella pairs into the work table, then reads the pattern queries
 * back as plain rows and hands them to FillDatabaseRows. FillBracketQuinellaDatabaseOn sets the
 * order of steps: the work rows are written and committed first, then the order picks its query
 * text, ReadDatabaseQuery turns each result row into a DatabaseQueryRow, and the fill builds the
 * model. Org-DB reads two single-table queries; P-DB and B-DB read the joined query, sorted by
 * SortP or SortB.
 */
#include "analysis/patterns/bracket_database_query.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

#include "analysis/snapshots/work_tables.h"

namespace bv {

namespace {

// The joined query qualifies its columns as "p-dbase." or "b-dbase.", while the single-table
// queries use bare names, so they pass an empty prefix.
PatternTableFields tableFields(WorkQuery& q, const QString& prefix) {
  PatternTableFields f;
  f.mo = q.field(prefix + "mo");
  f.no = q.field(prefix + "no");
  f.wninki = q.field(prefix + "wninki");
  f.SRITU = q.field(prefix + "SRITU");
  f.sritukei = q.field(prefix + "sritukei");
  f.KODDS = q.field(prefix + "KODDS");
  f.HSISU = q.field(prefix + "HSISU");
  f.KRITU = q.field(prefix + "KRITU");
  return f;
}

}  // namespace

std::vector<BracketWorkRow> DatabaseWorkRows(int snapshot, const OddsSnapshot& odds,
                                             const BracketSnapshot& brackets) {
  std::vector<BracketWorkRow> rows;
  // k indexes BracketQuinellaOdds over the 36 pairs a ≤ b: (1,1)=0, (1,8)=7, (2,2)=8 and so on up
  // to (8,8)=35. It advances for skipped pairs too, which keeps it aligned with the odds.
  int k = 0;
  for (int a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b, ++k) {
      // Pairs priced at 0 or below get no work row.
      if (odds.BracketQuinellaOdds[k] > 0)
        rows.push_back(MakeBracketWorkRow(snapshot, brackets, k, a, b, odds.BracketQuinellaOdds[k]));
    }
  }
  return rows;
}

QString DatabaseQueryText(DatabaseOrder order, DatabaseQueryKind kind) {
  switch (kind) {
    case DatabaseQueryKind::POnly:
      return QStringLiteral("Select * From WKQ_PtnBunsekiP Order by SortP");
    case DatabaseQueryKind::BOnly:
      return QStringLiteral("Select * From WKQ_PtnBunsekiB Order by SortB");
    case DatabaseQueryKind::Joined:
      break;
  }
  // Joined falls through the switch to here. B-DB sorts by SortB; any other order sorts by SortP.
  return order == DatabaseOrder::BDb ? QStringLiteral("Select * From WKQ_PtnBunseki1 Order by SortB")
                                     : QStringLiteral("Select * From WKQ_PtnBunseki1 Order by SortP");
}

DatabaseQueryRows ReadDatabaseQuery(QSqlDatabase& db, const QString& sql, DatabaseQueryKind kind) {
  WorkQuery q = SelectWork(db, sql);
  DatabaseQueryRows rows;
  while (q.next()) {
    DatabaseQueryRow row;
    row.WakuRen = q.field(QStringLiteral("WakuRen")).toString();
    row.Wakuninki = static_cast<qint16>(q.field(QStringLiteral("Wakuninki")).toInt());
    row.WakuRenNinkiDSP = q.field(QStringLiteral("WakuRenNinkiDSP")).toString();
    row.Odds = static_cast<float>(q.field(QStringLiteral("Odds")).toDouble());
    // A single-table row fills only its own table's fields. The other table's fields keep their
    // default Null QVariants.
    if (kind == DatabaseQueryKind::Joined) {
      row.P = tableFields(q, QStringLiteral("p-dbase."));
      row.B = tableFields(q, QStringLiteral("b-dbase."));
    } else {
      (kind == DatabaseQueryKind::POnly ? row.P : row.B) = tableFields(q, QString());
    }
    rows.push_back(row);
  }
  return rows;
}

void FillBracketQuinellaDatabaseOn(QSqlDatabase& sql, BracketQuinellaDatabase& db, int snapshot,
                                   DatabaseOrder order, const OddsSnapshot& odds,
                                   const BracketSnapshot& brackets,
                                   const std::array<QString, 2>& winningPairs,
                                   std::function<float(float)> bandCoefficient) {
  {
    // The write is committed in its own scope before any select runs, so the queries read this
    // snapshot's work rows.
    WorkTransaction work(sql);
    WriteBracketWorkRows(sql, DatabaseWorkRows(snapshot, odds, brackets));
    work.commit();
  }
  DatabaseFillInputs in;
  in.snapshot = snapshot;
  in.order = order;
  in.winningPairs = winningPairs;
  in.bandCoefficient = std::move(bandCoefficient);
  // Only the vectors for the chosen order are filled; the others stay empty for the fill.
  if (order == DatabaseOrder::OrgDb) {
    in.pRows = ReadDatabaseQuery(sql, DatabaseQueryText(order, DatabaseQueryKind::POnly),
                                 DatabaseQueryKind::POnly);
    in.bRows = ReadDatabaseQuery(sql, DatabaseQueryText(order, DatabaseQueryKind::BOnly),
                                 DatabaseQueryKind::BOnly);
  } else {
    in.rows = ReadDatabaseQuery(sql, DatabaseQueryText(order, DatabaseQueryKind::Joined),
                                DatabaseQueryKind::Joined);
  }
  FillDatabaseRows(db, in);
}

}  // namespace bv
