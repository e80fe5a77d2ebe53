// The five-snapshot pass and the quinella row builder over the work tables, on a
// hand-written fixture of pattern tables; the pattern values' functions.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

#include "analysis/snapshots/pattern_pass.h"
#include "analysis/snapshots/pattern_rows.h"
#include "analysis/snapshots/pattern_values.h"
#include "analysis/snapshots/work_tables.h"
#include "platform/app_paths.h"
#include "run/main_database.h"
#include "support/analysis_connection.h"
#include "support/temp_home.h"

namespace bv {
namespace {

// The value the pass writes into a field when a pair has data in neither pattern table, as the
// expectations for snapshot 2 pair "12" show.
constexpr double kMissing = -9999.0;

// Maps a bracket pair a ≤ b (brackets 1 to 8) to its index in the 36-entry pair arrays by counting
// the pairs of every earlier first bracket: (1,1) gives 0, (2,3) gives (38 - 4 - 18) / 2 + 1 = 9,
// (7,7) gives 33 and (8,8) gives 35.
int pairIndex(int a, int b) { return (19 * a - a * a - 18) / 2 + (b - a); }

using Connection = test::AnalysisConnection;

// Whole lines whose trimmed text starts with "--" are dropped, then the text is split at ";\n", so
// each statement must end its line with a semicolon, and a semicolon inside a line stays in its
// statement. A failed ASSERT returns from this helper only, while gtest records the failure.
void runScript(QSqlDatabase& db, const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  QString text;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
    if (!line.trimmed().startsWith(QLatin1String("--"))) text += line + QLatin1Char('\n');
  for (const QString& statement : text.split(QStringLiteral(";\n"))) {
    if (statement.trimmed().isEmpty()) continue;
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
  }
}

// A race of eight brackets whose popularity is the bracket number; pair k has popularity
// rank k + 1. Snapshot 2 has the pattern 08MeME, every other 08HiML.
struct RaceFixture {
  OddsSnapshotArray odds{};
  QuinellaOddsSnapshotArray quinella{};
  BracketSnapshotArray brackets{};
  BracketPresence present{};
  // Every bracket starts in play. Popularities, pair ranks and odds of 20 + k are the same in each
  // snapshot, so only the overrides below and the snapshot 2 pattern tell snapshots apart.
  RaceFixture() {
    present.fill(1);
    for (int n = 0; n < kSnapshotCount; ++n) {
      BracketSnapshot& s = brackets[n];
      s.RacePatternCode = n == 2 ? QStringLiteral("08MeME") : QStringLiteral("08HiML");
      for (int b = 0; b < kBracketCount; ++b) s.Brackets[b].Popularity = static_cast<qint16>(b + 1);
      for (int k = 0; k < kBracketPairCount; ++k) {
        s.PairPopularityRanks[k] = static_cast<qint16>(k + 1);
        odds[n].BracketQuinellaOdds[k] = 20.0f + k;
      }
    }
    // These few odds in snapshots 0 to 2 are the ones the pattern-value expectations in the first
    // test are worked from.
    odds[0].BracketQuinellaOdds[0] = 10.0f;  // 1-1
    odds[1].BracketQuinellaOdds[0] = 12.0f;
    odds[0].BracketQuinellaOdds[1] = 12.0f;  // 1-2
    odds[1].BracketQuinellaOdds[1] = 12.0f;
    odds[1].BracketQuinellaOdds[2] = 8.0f;   // 1-3
    odds[2].BracketQuinellaOdds[0] = 9.0f;
  }
  // The trailing 16 is the horse count that the quinella test reads its horse pairs against, for
  // example horses 1 and 2 both in bracket 1.
  PatternPassInputs inputs() const { return {odds, quinella, brackets, present, 16}; }
};

class PatternPassTest : public ::testing::Test {
 protected:
  // The home member is built before SetUp runs, so the database is created and the fixture pattern
  // tables are loaded into it for every test.
  void SetUp() override {
    ASSERT_TRUE(CreateAnalysisDatabase(paths::databasePath()));
    conn_ = std::make_unique<Connection>(paths::databasePath());
    ASSERT_TRUE(conn_->ok());
    runScript(db(), test::fixture(QStringLiteral("snapshots/pattern_tables.sql")));
  }
  // The connection is closed here, before the members are destroyed.
  void TearDown() override { conn_.reset(); }
  QSqlDatabase& db() { return conn_->db(); }
  // Runs the full pass with a progress callback that does nothing and with no analyses.
  void runPass(QSqlDatabase& on) {
    RunBracketPatternPasses(on, race.inputs(), [](int, const QString&, int) {}, {});
  }
  // One row of WK_KaimeBunseki1 as a record, by snapshot and pair.
  QSqlRecord workRow(int n, const char* pair, const char* kind = "B") {
    QSqlQuery q(db());
    q.prepare(QStringLiteral(
        "Select * From WK_KaimeBunseki1 Where Kaisu = ? And WakuRen = ? And Kind = ?"));
    q.addBindValue(n);
    q.addBindValue(QLatin1String(pair));
    q.addBindValue(QLatin1String(kind));
    EXPECT_TRUE(q.exec());
    if (!q.next()) return QSqlRecord();
    QSqlRecord r = q.record();
    EXPECT_FALSE(q.next()) << "two rows for " << pair;
    return r;
  }
  // Returns -1 when the query yields no row, which keeps a failed query apart from a count of
  // zero.
  int count(const QString& sql) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    return q.next() ? q.value(0).toInt() : -1;
  }

