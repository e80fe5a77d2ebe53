// The reader of the pattern rows over a small SQLite database with the query's fields.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "analysis/snapshots/pattern_rows.h"

namespace bv {
namespace {

class PatternRowsReader : public ::testing::Test {
 protected:
  void SetUp() override {
    // The named in-memory connection gives each test an empty database that nothing else shares.
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pattern_rows"));
    db_.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db_.open());
  }
  void TearDown() override {
    db_.close();
    // The handle is reset before removeDatabase, because Qt warns about removing a connection that
    // is still held.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("pattern_rows"));
  }
  void exec(const QString& sql) {
    QSqlQuery q(db_);
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
  }
  QSqlDatabase db_;
};

TEST_F(PatternRowsReader, ReadsBothSidesInPopularityOrderWithNulls) {
  // A plain table stands in for the query under the same name, with quoted columns that carry the
  // qualified field names.
  exec(QStringLiteral(
      "CREATE TABLE WKQ_PtnBunseki1 (WakuRen TEXT, Wakuninki INTEGER, WakuRenNinki INTEGER, "
      "Odds REAL, \"p-dbase.ptn\" TEXT, \"p-dbase.mo\" INTEGER, \"p-dbase.no\" INTEGER, "
      "\"p-dbase.wninki\" TEXT, \"p-dbase.SRITU\" REAL, \"p-dbase.sritukei\" REAL, "
      "\"p-dbase.KODDS\" REAL, \"b-dbase.ptn\" TEXT, \"b-dbase.mo\" INTEGER, "
      "\"b-dbase.no\" INTEGER, \"b-dbase.wninki\" TEXT, \"b-dbase.SRITU\" REAL, "
      "\"b-dbase.sritukei\" REAL, \"b-dbase.KODDS\" REAL)"));
  exec(QStringLiteral("INSERT INTO WKQ_PtnBunseki1 VALUES ('35', 4, 2, 12.3, '12HiHi', 5, 6, "
                      "'3', 4.5, 60.5, 11.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
  // This row has WakuRenNinki 1, so it comes back first even though it was inserted second.
  exec(QStringLiteral("INSERT INTO WKQ_PtnBunseki1 VALUES ('12', 1, 1, 3.4, NULL, NULL, NULL, "
                      "NULL, NULL, NULL, NULL, '12HiHi', 1, 2, '12', NULL, 20.0, 4.0)"));
  const std::optional<PatternRows> rows = ReadPatternRows(db_);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  const PatternRow &first = (*rows)[0], &second = (*rows)[1];
  EXPECT_EQ(first.WakuRen, "12");
  // A side whose ptn is Null reads as not existing.
  EXPECT_FALSE(first.P.Exists);
  EXPECT_TRUE(first.B.Exists);
  EXPECT_EQ(first.B.Wninki, "12");
  // The Null SRITU of the b side reads as an empty optional.
  EXPECT_FALSE(first.B.Sritu);
  EXPECT_EQ(first.B.Kodds, 4.0);
  EXPECT_EQ(second.WakuRen, "35");
  EXPECT_EQ(second.Wakuninki, 4);
  EXPECT_FLOAT_EQ(second.Odds, 12.3f);
  EXPECT_TRUE(second.P.Exists);
  // Integer columns mo and no are read as strings.
  EXPECT_EQ(second.P.Mo, "5");
  EXPECT_EQ(second.P.No, "6");
  EXPECT_EQ(second.P.Sritu, 4.5f);
  EXPECT_FLOAT_EQ(second.P.Sritukei, 60.5f);
  EXPECT_FALSE(second.B.Exists);
}

// When the query is missing, the reader returns an empty optional rather than an empty list.
TEST_F(PatternRowsReader, AMissingQueryIsNoResult) { EXPECT_FALSE(ReadPatternRows(db_)); }

TEST(PatternRows, PairIndexAndHeadings) {
  EXPECT_EQ(PairIndexOf(QStringLiteral("11")), 0);
  // Surrounding spaces are trimmed. Pair 3-5 lies at (57 - 9 - 18) / 2 + 2 = 17. A pair with a
  // larger first bracket, or a single digit, gives -1.
  EXPECT_EQ(PairIndexOf(QStringLiteral(" 35 ")), 17);
  EXPECT_EQ(PairIndexOf(QStringLiteral("88")), 35);
  EXPECT_EQ(PairIndexOf(QStringLiteral("53")), -1);
  EXPECT_EQ(PairIndexOf(QStringLiteral("9")), -1);
  // The heading is the full-width digit followed by 枠. Reading a heading back trims spaces, and an
  // empty heading gives 0.
  EXPECT_EQ(BracketHeading(3), "３枠");
  EXPECT_EQ(BracketOfHeading(QStringLiteral(" ３枠")), 3);
  EXPECT_EQ(BracketOfHeading(QString()), 0);
}

}  // namespace
}  // namespace bv
