// The bracket-quinella database on a small analysis database: the snapshot's pairs written
// into the work table, the three orders read back through the queries.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "analysis/judgement/check_memo.h"
#include "analysis/patterns/bracket_database_query.h"
#include "patterns/database_rows.h"

namespace bv {
namespace {

// Each test opens a fresh in-memory database under its own connection name. TearDown closes it and
// drops the handle before removeDatabase, because Qt warns about a connection that is still
// referenced.
class DatabaseQuery : public ::testing::Test {
 protected:
  QSqlDatabase sql;
  OddsSnapshot odds;
  BracketSnapshot brackets;
  BracketQuinellaDatabase db;

  void SetUp() override {
    ResetCheckMemo();
    sql = test::OpenDatabaseFixture(QStringLiteral("database_query_test"));
    // Only rows carrying this pattern code join, so the "09HiHi" row in p-dbase never appears.
    brackets.RacePatternCode = QStringLiteral("08HiML");
    // Bracket b has popularity 9 - b (bracket 8 the favourite).
    for (int b = 1; b <= 8; ++b) brackets.Brackets[b - 1].Popularity = static_cast<qint16>(9 - b);
    // Pair index k gets rank 36 - k, which gives 1-2 rank 35, 3-5 rank 19 and 7-8 rank 2.
    for (int k = 0; k < 36; ++k) brackets.PairPopularityRanks[k] = static_cast<qint16>(36 - k);
    odds.BracketQuinellaOdds[GetPairIndex(1, 2)] = 12.5f;   // rank 35
    odds.BracketQuinellaOdds[GetPairIndex(7, 8)] = 3.4f;    // rank 2
    odds.BracketQuinellaOdds[GetPairIndex(3, 5)] = 45.0f;   // rank 19
    exec("INSERT INTO \"p-dbase\" VALUES ('08HiML', 3, 1, 2, 40.0, 40.0, 3.0, 120.0, 95.0)");
    exec("INSERT INTO \"p-dbase\" VALUES ('08HiML', 5, 2, 35, 20.0, 60.0, 10.0, 70.0, 60.0)");
    exec("INSERT INTO \"p-dbase\" VALUES ('09HiHi', 1, 1, 1, 90.0, 90.0, 3.0, 70.0, 60.0)");
    // b-dbase keys on the brackets' popularity ranks, smaller first: 1-2 has "78".
    exec("INSERT INTO \"b-dbase\" VALUES ('08HiML', 2, 1, '78', 30.0, 30.0, 11.0, 90.0, 70.0)");
    exec("INSERT INTO \"b-dbase\" VALUES ('08HiML', 4, 2, '12', 25.0, 55.0, 4.0, 100.0, 85.0)");
  }
  void TearDown() override {
    sql.close();
    sql = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("database_query_test"));
  }
  // Zero-based index in 1-1, 1-2, …, 8-8 order. (1,2) gives (19 - 1 - 18) / 2 + 1 = 1, (7,8) gives
  // 66 / 2 + 1 = 34, and (8,8) gives 35.
  static int GetPairIndex(int a, int b) { return (19 * a - a * a - 18) / 2 + (b - a); }
  void exec(const char* statement) {
    QSqlQuery q(sql);
    ASSERT_TRUE(q.exec(QString::fromUtf8(statement)));
  }
  void fill(DatabaseOrder order) {
    // Snapshot 2 is the Kaisu that the work table is later checked for.
    FillBracketQuinellaDatabaseOn(sql, db, 2, order, odds, brackets, {}, nullptr);
  }
};

// Only the three pairs with odds become rows, in pair order. For 1-2, brackets 1 and 2 have
// popularity 8 and 7, so WakuRenNinki puts the smaller first, "78", while the display form keeps
// the pair's order, "87".
TEST_F(DatabaseQuery, WorkRowsHoldThePairsWithOdds) {
  const std::vector<BracketWorkRow> rows = DatabaseWorkRows(2, odds, brackets);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].WakuRen, "12");
  EXPECT_EQ(rows[0].Kaisu, 2);
  EXPECT_EQ(rows[0].PTN, "08HiML");
  EXPECT_EQ(rows[0].Wakuninki, 35);
  EXPECT_EQ(rows[0].WakuRenNinki, "78");
  EXPECT_EQ(rows[0].WakuRenNinkiDSP, "87");
  EXPECT_EQ(rows[1].WakuRen, "35");
  EXPECT_EQ(rows[2].WakuRen, "78");
  EXPECT_EQ(rows[2].WakuRenNinki, "12");
}