  // Members are destroyed in reverse order, so home outlives conn_ and race.
  test::TempHome home;
  RaceFixture race;
  std::unique_ptr<Connection> conn_;
};

// The values expected in one WK_KaimeBunseki1 row. A NAN in pkairi or bkairi stands for an SQL
// Null.
struct Expected {
  int snapshot;
  const char* pair;
  double odds;  // the Thru odds as written
  double kodds, sritu;
  double pkairi, bkairi;  // NAN: Null
  double thsisu2, thsisu, tkritu;
};

TEST_F(PatternPassTest, WritesThePatternValuesOfEverySnapshot) {
  runPass(db());
  // NAN serves as the marker for Null fields in the table below.
  const double null = NAN;
  const Expected cases[] = {
      // Larger standard odds 7.25 → 7.3, appearance 3.125 → 3.13; snapshot 1 divides by
      // the table's standard odds, snapshot 0 by them times the band coefficient (0.82 and
      // 0.81).
      {1, "11", 10.0, 7.3, 3.13, 65.5, 100.0, 109, 100, 85},
      {0, "11", 10.0, 7.3, 3.13, 68.2, 105.8, 109, 100, 85},
      // SRITU 20 and THSISU 100 give 155; 12 against 10 is 20.0, in Thru (coefficient 0.9)
      // 33.3.
      {1, "12", 12.0, 10.0, 20.0, 20.0, 50.0, 155, 100, 75},
      {0, "12", 12.0, 10.0, 20.0, 33.3, 76.5, 155, 100, 75},
      // No b-dbase row: the p values alone, BKairi Null; 8 against 10 is -20.0.
      {1, "13", 22.0, 10.0, 1.5, -20.0, null, 62, 60, 70},
      // 08MeME: only a b-dbase row for "11"; "12" has no data at all.
      {2, "11", 10.0, 5.0, 4.0, null, 80.0, 133, 120, 90},
      {2, "12", 12.0, kMissing, kMissing, null, null, kMissing, kMissing, kMissing},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(std::string(e.pair) + " in snapshot " + std::to_string(e.snapshot));
    const QSqlRecord r = workRow(e.snapshot, e.pair);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_DOUBLE_EQ(FieldValue(r, "Odds").toDouble(), e.odds);
    EXPECT_DOUBLE_EQ(FieldValue(r, "KOdds").toDouble(), e.kodds);
    EXPECT_DOUBLE_EQ(FieldValue(r, "SRITU").toDouble(), e.sritu);
    // The two nullable fields are checked in one loop: a NaN expectation requires a Null variant,
    // and any other expectation requires an equal double.
    for (auto [name, want] : {std::pair{"pkairi", e.pkairi}, std::pair{"BKairi", e.bkairi}}) {
      const QVariant v = FieldValue(r, name);
      if (std::isnan(want)) EXPECT_TRUE(v.isNull()) << name;
      else EXPECT_DOUBLE_EQ(v.toDouble(), want) << name;
    }
    EXPECT_DOUBLE_EQ(FieldValue(r, "THSISU2").toDouble(), e.thsisu2);
    EXPECT_DOUBLE_EQ(FieldValue(r, "THSISU").toDouble(), e.thsisu);
    EXPECT_DOUBLE_EQ(FieldValue(r, "TKRITU").toDouble(), e.tkritu);
  }
  // Every snapshot appended its 36 pairs; the pair table holds snapshot 4's.
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WK_KaimeBunseki1")), 5 * 36);
  // WK_WakuBunseki1 holds only snapshot 4's rows, so each snapshot's build replaces the pair table
  // rather than adding to it.
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WK_WakuBunseki1 Where Kaisu = 4")), 36);
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WK_WakuBunseki1")), 36);
  // A second pass leaves the same rows.
  runPass(db());
  // The count is still 5 × 36 after the second pass, so a rerun replaces the earlier rows in
  // WK_KaimeBunseki1 instead of appending to them.
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WK_KaimeBunseki1")), 5 * 36);
}

TEST_F(PatternPassTest, PairsOutOfPlayOrWithoutOddsAreNotWritten) {
  // Taking bracket 8 out of play removes the 8 pairs from 1-8 to 8-8.
  race.present[7] = 0;                              // bracket 8
  // Odds of zero or less in pairs 2-3 to 2-6 drop four more pairs. None of them contains bracket
  // 8, so 36 - 8 - 4 = 24 rows remain.
  race.odds[3].BracketQuinellaOdds[pairIndex(2, 3)] = -1.0f;
  race.odds[3].BracketQuinellaOdds[pairIndex(2, 4)] = -2.0f;
  race.odds[3].BracketQuinellaOdds[pairIndex(2, 5)] = -3.0f;
  race.odds[3].BracketQuinellaOdds[pairIndex(2, 6)] = 0.0f;
  // Only snapshot 3 is built, the snapshot whose odds were changed.
  BuildBracketPatternRows(db(), 3, race.inputs());
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WK_WakuBunseki1")), 36 - 8 - 4);
  // Pairs are written with the smaller bracket first, so any pair with bracket 8 would end in "8".
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WK_WakuBunseki1 Where WakuRen Like '%8'")),
            0);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral(
      "Select Odds, Wakuninki, WakuRenNinki, WakuRenNinkiDSP From WK_WakuBunseki1 "
      "Where WakuRen = '77'")));
  ASSERT_TRUE(q.next());
  EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 20.0 + pairIndex(7, 7));  // index 33 kept
  // The Wakuninki of pair 7-7 is its rank PairPopularityRanks[33] = 33 + 1.
  EXPECT_EQ(q.value(1).toInt(), 34);
  // Bracket order against popularity order: brackets 3 and 1 with ranks 3 and 1.
  race.brackets[0].Brackets[0].Popularity = 3;
  race.brackets[0].Brackets[2].Popularity = 1;
  BuildBracketPatternRows(db(), 0, race.inputs());
  ASSERT_TRUE(q.exec(QStringLiteral(
      "Select WakuRenNinki, WakuRenNinkiDSP, Odds, ThruOdds From WK_WakuBunseki1 "
      "Where WakuRen = '13'")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("13"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("31"));
  EXPECT_DOUBLE_EQ(q.value(2).toDouble(), q.value(3).toDouble());
}

TEST_F(PatternPassTest, PatternQueriesYieldOneRowPerPairWithNullsWithoutReference) {
  // The fixture has no p-dbase rows for 08MeME, so every pair reads a Null p-dbase ptn.
  BuildBracketPatternRows(db(), 2, race.inputs());  // 08MeME
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WKQ_PtnBunseki1")), 36);
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WKQ_PtnBunseki1 "
                                 "Where [p-dbase.ptn] Is Null")), 36);
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WKQ_PtnBunseki2 "
                                 "Where [b-dbase.ptn] Is Not Null")), 1);
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WKQ_PtnBunsekiP Where ptn Is Null")), 36);
  EXPECT_EQ(count(QStringLiteral("Select Max(SortP) From WKQ_PtnBunsekiP")), 99);
  EXPECT_EQ(count(QStringLiteral("Select Min(SortB) From WKQ_PtnBunsekiB")), 4);
  // Rebuilding for snapshot 1 replaces the snapshot 2 rows, and every pair of 08HiML then finds a
  // p-dbase row.
  BuildBracketPatternRows(db(), 1, race.inputs());  // 08HiML
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WKQ_PtnBunseki1 "
                                 "Where [p-dbase.ptn] Is Null")), 0);
  // Exactly one pair of 08HiML has no b-dbase row. The first test shows this for pair "13".
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WKQ_PtnBunsekiB Where ptn Is Null")), 1);
  // Fields are found by their qualified names without regard to case.
  WorkQuery q = SelectWork(db(), QStringLiteral("Select * From WKQ_PtnBunseki1 Order by SortP,WakuRen"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(FieldValue(q.record(), "P-Dbase.PTN").toString(), QStringLiteral("08HiML"));
  EXPECT_DOUBLE_EQ(FieldValue(q.record(), "b-Dbase.KODDS").toDouble(), 6.0);
  EXPECT_EQ(FieldValue(q.record(), "WakuRen").toString(), QStringLiteral("11"));
  EXPECT_EQ(q.field(QStringLiteral("P-Dbase.PTN")).toString(), QStringLiteral("08HiML"));
  EXPECT_DOUBLE_EQ(q.field(QStringLiteral("b-Dbase.KODDS")).toDouble(), 6.0);
  EXPECT_TRUE(q.field(QStringLiteral("NoSuchField")).isNull());
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.field(QStringLiteral("wakuren")).toString(), FieldValue(q.record(), "WakuRen").toString());
}

