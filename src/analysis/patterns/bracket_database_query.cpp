#include "analysis/patterns/bracket_database_query.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

#include "analysis/snapshots/work_tables.h"

namespace bv {

namespace {

[[noreturn]] void fail(const QSqlQuery& q, const QString& sql) {
  throw AnalysisDatabaseError(sql + ": " + q.lastError().text());
}

// A field of the current row by name, without regard to case; Null when absent.
QVariant field(const QSqlRecord& rec, const QString& name) {
  for (int i = 0; i < rec.count(); ++i)
    if (rec.fieldName(i).compare(name, Qt::CaseInsensitive) == 0) return rec.value(i);
  return QVariant();
}

PatternTableFields tableFields(const QSqlRecord& rec, const QString& prefix) {
  PatternTableFields f;
  f.mo = field(rec, prefix + "mo");
  f.no = field(rec, prefix + "no");
  f.wninki = field(rec, prefix + "wninki");
  f.SRITU = field(rec, prefix + "SRITU");
  f.sritukei = field(rec, prefix + "sritukei");
  f.KODDS = field(rec, prefix + "KODDS");
  f.HSISU = field(rec, prefix + "HSISU");
  f.KRITU = field(rec, prefix + "KRITU");
  return f;
}

}  // namespace

std::vector<DatabaseWorkRow> DatabaseWorkRows(int snapshot, const OddsSnapshot& odds,
                                              const BracketSnapshot& brackets) {
  std::vector<DatabaseWorkRow> rows;
  int k = 0;
  for (int a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b, ++k) {
      if (!(odds.BracketQuinellaOdds[k] > 0)) continue;
      const int ra = brackets.Brackets[a - 1].Popularity;
      const int rb = brackets.Brackets[b - 1].Popularity;
      DatabaseWorkRow row;
      row.PTN = brackets.RacePatternCode;
      row.Kaisu = static_cast<qint16>(snapshot);
      row.WakuRen = QString::number(a) + QString::number(b);
      row.Wakuninki = brackets.PairPopularityRanks[k];
      row.WakuRenNinki = rb < ra ? QString::number(rb) + QString::number(ra)
                                 : QString::number(ra) + QString::number(rb);
      row.WakuRenNinkiDSP = QString::number(ra) + QString::number(rb);
      row.Odds = odds.BracketQuinellaOdds[k];
      rows.push_back(row);
    }
  }
  return rows;
}

void WriteDatabaseWorkRows(QSqlDatabase& db, const std::vector<DatabaseWorkRow>& rows) {
  QSqlQuery q(db);
  const QString empty = QStringLiteral("Delete From WK_WakuBunseki1");
  if (!q.exec(empty)) fail(q, empty);
  const QString insert = QStringLiteral(
      "Insert Into WK_WakuBunseki1 (PTN, Kaisu, WakuRen, Wakuninki, WakuRenNinki, "
      "WakuRenNinkiDSP, Odds) Values (?, ?, ?, ?, ?, ?, ?)");
  if (!q.prepare(insert)) fail(q, insert);
  for (const DatabaseWorkRow& r : rows) {
    q.addBindValue(r.PTN);
    q.addBindValue(r.Kaisu);
    q.addBindValue(r.WakuRen);
    q.addBindValue(r.Wakuninki);
    q.addBindValue(r.WakuRenNinki);
    q.addBindValue(r.WakuRenNinkiDSP);
    q.addBindValue(static_cast<double>(r.Odds));
    if (!q.exec()) fail(q, insert);
  }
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
  return order == DatabaseOrder::BDb ? QStringLiteral("Select * From WKQ_PtnBunseki1 Order by SortB")
                                     : QStringLiteral("Select * From WKQ_PtnBunseki1 Order by SortP");
}

DatabaseQueryRows ReadDatabaseQuery(QSqlDatabase& db, const QString& sql, DatabaseQueryKind kind) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(sql)) fail(q, sql);
  DatabaseQueryRows rows;
  while (q.next()) {
    const QSqlRecord rec = q.record();
    DatabaseQueryRow row;
    row.WakuRen = field(rec, QStringLiteral("WakuRen")).toString();
    row.Wakuninki = static_cast<qint16>(field(rec, QStringLiteral("Wakuninki")).toInt());
    row.WakuRenNinkiDSP = field(rec, QStringLiteral("WakuRenNinkiDSP")).toString();
    row.Odds = static_cast<float>(field(rec, QStringLiteral("Odds")).toDouble());
    if (kind == DatabaseQueryKind::Joined) {
      row.P = tableFields(rec, QStringLiteral("p-dbase."));
      row.B = tableFields(rec, QStringLiteral("b-dbase."));
    } else {
      (kind == DatabaseQueryKind::POnly ? row.P : row.B) = tableFields(rec, QString());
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
    WorkTransaction work(sql);
    WriteDatabaseWorkRows(sql, DatabaseWorkRows(snapshot, odds, brackets));
    work.commit();
  }
  DatabaseFillInputs in;
  in.snapshot = snapshot;
  in.order = order;
  in.winningPairs = winningPairs;
  in.bandCoefficient = std::move(bandCoefficient);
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