// For 7-8, KODDS 3.0 against odds 3.4 gives a divergence of 13.3. Its popularity pair "12" joins
// the b-dbase row with index 100.0, which also stars the row.
TEST_F(DatabaseQuery, TheThreeOrdersReadTheirQueries) {
  fill(DatabaseOrder::PDb);
  // p-dbase: 7-8 (no 1), 1-2 (no 2), 3-5 without a row (99).
  EXPECT_EQ(db.L_PWakuren[0].Tag, "78");
  EXPECT_EQ(db.L_PWakuren[1].Tag, "12");
  EXPECT_EQ(db.L_PWakuren[2].Tag, "35");
  EXPECT_EQ(db.L_PWakuren[3].Tag, "");
  EXPECT_EQ(db.P.Mo[0].Caption, "3");
  EXPECT_EQ(db.P.WNinki[1].Caption, "35番");
  EXPECT_EQ(db.P.WNKumi[1].Caption, "(8-7)");
  EXPECT_EQ(db.P.KOdds[0].Caption, "3.0");
  EXPECT_EQ(db.P.Kairi[0].Caption, "13.3");
  EXPECT_EQ(db.B.WNKumi[0].Caption, "(1-2)");
  EXPECT_EQ(db.B.HSisu[0].Caption, "100.0");
  EXPECT_EQ(db.L_PHSisu2[0].Caption, "*");
  EXPECT_EQ(db.P.RuiKei[2].Caption, "100");

  // In b-dbase, no 1 belongs to 1-2 ("78") and no 2 to 7-8 ("12").
  fill(DatabaseOrder::BDb);
  EXPECT_EQ(db.L_PWakuren[0].Tag, "12");
  EXPECT_EQ(db.L_PWakuren[1].Tag, "78");

  fill(DatabaseOrder::OrgDb);
  EXPECT_EQ(db.L_PWakuren[0].Tag, "78");
  EXPECT_EQ(db.L_BWakuren[0].Caption, "1-2");
  EXPECT_EQ(db.P.RuiKei[0].Caption, "40.0") << "Org-DB takes the table's running total";
  EXPECT_EQ(db.P.RuiKei[1].Caption, "100") << "the next row (3-5) has no reference row";
  EXPECT_EQ(db.B.RuiKei[0].Caption, "30.0");
  EXPECT_EQ(db.B.WNinki[0].Caption, "35番");
  EXPECT_EQ(db.B.WNinki[1].Caption, "2番");

  // After three fills the work table still holds only three rows for snapshot 2, so each fill
  // replaces its rows instead of adding to them.
  QSqlQuery count(sql);
  ASSERT_TRUE(count.exec(QStringLiteral("SELECT COUNT(*), MIN(Kaisu) FROM WK_WakuBunseki1")));
  ASSERT_TRUE(count.next());
  EXPECT_EQ(count.value(0).toInt(), 3);
  EXPECT_EQ(count.value(1).toInt(), 2);
}

// With the P-order view gone, the Org fill's statement fails and surfaces as std::runtime_error.
TEST_F(DatabaseQuery, AFailingStatementRaises) {
  exec("DROP VIEW WKQ_PtnBunsekiP");
  EXPECT_THROW(fill(DatabaseOrder::OrgDb), std::runtime_error);
}

}  // namespace
}  // namespace bv