TEST_F(PatternPassTest, TheAnalysesOfASnapshotReadItsOwnRowsOnce) {
  // Each analysis reads the pattern rows; the first of each snapshot then empties the work
  // table, which the later ones of the same snapshot do not see.
  std::vector<std::vector<QString>> seen;  // per read: the first row's pair and p-dbase ptn
  // Each read keeps the first row's pair and whether that row has a p-dbase side, as "1" or "0".
  auto read = [&](int) {
    const std::optional<PatternRows> rows = ReadPatternRows(db());
    ASSERT_TRUE(rows);
    ASSERT_FALSE(rows->empty());
    seen.push_back({rows->front().WakuRen, QString::number(rows->front().P.Exists)});
  };
  auto readThenEmpty = [&](int n) {
    read(n);
    ExecuteWork(db(), QStringLiteral("Delete From WK_WakuBunseki1"));
  };
  // Four analyses per snapshot, of which only the first deletes the work rows. With five snapshots
  // that gives 20 reads in total.
  RunBracketPatternPasses(db(), race.inputs(), [](int, const QString&, int) {},
                          {readThenEmpty, read, read, read});
  ASSERT_EQ(seen.size(), 20u);
  for (int n = 0; n < kSnapshotCount; ++n) {
    // Every read of a snapshot, including those after the delete, sees "11" first, with the p side
    // absent only for 08MeME. This shows that the rows are read once per snapshot and then held.
    const std::vector<QString> own = {QStringLiteral("11"), n == 2 ? QStringLiteral("0") : QStringLiteral("1")};
    for (int a = 0; a < 4; ++a) EXPECT_EQ(seen[static_cast<size_t>(4 * n + a)], own) << n << " " << a;
  }
  // Reading the table directly after the pass finds it empty, because the last snapshot's first
  // analysis deleted the rows.
  EXPECT_EQ(ReadPatternRows(db())->size(), 0u);  // no longer held after the pass
}

