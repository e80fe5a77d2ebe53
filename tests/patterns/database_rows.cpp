/*
 * Builds the plain query rows that the fill tests hand to FillDatabaseRows, and the in-memory
 * SQLite database that the query and window tests fill through SQL. Table and Sritu produce one
 * pattern table's eight fields, and Row wraps a pair with its P and B fields, odds, popularity and
 * display pair. OpenDatabaseFixture creates the work table, both pattern tables and three views
 * that left-join the work rows to them.
 */
#include "patterns/database_rows.h"

#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

namespace bv::test {

PatternTableFields Table(QVariant mo, QVariant no, QVariant wninki, QVariant sritu,
                         QVariant sritukei, QVariant kodds, QVariant hsisu, QVariant kritu) {
  return {mo, no, wninki, sritu, sritukei, kodds, hsisu, kritu};
}

// Puts the same value into the appearance and its cumulative, so a one-row table reads as reached.
// The index of 50.0 stays below 100, so these rows never take a star.
PatternTableFields Sritu(QVariant sritu) {
  return Table(1, 1, 1, sritu, sritu, 5.0, 50.0, 80.0);
}

// Fields not passed in keep their defaults.
DatabaseQueryRow Row(const QString& wakuRen, const PatternTableFields& p,
                     const PatternTableFields& b, float odds, qint16 ninki, const QString& dsp) {
  DatabaseQueryRow r;
  r.WakuRen = wakuRen;
  r.Wakuninki = ninki;
  r.WakuRenNinkiDSP = dsp;
  r.Odds = odds;
  r.P = p;
  r.B = b;
  return r;
}

// Throws std::runtime_error when the database will not open or a statement fails, so a broken
// fixture stops the test. The connection stays registered under its name, and the caller has to
// close it and remove it.
QSqlDatabase OpenDatabaseFixture(const QString& connection) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
  db.setDatabaseName(QStringLiteral(":memory:"));
  if (!db.open()) throw std::runtime_error("fixture database");
  // p-dbase joins on the work row's pair popularity Wakuninki and b-dbase on the text
  // WakuRenNinki. A pair without a table row keeps NULL fields and sorts last through IFNULL(no,
  // 99). The joined view prefixes its columns with the table, as in "p-dbase.mo".
  const char* const statements[] = {
      "CREATE TABLE WK_WakuBunseki1 (PTN TEXT, Kaisu INTEGER, WakuRen TEXT, Wakuninki INTEGER,"
      " WakuRenNinki TEXT, WakuRenNinkiDSP TEXT, Odds REAL, ThruOdds REAL)",
      "CREATE TABLE \"p-dbase\" (ptn TEXT, mo INTEGER, no INTEGER, wninki INTEGER, SRITU REAL,"
      " sritukei REAL, KODDS REAL, HSISU REAL, KRITU REAL)",
      "CREATE TABLE \"b-dbase\" (ptn TEXT, mo INTEGER, no INTEGER, wninki TEXT, SRITU REAL,"
      " sritukei REAL, KODDS REAL, HSISU REAL, KRITU REAL)",
      "CREATE VIEW WKQ_PtnBunseki1 AS SELECT w.WakuRen AS WakuRen, w.Wakuninki AS Wakuninki,"
      " w.WakuRenNinkiDSP AS WakuRenNinkiDSP, w.Odds AS Odds,"
      " p.mo AS \"p-dbase.mo\", p.no AS \"p-dbase.no\", p.wninki AS \"p-dbase.wninki\","
      " p.SRITU AS \"p-dbase.SRITU\", p.sritukei AS \"p-dbase.sritukei\","
      " p.KODDS AS \"p-dbase.KODDS\", p.HSISU AS \"p-dbase.HSISU\", p.KRITU AS \"p-dbase.KRITU\","
      " b.mo AS \"b-dbase.mo\", b.no AS \"b-dbase.no\", b.wninki AS \"b-dbase.wninki\","
      " b.SRITU AS \"b-dbase.SRITU\", b.sritukei AS \"b-dbase.sritukei\","
      " b.KODDS AS \"b-dbase.KODDS\", b.HSISU AS \"b-dbase.HSISU\", b.KRITU AS \"b-dbase.KRITU\","
      " IFNULL(p.no, 99) AS SortP, IFNULL(b.no, 99) AS SortB FROM WK_WakuBunseki1 w"
      " LEFT JOIN \"p-dbase\" p ON p.ptn = w.PTN AND p.wninki = w.Wakuninki"
      " LEFT JOIN \"b-dbase\" b ON b.ptn = w.PTN AND b.wninki = w.WakuRenNinki",
      "CREATE VIEW WKQ_PtnBunsekiP AS SELECT w.WakuRen AS WakuRen, w.Wakuninki AS Wakuninki,"
      " w.WakuRenNinkiDSP AS WakuRenNinkiDSP, w.Odds AS Odds, p.mo AS mo, p.no AS no,"
      " p.wninki AS wninki, p.SRITU AS SRITU, p.sritukei AS sritukei, p.KODDS AS KODDS,"
      " p.HSISU AS HSISU, p.KRITU AS KRITU, IFNULL(p.no, 99) AS SortP FROM WK_WakuBunseki1 w"
      " LEFT JOIN \"p-dbase\" p ON p.ptn = w.PTN AND p.wninki = w.Wakuninki",
      "CREATE VIEW WKQ_PtnBunsekiB AS SELECT w.WakuRen AS WakuRen, w.Wakuninki AS Wakuninki,"
      " w.WakuRenNinkiDSP AS WakuRenNinkiDSP, w.Odds AS Odds, b.mo AS mo, b.no AS no,"
      " b.wninki AS wninki, b.SRITU AS SRITU, b.sritukei AS sritukei, b.KODDS AS KODDS,"
      " b.HSISU AS HSISU, b.KRITU AS KRITU, IFNULL(b.no, 99) AS SortB FROM WK_WakuBunseki1 w"
      " LEFT JOIN \"b-dbase\" b ON b.ptn = w.PTN AND b.wninki = w.WakuRenNinki",
  };
  // One query object runs each statement in turn.
  QSqlQuery q(db);
  for (const char* s : statements)
    if (!q.exec(QString::fromLatin1(s)))
      throw std::runtime_error(q.lastError().text().toStdString());
  return db;
}

}  // namespace bv::test
