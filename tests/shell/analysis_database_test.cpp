// The analysis database: built from the program's schema, opened shared and writable.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/app_paths.h"
#include "run/main_database.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

// Closes the main database on entry and exit, so a connection left by an earlier test, or by an
// assertion that ended a test early, never reaches the next test's home.
struct OpenDatabase {
  OpenDatabase() { CloseMainDatabase(); }
  ~OpenDatabase() { CloseMainDatabase(); }
};

}  // namespace

// OpenMainDatabase answers 1 for a missing file and for a file that is no database, against the 0
// the other tests see after a successful open.
TEST(AnalysisDatabase, MissingOrForeignFileDoesNotOpen) {
  test::TempHome home;
  OpenDatabase guard;
  EXPECT_EQ(OpenMainDatabase(), 1);
  EXPECT_FALSE(QFile::exists(paths::databasePath()));  // opening never creates it
  // 4096 bytes of 'x': a file exists at the path but holds no database, so the handle must stay
  // closed.
  QFile f(paths::databasePath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  EXPECT_EQ(OpenMainDatabase(), 1);
  EXPECT_FALSE(mainDatabase().isOpen());
}

TEST(AnalysisDatabase, SchemaHoldsTheTablesTheAnalysesUse) {
  test::TempHome home;
  OpenDatabase guard;
  ASSERT_TRUE(EnsureAnalysisDatabase());
  ASSERT_EQ(OpenMainDatabase(), 0);
  QSqlDatabase db = mainDatabase();
  QSqlQuery q(db);
  // The statements the analyses run, as they spell them.
  for (const char* sql : {
           "Delete From WK_WakuBunseki1", "Delete From WK_KaimeBunseki1",
           "Delete From WK_KaimeBunseki2", "Delete From WK_KaimeBunseki3",
           "Insert into WK_KaimeBunseki3 Values('3',2,1,'●',0)",
           "INSERT INTO WK_WakuBunseki1 (PTN, Kaisu, WakuRen, Wakuninki, WakuRenNinki, "
           "WakuRenNinkiDSP, Odds, ThruOdds) VALUES ('08HiML', 0, '18', 3, '13', '31', 12.5, 12.5)",
           "INSERT INTO [p-dbase] (ptn, wninki, mo, no, SRITU, sritukei, KODDS, HSISU, "
           "KRITU) VALUES ('08HiML', 3, 1, 2, 3.125, 50, 7.25, 100, 80)",
           "INSERT INTO KV01 (PTN, Ninki1) VALUES ('08HiML', 1.5)",
           "INSERT INTO NewData01 (Tousu, Ninki, TRituHi) VALUES ('08', '1', 30)",
       })
    EXPECT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
  // The column name is bracketed whole, dot included, as the analyses write it; the first row
  // carries '18' and 7.25, the values inserted under pattern '08HiML' into WK_WakuBunseki1 and
  // p-dbase.
  ASSERT_TRUE(q.exec(QStringLiteral(
      "Select WakuRen, [p-dbase.KODDS] From WKQ_PtnBunseki1")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("18"));
  EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 7.25);
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM WK_KaimeBunseki3")));
  ASSERT_TRUE(q.next());
  // Five columns, matching the five values of the plain insert above; the mark '●' comes back
  // unchanged from the fourth.
  EXPECT_EQ(q.record().count(), 5);
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("●"));
}

TEST(AnalysisDatabase, AnExistingDatabaseIsNeverRebuilt) {
  test::TempHome home;
  OpenDatabase guard;
  ASSERT_TRUE(EnsureAnalysisDatabase());
  ASSERT_EQ(OpenMainDatabase(), 0);
  {
    // The query lives in its own block, so it is gone before CloseMainDatabase below closes the
    // connection.
    QSqlQuery q(mainDatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO KV01 (PTN) VALUES ('kept')")));
  }
  CloseMainDatabase();
  EXPECT_TRUE(EnsureAnalysisDatabase());
  // Creating over the existing file fails instead of replacing it, and the 'kept' row counted
  // below shows the data survived both calls.
  EXPECT_FALSE(CreateAnalysisDatabase(paths::databasePath()));
  ASSERT_EQ(OpenMainDatabase(), 0);
  QSqlQuery q(mainDatabase());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM KV01 WHERE PTN = 'kept'")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);
  EXPECT_FALSE(QFile::exists(paths::databasePath() + QStringLiteral(".new")));
}

TEST(AnalysisDatabase, AnEarlierLayoutWithoutReferenceRowsGetsTheDefaultSet) {
  test::TempHome home;
  OpenDatabase guard;
  {
    // A separate connection named 'old' writes a cut-down earlier layout with no reference rows;
    // the block drops its handle so it can be removed before the main open.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
    db.setDatabaseName(paths::databasePath());
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    for (const char* sql :
         {"CREATE TABLE \"p-dbase\" (ptn TEXT, WakuRen TEXT, wninki TEXT, KODDS REAL)",
          "CREATE TABLE \"b-dbase\" (ptn TEXT, WakuRen TEXT, wninki TEXT, KODDS REAL)",
          "CREATE TABLE KV01 (PTN TEXT PRIMARY KEY, Ninki1 REAL)",
          "CREATE TABLE NewData01 (Tousu TEXT, Ninki TEXT, TRituHi REAL)",
          "CREATE TABLE WK_WakuBunseki1 (PTN TEXT)"})
      ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("old"));
  ASSERT_EQ(OpenMainDatabase(), 0);
  QSqlQuery q(mainDatabase());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM WKQ_PtnBunseki1")));
  // After the open, p-dbase holds rows with wninki 36 that the test never inserted: the default
  // set added to the earlier layout.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM [p-dbase] WHERE wninki = 36")));
  ASSERT_TRUE(q.next());
  EXPECT_GT(q.value(0).toInt(), 0);
}