TEST_F(PatternPassTest, CandidateViewHoldsOnePerPairAndItsDerivedKeys) {
  runPass(db());
  // Two marked rows, for brackets 1 and 2. The expectations below show that Mark1 comes from the
  // first bracket of a pair and that Mark2 and Kesi follow the second bracket.
  ExecuteWork(db(), QStringLiteral("Insert into WK_KaimeBunseki3 Values('1',2,1,'●',0)"));
  ExecuteWork(db(), QStringLiteral("Insert into WK_KaimeBunseki3 Values('2',5,3,'▲',1)"));
  // The view has one row per bracket pair whether or not the pair has a mark.
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WKQ_KaimeBunseki3")), 36);
  // All quinella odds of snapshot 0 are zeroed first, so only the three horse pairs priced here
  // are written.
  race.quinella[0].QuinellaOdds.fill(0.0f);
  race.quinella[0].QuinellaOdds[0] = 15.0f;  // horses 1-2: bracket 1-1 among 16
  race.quinella[0].QuinellaOdds[1] = 30.0f;  // horses 1-3: bracket 1-2
  race.quinella[0].QuinellaOdds[17] = 25.0f;  // horses 2-3: bracket 1-2, the lower one
  BuildQuinellaPatternRows(db(), 0, race.inputs());
  // Building twice still leaves 36 rows in the view, so a rebuild replaces the quinella rows.
  BuildQuinellaPatternRows(db(), 0, race.inputs());
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WKQ_KaimeBunseki3")), 36);
  // One quinella row per priced horse pair, its own odds, the judgement and pattern values
  // of its two brackets (bracket pair 1-2 valued at its lowest quinella odds).
  WorkQuery horses = SelectWork(db(), QStringLiteral("Select WakuRen, WakuPair, Odds, Kesi, "
                                                     "Mark2, pkairi From WKQ_KaimeBunseki3Q "
                                                     "Order by WakuRen"));
  const struct {
    const char* pair;
    const char* brackets;
    double odds;
    int kesi;
    const char* mark2;
  } quinellaRows[] = {{"12", "11", 15.0, 0, "●"}, {"13", "12", 30.0, 1, "▲"},
                      {"23", "12", 25.0, 1, "▲"}};
  double pairDivergence = 0.0;
  for (const auto& want : quinellaRows) {
    ASSERT_TRUE(horses.next());
    SCOPED_TRACE(want.pair);
    EXPECT_EQ(horses.value(0).toString(), QLatin1String(want.pair));
    EXPECT_EQ(horses.value(1).toString(), QLatin1String(want.brackets));
    EXPECT_DOUBLE_EQ(horses.value(2).toDouble(), want.odds);
    EXPECT_EQ(horses.value(3).toInt(), want.kesi);
    EXPECT_EQ(horses.value(4).toString(), QString::fromUtf8(want.mark2));
    // Horse pairs 1-3 and 2-3 both fall in bracket pair 1-2, so the loop checks that they carry
    // the same pkairi.
    if (QLatin1String(want.pair) == QLatin1String("13")) pairDivergence = horses.value(5).toDouble();
    if (QLatin1String(want.pair) == QLatin1String("23")) {
      EXPECT_DOUBLE_EQ(horses.value(5).toDouble(), pairDivergence);
    }
  }
  EXPECT_FALSE(horses.next());
  // Quinella rows are not stored in WK_KaimeBunseki1 under kind 'q'.
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WK_KaimeBunseki1 Where Kind = 'q'")), 0);
  WorkQuery q = SelectWork(
      db(), QStringLiteral("Select * From WKQ_KaimeBunseki3 Order by THSISU2KBN,Kesi,Odds,"
                           "SRITU Desc,WakuRen"));
  struct Keys {
    const char* pair;
    int kesi, noh, grph, kbn;
    double pkairi, bkairi;
    const char* mark1;
    const char* mark2;
  };
  // The PKairi and BKairi values equal snapshot 0's values for pairs "11" and "12" in the first
  // test.
  const Keys want[] = {
      {"11", 0, 1, 1, 0, 68.2, 105.8, "●", "●"},
      {"12", 1, 2, 1, 0, 33.3, 76.5, "●", "▲"},
  };
  for (const Keys& k : want) {
    ASSERT_TRUE(q.next());
    const QSqlRecord r = q.record();
    SCOPED_TRACE(k.pair);
    EXPECT_EQ(FieldValue(r, "WakuRen").toString(), QLatin1String(k.pair));
    EXPECT_EQ(FieldValue(r, "Kesi").toInt(), k.kesi);
    EXPECT_EQ(FieldValue(r, "NOH").toInt(), k.noh);
    EXPECT_EQ(FieldValue(r, "GRPH").toInt(), k.grph);
    EXPECT_EQ(FieldValue(r, "THSISU2KBN").toInt(), k.kbn);
    EXPECT_DOUBLE_EQ(FieldValue(r, "PKairi").toDouble(), k.pkairi);
    EXPECT_DOUBLE_EQ(FieldValue(r, "BKairi").toDouble(), k.bkairi);
    EXPECT_EQ(FieldValue(r, "Mark1").toString(), QString::fromUtf8(k.mark1));
    EXPECT_EQ(FieldValue(r, "Mark2").toString(), QString::fromUtf8(k.mark2));
  }
  // The pair without a b-dbase row reads its missing divergence as 9999.
  WorkQuery pair13 = SelectWork(db(), QStringLiteral("Select BKairi, Jun1, MarkJun2 From "
                                                     "WKQ_KaimeBunseki3 Where WakuRen = '13'"));
  ASSERT_TRUE(pair13.next());
  EXPECT_DOUBLE_EQ(pair13.value(0).toDouble(), 9999.0);
  EXPECT_EQ(pair13.value(1).toInt(), 2);
  EXPECT_TRUE(pair13.value(2).isNull());
}

