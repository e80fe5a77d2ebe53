/*
 * Builds the WK_WakuBunseki1 rows for a snapshot's bracket pairs and rewrites the table with them.
 * MakeBracketWorkRow derives each row's strings from the two brackets' popularity ranks.
 * WriteBracketWorkRows deletes every existing row and then inserts the given rows one at a time
 * through a single prepared statement, so the table holds only the last batch written.
 */
#include "analysis/snapshots/bracket_work_rows.h"

#include <QSqlQuery>
#include <QVariant>

#include "analysis/snapshots/work_tables.h"

namespace bv {

BracketWorkRow MakeBracketWorkRow(int snapshot, const BracketSnapshot& brackets, int k, int a,
                                  int b, float odds) {
  // a and b are bracket numbers from 1, hence the - 1. Example: brackets 3 and 5 with popularity 4
  // and 2 give WakuRen "35", WakuRenNinki "24" and WakuRenNinkiDSP "42".
  const int ra = brackets.Brackets[a - 1].Popularity;
  const int rb = brackets.Brackets[b - 1].Popularity;
  BracketWorkRow row;
  row.PTN = brackets.RacePatternCode;
  row.Kaisu = static_cast<qint16>(snapshot);
  row.WakuRen = QString::number(a) + QString::number(b);
  row.Wakuninki = brackets.PairPopularityRanks[k];
  row.WakuRenNinki = rb < ra ? QString::number(rb) + QString::number(ra)
                             : QString::number(ra) + QString::number(rb);
  row.WakuRenNinkiDSP = QString::number(ra) + QString::number(rb);
  row.Odds = odds;
  return row;
}

void WriteBracketWorkRows(QSqlDatabase& db, const std::vector<BracketWorkRow>& rows) {
  // Clearing first keeps rows of an earlier snapshot from mixing with this batch.
  ExecuteWork(db, QStringLiteral("Delete From WK_WakuBunseki1"));
  WorkQuery q = PrepareWork(db, QStringLiteral(
      "Insert Into WK_WakuBunseki1 (PTN, Kaisu, WakuRen, Wakuninki, WakuRenNinki, "
      "WakuRenNinkiDSP, Odds, ThruOdds) Values (?, ?, ?, ?, ?, ?, ?, ?)"));
  // The eight values are bound in the column order of the insert, which must match its
  // placeholders.
  for (const BracketWorkRow& r : rows) {
    q.addBindValue(r.PTN);
    q.addBindValue(r.Kaisu);
    q.addBindValue(r.WakuRen);
    q.addBindValue(r.Wakuninki);
    q.addBindValue(r.WakuRenNinki);
    q.addBindValue(r.WakuRenNinkiDSP);
    q.addBindValue(static_cast<double>(r.Odds));
    // An absent ThruOdds binds an empty QVariant, so the column is written as Null.
    q.addBindValue(r.ThruOdds ? QVariant(static_cast<double>(*r.ThruOdds)) : QVariant());
    ExecutePrepared(q);
  }
}

}  // namespace bv
