/*
 * Builds the small in-memory SQLite database that the bet-judgement tests read.
 * OpenJudgementDatabase makes a named connection holding an empty WKQ_KaimeBunseki3 table of 21
 * columns. InsertJudgementRows appends fixture rows in column order, and CloseJudgementDatabase
 * closes and drops the connection. The calls go in that order on one connection name; since the
 * database is ":memory:", its rows last only until the close.
 */
#include "judgement/judgement_rows.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

namespace bv::test {

// A default fixture row with only its pair text changed.
JudgementRow Pair(const QString& wakuRen) {
  JudgementRow r;
  r.WakuRen = wakuRen;
  return r;
}

QSqlDatabase OpenJudgementDatabase(const QString& connection) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
  db.setDatabaseName(QStringLiteral(":memory:"));
  EXPECT_TRUE(db.open());
  QSqlQuery q(db);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions returning
  // void.
  EXPECT_TRUE(q.exec(QStringLiteral(
      "CREATE TABLE WKQ_KaimeBunseki3 (WakuRen TEXT, Wakuninki INTEGER, WakuRenNinkiDSP TEXT,"
      " Jun1 INTEGER, Jun2 INTEGER, MarkJun1 INTEGER, MarkJun2 INTEGER, Odds REAL, Mark1 TEXT,"
      " Mark2 TEXT, Kesi INTEGER, GRPH INTEGER, pkairi REAL, BKairi REAL, NOH INTEGER,"
      " THSISU2 REAL, TKRITU REAL, THSISU REAL, KOdds REAL, SRITU REAL, THSISU2KBN INTEGER)")))
      << q.lastError().text().toStdString();
  return db;
}

void InsertJudgementRows(QSqlDatabase& db, const std::vector<JudgementRow>& rows) {
  QSqlQuery q(db);
  ASSERT_TRUE(q.prepare(QStringLiteral(
      "INSERT INTO WKQ_KaimeBunseki3 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
      " ?, ?, ?, ?)")));
  for (const JudgementRow& r : rows) {
    // The first element is wrapped in QVariant so that the braced list is deduced as QVariant; its
    // order must match the 21 columns of the CREATE TABLE.
    for (const QVariant& v :
         {QVariant(r.WakuRen), r.Wakuninki, r.WakuRenNinkiDSP, r.Jun1, r.Jun2, r.MarkJun1,
          r.MarkJun2, r.Odds, r.Mark1, r.Mark2, r.Kesi, r.GRPH, r.pkairi, r.BKairi, r.NOH,
          r.THSISU2, r.TKRITU, r.THSISU, r.KOdds, r.SRITU, r.THSISU2KBN})
      q.addBindValue(v);
    // ASSERT stops at the first row that fails to insert and reports the SQL error.
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
}

void CloseJudgementDatabase(const QString& connection) {
  {
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
}

}  // namespace bv::test
