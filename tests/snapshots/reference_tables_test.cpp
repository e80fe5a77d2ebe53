// KV01 and NewData01 read from the analysis database.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "analysis/snapshots/reference_tables.h"
#include "analysis/snapshots/work_tables.h"
#include "run/main_database.h"
#include "support/temp_home.h"

namespace bv {
namespace {

class DatabaseReferenceTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Any open main database is closed before the analysis database is made sure of and opened
    // again.
    CloseMainDatabase();
    ASSERT_TRUE(EnsureAnalysisDatabase());
    ASSERT_EQ(OpenMainDatabase(), 0);
  }
  void TearDown() override { CloseMainDatabase(); }
  // Runs the statement on the main database and returns only whether it succeeded.
  static bool run(const char* sql) { return QSqlQuery(mainDatabase()).exec(QLatin1String(sql)); }

  // home is declared before tables, so it outlives them.
  test::TempHome home;
  DatabaseReferenceTables tables;
};

TEST_F(DatabaseReferenceTablesTest, RowsNullFieldsMissingRowsAndFailingReads) {
  ASSERT_TRUE(run("Insert Into KV01 Values('08HiML', 41.5, 30.2, 12, 5.5, 3, 2, 1, 'x')"));
  ASSERT_TRUE(run("Insert Into NewData01 Values('08', '3', 25.5, 20.1, Null)"));
  const auto row = tables.patternTableRow(QStringLiteral("08HiML"));
  ASSERT_TRUE(row);
  // The non-numeric last column 'x' reads as 0.0.
  EXPECT_EQ(*row, (PatternTableRow{41.5f, 30.2f, 12.0f, 5.5f, 3.0f, 2.0f, 1.0f, 0.0f}));
  // Lookups match the key exactly, with case counted.
  EXPECT_FALSE(tables.patternTableRow(QStringLiteral("08himl")));
  // A key containing quotes is matched as a plain key and finds no row.
  EXPECT_FALSE(tables.patternTableRow(QStringLiteral("08HiML' Or '1'='1")));
  const auto shares = tables.standardShares(8, 3);
  ASSERT_TRUE(shares);
  EXPECT_EQ(shares->Hi, 25.5f);
  EXPECT_EQ(shares->Me, 20.1f);
  // The Null Lo column reads as 0.
  EXPECT_EQ(shares->Lo, 0.0f);
  // A missing starter count or band gives an empty optional, not an error.
  EXPECT_FALSE(tables.standardShares(8, 4));
  EXPECT_FALSE(tables.standardShares(7, 3));
  // A read that fails is a database error, never a missing row: a table gone, then the
  // database closed.
  ASSERT_TRUE(run("Drop Table KV01"));
  EXPECT_THROW(tables.patternTableRow(QStringLiteral("08HiML")), AnalysisDatabaseError);
  // Dropping KV01 leaves the NewData01 reads working.
  EXPECT_TRUE(tables.standardShares(8, 3));
  CloseMainDatabase();
  EXPECT_THROW(tables.patternTableRow(QStringLiteral("08HiML")), AnalysisDatabaseError);
  EXPECT_THROW(tables.standardShares(8, 3), AnalysisDatabaseError);
}

TEST_F(DatabaseReferenceTablesTest, AHoldKeepsTheRowsReadAndMissingButNotAFailingRead) {
  ASSERT_TRUE(run("Insert Into KV01 Values('08HiML', 41.5, 30.2, 12, 5.5, 3, 2, 1, 0)"));
  ASSERT_TRUE(run("Insert Into NewData01 Values('08', '3', 25.5, 20.1, 1)"));
  {
    // While the hold lives, the first result of each read is kept: the update and the new
    // NewData01 row are not seen, and the missing (8, 4) stays missing.
    const HeldReferenceRows held;
    EXPECT_EQ(tables.patternTableRow(QStringLiteral("08HiML")).value()[0], 41.5f);
    EXPECT_FALSE(tables.standardShares(8, 4));
    ASSERT_TRUE(run("Update KV01 Set Ninki1 = 50"));
    ASSERT_TRUE(run("Insert Into NewData01 Values('08', '4', 1, 2, 3)"));
    EXPECT_EQ(tables.patternTableRow(QStringLiteral("08HiML")).value()[0], 41.5f);
    EXPECT_FALSE(tables.standardShares(8, 4));
    ASSERT_TRUE(run("Drop Table NewData01"));
    // A read that fails under a hold throws each time, so the failure is never stored as a result.
    EXPECT_THROW(tables.standardShares(8, 3), AnalysisDatabaseError);  // never read: fails
    EXPECT_THROW(tables.standardShares(8, 3), AnalysisDatabaseError);  // and is not kept
  }
  // Once the hold is gone, the read sees the updated Ninki1.
  EXPECT_EQ(tables.patternTableRow(QStringLiteral("08HiML")).value()[0], 50.0f);
}

}  // namespace
}  // namespace bv