TEST_F(PatternPassTest, AFailingStatementRollsThePassBack) {
  runPass(db());
  // Dropping a view that the pass reads makes the second pass fail partway through.
  ExecuteWork(db(), QStringLiteral("Drop View WKQ_PtnBunseki2"));
  EXPECT_THROW(runPass(db()), AnalysisDatabaseError);
  // The earlier pass's rows stand; no half pass.
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WK_KaimeBunseki1")), 5 * 36);
  // Standard odds of 0 never reach the tables.
  QSqlQuery q(db());
  // The fixture table refuses a standard odds of 0, so the divergence formulas never see a divisor
  // of zero taken from the table.
  EXPECT_FALSE(q.exec(QStringLiteral(
      "Insert Into [p-dbase] (ptn, wninki, KODDS) Values ('08LoLO', 1, 0)")));
}

TEST_F(PatternPassTest, TwoConnectionsKeepTheirOwnWorkRows) {
  Connection other(paths::databasePath());
  ASSERT_TRUE(other.ok());
  // The first connection keeps its transaction open across the other connection's full pass, and
  // that pass still completes.
  WorkTransaction open(db());
  BuildBracketPatternRows(db(), 2, race.inputs());
  RaceFixture second;
  // With brackets 6 to 8 out of play, 5 × 6 / 2 = 15 pairs remain per snapshot, and five snapshots
  // give 75 rows.
  second.present[5] = second.present[6] = second.present[7] = 0;
  RunBracketPatternPasses(other.db(), second.inputs(), [](int, const QString&, int) {}, {});
  open.commit();
  // The first connection sees only its own 36 rows of snapshot 2, and none of the other
  // connection's 75.
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WK_KaimeBunseki1")), 36);
  QSqlQuery q(other.db());
  ASSERT_TRUE(q.exec(QStringLiteral("Select count(*) From WK_KaimeBunseki1")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 5 * 15);
}

// A second process fills its work tables while this one holds its own pass open.
TEST_F(PatternPassTest, TwoProcessesKeepTheirOwnWorkRows) {
  WorkTransaction open(db());
  BuildBracketPatternRows(db(), 0, race.inputs());
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child finds the database path in this environment variable. Without the variable the child
  // test skips itself.
  env.insert(QStringLiteral("BV_PASS_CHILD_DB"), paths::databasePath());
  child.setProcessEnvironment(env);
  // Runs this same test binary, filtered to the child test only.
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=PatternPassChild.*")});
  // Waits at most 60000 ms. A non-zero exit code means the child's assertions failed, and its
  // output is attached to the failure message.
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
  open.commit();
  // Only the 36 rows built here are visible on this connection, not the child's rows.
  EXPECT_EQ(count(QStringLiteral("Select count(*) From WK_KaimeBunseki1")), 36);
}

TEST(PatternPassChild, RunsAPassOnItsOwnConnection) {
  const QString path = qEnvironmentVariable("BV_PASS_CHILD_DB");
  if (path.isEmpty()) GTEST_SKIP() << "run by TwoProcessesKeepTheirOwnWorkRows";
  Connection c(path);
  ASSERT_TRUE(c.ok());
  RaceFixture race;
  // With bracket 8 out of play, 7 × 8 / 2 = 28 pairs remain per snapshot.
  race.present[7] = 0;
  RunBracketPatternPasses(c.db(), race.inputs(), [](int, const QString&, int) {}, {});
  QSqlQuery q(c.db());
  ASSERT_TRUE(q.exec(QStringLiteral("Select count(*) From WK_KaimeBunseki1")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 5 * 28);
}

// A third argument of 0 picks the larger value and 1 the smaller. Null or non-numeric values such
// as "" and "x" count as absent, and numeric text such as "7.5" is parsed. When both values are
// absent the result is -9999 for 0 and 9999 for 1.
TEST(PatternValues, PickExtremeValue) {
  const QVariant null;
  EXPECT_EQ(PickExtremeValue(null, 5, 0), 5.0f);
  EXPECT_EQ(PickExtremeValue(null, null, 0), -9999.0f);
  EXPECT_EQ(PickExtremeValue(null, null, 1), 9999.0f);
  EXPECT_EQ(PickExtremeValue(QStringLiteral(""), 3, 1), 3.0f);
  EXPECT_EQ(PickExtremeValue(QStringLiteral("x"), 3, 0), 3.0f);
  EXPECT_EQ(PickExtremeValue(4, 6, 0), 6.0f);
  EXPECT_EQ(PickExtremeValue(4, 6, 1), 4.0f);
  EXPECT_EQ(PickExtremeValue(QStringLiteral("7.5"), 6, 0), 7.5f);
}

// Values of 30 and above give 0.95, and 25 up to 29.99 gives 0.9. Down to 1 the coefficient is
// 0.8, 0.99 gives 0.77 and 0.1 gives 0.5. A value such as 29.995, which lies in none of these
// bands, gets 1, as do values under 0.1, zero and negatives.
TEST(PatternValues, BandCoefficients) {
  const std::pair<float, float> cases[] = {
      {30, 0.95f}, {100, 0.95f}, {29.99f, 0.9f}, {29.995f, 1}, {1, 0.8f}, {0.99f, 0.77f},
      {0.1f, 0.5f}, {0.09f, 1}, {0, 1}, {-5, 1}, {25, 0.9f}, {3.125f, 0.82f}};
  for (auto [x, want] : cases) EXPECT_EQ(GetOddsBandCoefficient(x), want) << x;
  // Snapshot 1 always gets 1. Snapshot 0 takes the band of its value, and a null or non-numeric
  // value gives 1.
  EXPECT_EQ(GetSnapshotBandCoefficient(1, 25), 1.0f);
  EXPECT_EQ(GetSnapshotBandCoefficient(0, 25), 0.9f);
  EXPECT_EQ(GetSnapshotBandCoefficient(0, QVariant()), 1.0f);
  EXPECT_EQ(GetSnapshotBandCoefficient(0, QStringLiteral("abc")), 1.0f);
}

TEST(PatternValues, ZeroStandardOddsGiveNullDivergence) {
  // The record is built by hand with exactly the fields ComputePatternValues reads by name,
  // through the lookup lambda.
  QSqlRecord r;
  for (const char* name : {"Odds", "p-dbase.KODDS", "p-dbase.SRITU", "b-dbase.KODDS"}) {
    QSqlField f{QLatin1String(name), QMetaType(QMetaType::Double)};
    r.append(f);
  }
  r.setValue(0, 12.0);
  // A p-dbase KODDS of 0 and a b-dbase KODDS of -4 both lead to Null divergences rather than to a
  // division.
  r.setValue(1, 0.0);
  r.setValue(2, 25.0);
  r.setValue(3, -4.0);
  const PatternValues v =
      ComputePatternValues(0, [&r](const QString& name) { return FieldValue(r, name); });
  EXPECT_TRUE(v.pkairi.isNull());
  EXPECT_TRUE(v.BKairi.isNull());
  EXPECT_DOUBLE_EQ(v.KOdds, 0.0);
  EXPECT_DOUBLE_EQ(v.THSISU2, -9999.0);  // no index in either table
}

}  // namespace
}  // namespace bv
