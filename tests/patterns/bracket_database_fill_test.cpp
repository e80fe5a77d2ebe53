// The bracket-quinella database fill on plain query rows: the three orders, the cumulative
// with its zone and 98 % marks, the divergence colours, the index marks, the GAP panel, the
// hit markers and the check marks.
#include <gtest/gtest.h>

#include "analysis/judgement/check_memo.h"
#include "analysis/patterns/bracket_database_fill.h"
#include "analysis/snapshots/result_labels.h"
#include "patterns/database_rows.h"
#include "racedata/pair_indices.h"

namespace bv {
namespace {

using test::Row;
using test::Sritu;
using test::Table;

using colour::kCyan;
using colour::kOrange;
// The colour the tests expect on a header that does not carry the current order, and on the GAP
// panel after a joined fill.
constexpr unsigned kPale = colour::kPaleYellow;

// Each test fills one database object through FillDatabaseRows and reads captions, tags, colours
// and marks back. SetUp clears the check memo so that a mark left by an earlier test cannot show
// in this one.
class DatabaseFill : public ::testing::Test {
 protected:
  // Kept across fills within a test, so a second fill has to overwrite or blank what the first one
  // left; the OrgDb test checks exactly that.
  BracketQuinellaDatabase db;
  void SetUp() override { ResetCheckMemo(); }

  // Builds the inputs for a joined-query order. The band coefficient stub gives 0.95 for a value
  // of 30 or more and 1.0 below that: in the Thru test the P table's 30.0 turns standard odds 10.0
  // into 9.5, while the B table's 5.0 leaves them at 10.0. The winners default to two empty
  // strings.
  void fill(DatabaseOrder order, DatabaseQueryRows rows, int snapshot = 1,
            std::array<QString, 2> winners = {}) {
    DatabaseFillInputs in;
    in.order = order;
    in.snapshot = snapshot;
    in.rows = std::move(rows);
    in.winningPairs = winners;
    in.bandCoefficient = [](float x) { return x >= 30.0f ? 0.95f : 1.0f; };
    FillDatabaseRows(db, in);
  }
  // The Org order reads two separate row lists, one per panel, so pRows and bRows are set in place
  // of rows, and no band coefficient or winners are given.
  void fillOrg(DatabaseQueryRows pRows, DatabaseQueryRows bRows) {
    DatabaseFillInputs in;
    in.order = DatabaseOrder::OrgDb;
    in.snapshot = 1;
    in.pRows = std::move(pRows);
    in.bRows = std::move(bRows);
    FillDatabaseRows(db, in);
  }
  // Collects the first n captions of a column, so a whole column can be compared in one
  // expectation.
  QStringList column(const DatabaseColumn& c, int n) {
    QStringList out;
    for (int r = 0; r < n; ++r) out << c[r].Caption;
    return out;
  }
};

// The P appearances 30.04, 25.06 and 15.02 give the cumulative 30.0, 55.1 and 70.1 once each is
// rounded to one decimal. The B appearances 10, 20 and 30 rise the other way, so the two orders
// sort differently.
DatabaseQueryRows ThreePairs() {
  return {Row("12", Sritu(30.04), Sritu(10.0)), Row("35", Sritu(25.06), Sritu(20.0)),
          Row("88", Sritu(15.02), Sritu(30.0))};
}

// After a PDb fill only rows 0 to 2 get a pair, a tag and an empty check mark, and row 3 stays
// blank. The P header turns orange to show the order and B stays pale. A BDb fill swaps the two
// colours and sets Opt_Sort to 2.
TEST_F(DatabaseFill, JoinedOrdersFillBothPanelsRowByRowAndBlankTheRest) {
  fill(DatabaseOrder::PDb, ThreePairs());
  EXPECT_EQ(column(db.L_PWakuren, 4), QStringList({"1-2", "3-5", "8-8", ""}));
  EXPECT_EQ(db.L_PWakuren[1].Tag, "35");
  EXPECT_EQ(db.L_PWakuren[3].Tag, "");
  EXPECT_EQ(column(db.L_BWakuren, 3), QStringList({"1-2", "3-5", "8-8"}));
  EXPECT_EQ(column(db.L_Memo, 4), QStringList({"□", "□", "□", ""}));
  EXPECT_EQ(db.P.HeaderColor, kOrange);
  EXPECT_EQ(db.B.HeaderColor, kPale);
  EXPECT_EQ(db.L_GColor, kPale);
  EXPECT_EQ(db.P.Odds[3].Caption, "");

  fill(DatabaseOrder::BDb, ThreePairs());
  EXPECT_EQ(db.P.HeaderColor, kPale);
  EXPECT_EQ(db.B.HeaderColor, kOrange);
  EXPECT_EQ(db.Opt_Sort, 2);
}

// The first fill leaves an index star on row 0 and a third row. The Org fill must clear both: no
// star and no GAP text on any of the 36 rows, both headers pale, and row 2, beyond the two P rows,
// with neither tag nor check mark.
TEST_F(DatabaseFill, OrgDbFillsEachPanelInItsOwnOrderWithoutIndexMarksOrGap) {
  fill(DatabaseOrder::PDb, {Row("11", Table(1, 1, 1, 10.0, 10.0, 5.0, 150.0, 90.0), Sritu(5.0)),
                            Row("12", Sritu(5.0), Sritu(5.0)), Row("13", Sritu(5.0), Sritu(5.0))});
  ASSERT_EQ(db.L_PHSisu2[0].Caption, "*");
  fillOrg({Row("12", Table(2, 3, 4, 30.0, 30.0, 5.0, 150.0, 90.0), {}),
           Row("45", Table(2, 4, 5, 20.0, 50.0, 5.0, 80.0, 90.0), {})},
          {Row("45", {}, Table(3, 1, "21", 40.0, 40.0, 5.0, 80.0, 70.0), 7.5f, 4)});
  EXPECT_EQ(column(db.L_PWakuren, 3), QStringList({"1-2", "4-5", ""}));
  EXPECT_EQ(column(db.L_BWakuren, 2), QStringList({"4-5", ""}));
  EXPECT_EQ(column(db.P.RuiKei, 2), QStringList({"30.0", "100"}))
      << "the table's running total; the P panel's 100 % is forced onto its last row";
  EXPECT_EQ(db.B.RuiKei[0].Caption, "100") << "the B panel is forced the same way";
  // Each panel takes one figure from the row and one from its table. The P panel shows its table's
  // wninki 4 as 4番 and the row's display pair "12" as (1-2). The B panel shows the row's
  // popularity 4 as 4番 and its table's wninki "21" as (2-1).
  EXPECT_EQ(db.B.WNinki[0].Caption, "4番");
  EXPECT_EQ(db.B.WNKumi[0].Caption, "(2-1)");
  EXPECT_EQ(db.P.WNinki[0].Caption, "4番");
  EXPECT_EQ(db.P.WNKumi[0].Caption, "(1-2)");
  // One row per bracket pair, 36 in all.
  for (int r = 0; r < 36; ++r) {
    EXPECT_EQ(db.L_PHSisu2[r].Caption, "");
    EXPECT_EQ(db.L_BHSisu2[r].Caption, "");
    EXPECT_EQ(db.L_GapP[r].Caption + db.L_GapB[r].Caption + db.L_GapMo[r].Caption +
                  db.L_GapNo[r].Caption,
              "");
  }
  // In Org order nothing is copied across into the cross-panel divergence.
  EXPECT_EQ(db.P.SKairi[0].Caption, "");
  EXPECT_EQ(db.P.HeaderColor, kPale);
  EXPECT_EQ(db.B.HeaderColor, kPale);
  // Rows no query row filled lose their pair and check mark: a click there marks nothing.
  EXPECT_EQ(db.L_PWakuren[2].Tag, "");
  EXPECT_EQ(db.L_Memo[2].Caption, "");
  ToggleDatabaseRowMemo(db, 2);
  // An untouched memo is 36 '0' characters, one for each pair.
  EXPECT_EQ(CheckMemo(), QString(36, '0'));
}

TEST_F(DatabaseFill, CumulativeAddsEachPercentageRoundedToOneDecimal) {
  DatabaseQueryRows rows = ThreePairs();
  rows.push_back(Row("18", Sritu(9.0), Sritu(1.0)));
  fill(DatabaseOrder::PDb, rows);
  EXPECT_EQ(column(db.P.RuiKei, 4), QStringList({"30.0", "55.1", "70.1", "100"}))
      << "a 100 % mark never reached goes onto the last row";
  EXPECT_EQ(db.P.Zone[3].Row, 3);
  EXPECT_TRUE(db.P.Zone[0].Visible);
  EXPECT_EQ(db.P.Zone[0].Row, 1) << "the 70 % line between the last row below and this one";
  EXPECT_EQ(db.P.Zone[0].Top, database_layout::rowTop(1));
  EXPECT_EQ(db.P.Zone[0].LineY, database_layout::rowTop(1) + 165);
}

// The cumulative runs 65.0, 85.0, 100. The step from 65 to 85 skips the 70 % band, so Zone[0] and
// its line stay hidden. The 80 % band is entered on row 1 and marked one row up, on row 0. The 98
// % level is first passed on row 2, so its mark goes on row 1.
TEST_F(DatabaseFill, AJumpOverABandHidesItsMark) {
  fill(DatabaseOrder::PDb, {Row("11", Sritu(65.0), Sritu(1.0)), Row("12", Sritu(20.0), Sritu(1.0)),
                            Row("13", Sritu(15.0), Sritu(1.0))});
  const DatabasePanel& p = db.P;
  EXPECT_EQ(column(p.RuiKei, 3), QStringList({"65.0", "85.0", "100"}));
  EXPECT_FALSE(p.Zone[0].Visible);
  EXPECT_FALSE(p.Zone[0].LineVisible);
  EXPECT_TRUE(p.Zone[1].Visible);
  EXPECT_EQ(p.Zone[1].Row, 0);
  EXPECT_FALSE(p.Zone[2].Visible) << "85 to 100 skips the 90 % band";
  EXPECT_TRUE(p.Zone[3].Visible);
  EXPECT_EQ(p.Zone[3].Row, 2) << "the 100 % mark on the row itself";
  // The 98 % mark goes one row up; on a row that took a zone mark only its line shows.
  EXPECT_EQ(p.ZoneKijun.Row, 1);
  EXPECT_FALSE(p.ZoneKijun.Visible);
  EXPECT_EQ(p.ZoneKijun.LineY, database_layout::rowTop(1) + 166);
  // The B appearances add up to only 3.0 before the forced 100 on the last row, and neither the 98
  // % mark nor its line shows.
  EXPECT_TRUE(db.B.ZoneKijun.Visible == false && db.B.ZoneKijun.LineVisible == false);
}

// A first row already at 99.0 has no row above it, so both the 90 % mark and the 98 % mark stay on
// row 0.
TEST_F(DatabaseFill, FirstRowAlreadyInABandPutsItsMarkOnRowZero) {
  fill(DatabaseOrder::PDb, {Row("11", Sritu(99.0), Sritu(1.0))});
  EXPECT_TRUE(db.P.Zone[2].Visible);
  EXPECT_EQ(db.P.Zone[2].Row, 0);
  EXPECT_TRUE(db.P.ZoneKijun.LineVisible);
  EXPECT_EQ(db.P.ZoneKijun.Row, 0);
}

// In the P panel, 50.0 + 46.2 reaches only 96.2, but the null appearance on row 2 ends the sum.
// Row 1, the last row with an appearance, shows 100 and takes the 100 % mark, and the null rows
// show 0.0 with a cumulative of 100.
TEST_F(DatabaseFill, NullAppearanceForcesTheHundredMarkOntoThePreviousRow) {
  fill(DatabaseOrder::PDb, {Row("11", Sritu(50.0), Sritu(10.0)), Row("12", Sritu(46.2), Sritu(10.0)),
                            Row("13", Sritu(QVariant()), Sritu(QVariant())),
                            Row("14", Sritu(QVariant()), Sritu(QVariant()))});
  EXPECT_EQ(column(db.P.RuiKei, 4), QStringList({"50.0", "100", "100", "100"}));
  EXPECT_EQ(db.P.SRitu[2].Caption, "0.0");
  EXPECT_TRUE(db.P.Zone[3].Visible);
  EXPECT_EQ(db.P.Zone[3].Row, 1);
  // The B panel does not set the order: it shows 0.0 and keeps its cumulative, and its
  // 100 % mark goes onto the last row at the end.
  EXPECT_EQ(db.B.SRitu[2].Caption, "0.0");
  EXPECT_EQ(column(db.B.RuiKei, 4), QStringList({"10.0", "20.0", "20.0", "100"}));
  EXPECT_EQ(db.B.Zone[3].Row, 3);
}

// With empty table fields on every row, the cumulative is 100 from row 0, every mark lands on row
// 0, and the other fields stay blank, the divergence on white.
TEST_F(DatabaseFill, PatternWithoutReferenceRowsPutsTheHundredMarkOnRowZero) {
  const PatternTableFields none;
  fill(DatabaseOrder::PDb, {Row("11", none, none), Row("12", none, none)});
  EXPECT_EQ(column(db.P.RuiKei, 2), QStringList({"100", "100"}));
  EXPECT_TRUE(db.P.Zone[3].Visible);
  EXPECT_EQ(db.P.Zone[3].Row, 0);
  EXPECT_EQ(db.P.ZoneKijun.Row, 0);
  EXPECT_EQ(column(db.P.Mo, 1), QStringList({""}));
  EXPECT_EQ(db.P.WNinki[0].Caption, "");
  EXPECT_EQ(db.B.WNKumi[0].Caption, "");
  EXPECT_EQ(db.P.KOdds[0].Caption, "");
  EXPECT_EQ(db.P.Kairi[0].Caption, "");
  EXPECT_EQ(db.P.Kairi[0].BackColor, colour::kWhite);
}

// Each case sets odds against standard odds of 10.0 at coefficient 1.0, so the divergence is the
// percentage above 10.0: 10.99 gives 9.9, 20.0 gives 100.0 and 9.99 gives -0.1. The colours split
// at 0, 10 and 100: cyan below 0, light orange from 0 up to 10, white from 10 up to 100, and
// yellow from 100.
TEST_F(DatabaseFill, DivergenceColoursAtTheBandEdges) {
  const struct {
    float odds;
    const char* caption;
    unsigned back;
  } cases[] = {{10.99f, "9.9", colour::kLightOrange}, {11.0f, "10.0", colour::kWhite},
               {19.99f, "99.9", colour::kWhite},      {20.0f, "100.0", colour::kYellow},
               {9.99f, "-0.1", kCyan},                {10.0f, "0.0", colour::kLightOrange}};
  for (const auto& c : cases) {
    // Names the failing case in every message of this pass of the loop.
    SCOPED_TRACE(c.caption);
    fill(DatabaseOrder::PDb, {Row("11", Table(1, 1, 1, 5.0, 5.0, 10.0, 50.0, 80.0),
                                  Table(1, 1, "11", 5.0, 5.0, 10.0, 50.0, 80.0), c.odds)});
    EXPECT_EQ(db.P.Kairi[0].Caption, c.caption);
    EXPECT_EQ(db.P.Kairi[0].BackColor, c.back);
    EXPECT_EQ(db.B.SKairi[0].Caption, c.caption) << "copied with its colour";
    EXPECT_EQ(db.B.SKairi[0].BackColor, c.back);
  }
}

// This fill runs at snapshot 0. The P row's coefficient of 0.95 brings standard odds 10.0 to 9.5,
// which equals the odds, so the divergence is 0.0.
TEST_F(DatabaseFill, ThruStandardOddsScaleByTheBandCoefficient) {
  fill(DatabaseOrder::PDb, {Row("11", Table(1, 1, 1, 30.0, 30.0, 10.0, 50.0, 80.0),
                                Table(1, 1, "11", 5.0, 5.0, 10.0, 50.0, 80.0), 9.5f)},
       0);
  EXPECT_EQ(db.P.KOdds[0].Caption, "9.5");
  EXPECT_EQ(db.P.Kairi[0].Caption, "0.0");
  EXPECT_EQ(db.B.KOdds[0].Caption, "10.0");
}

// A row takes a star in both columns when either panel's index reaches 100. Only the panel whose
// own index did it turns yellow: P's 120 on row 0, B's 100.0 on row 1. Row 2, at 99.9 with a null
// index, has no star and a blank B index.
TEST_F(DatabaseFill, IndexMarksAtOneHundredInEitherPanelStarBothColumns) {
  const auto index = [](QVariant h) { return Table(1, 1, 1, 1.0, 1.0, 5.0, h, 80.0); };
  fill(DatabaseOrder::PDb, {Row("11", index(120.0), index(80.0)), Row("12", index(99.9), index(100.0)),
                            Row("13", index(99.9), index(QVariant()))});
  EXPECT_EQ(column(db.L_PHSisu2, 3), QStringList({"*", "*", ""}));
  EXPECT_EQ(column(db.L_BHSisu2, 3), QStringList({"*", "*", ""}));
  EXPECT_EQ(db.L_PHSisu2[0].BackColor, colour::kYellow);
  EXPECT_EQ(db.L_BHSisu2[0].BackColor, colour::kWhite);
  EXPECT_EQ(db.L_PHSisu2[1].BackColor, colour::kWhite);
  EXPECT_EQ(db.L_BHSisu2[1].BackColor, colour::kYellow);
  EXPECT_EQ(db.P.HSisu[0].BackColor, colour::kYellow);
  EXPECT_EQ(db.B.HSisu[2].Caption, "");
}

// Row 0's cumulative of 50.0 is below 98, so it takes GAP figures. Row 1's 98.0 is not below 98,
// and row 2 has no query row at all.
TEST_F(DatabaseFill, GapPanelTakesIntegerDifferencesBelowNinetyEight) {
  fill(DatabaseOrder::PDb, {Row("11", Table(4, 12, 5, 50.0, 50.0, 5.0, 50.0, 80.0),
                                Table(6, 7, "21", 10.0, 10.0, 5.0, 50.0, 80.0), 5.0f, 3),
                            Row("12", Table(4, 12, QVariant(), 48.0, 98.0, 5.0, 50.0, 80.0),
                                Table(6, 7, "21", 10.0, 10.0, 5.0, 50.0, 80.0), 5.0f, 3)});
  EXPECT_EQ(db.L_GapP[0].Caption, "6");
  EXPECT_EQ(db.L_GapB[0].Caption, "3");
  EXPECT_EQ(db.L_GapMo[0].Caption, "-3");
  EXPECT_EQ(db.L_GapNo[0].Caption, "4");
  EXPECT_EQ(db.L_GapP[1].Caption, "") << "cumulative 98.0 is outside the range";
  EXPECT_EQ(db.L_GapNo[1].Caption, "");
  EXPECT_EQ(db.L_GapP[2].Caption, "");
}

// The winning pair " 3-5 " matches row 1 despite its spaces, and its marker sits 10 pixels above
// that row's top. The empty second winner leaves the second marker hidden, and a refill without
// winners hides all three.
TEST_F(DatabaseFill, HitMarkersStandOnTheWinningPairs) {
  fill(DatabaseOrder::PDb, ThreePairs(), 1, {QStringLiteral(" 3-5 "), QString()});
  EXPECT_TRUE(db.Ln_PTekicyu1[0].Visible && db.Ln_PTekicyu2[0].Visible && db.Ln_PTekicyu3[0].Visible);
  EXPECT_EQ(db.Ln_PTekicyu1[0].Row, 1);
  EXPECT_EQ(db.Ln_PTekicyu1[0].Top, database_layout::rowTop(1) - 10);
  EXPECT_FALSE(db.Ln_PTekicyu1[1].Visible);
  fill(DatabaseOrder::PDb, ThreePairs());
  EXPECT_FALSE(db.Ln_PTekicyu1[0].Visible || db.Ln_PTekicyu2[0].Visible || db.Ln_PTekicyu3[0].Visible);
}

// The mark is kept against the pair index, not the row. After the BDb order moves 3-5 to row 0,
// the bold red look and ■ follow it there. Toggling row 0 then clears that pair and leaves 36
// zeros.
TEST_F(DatabaseFill, AMarkFollowsItsPairThroughAResort) {
  fill(DatabaseOrder::PDb, ThreePairs());
  ToggleDatabaseRowMemo(db, 1);  // 3-5
  EXPECT_EQ(CheckMemo().at(GetBracketPairIndex("35") - 1), '1');
  EXPECT_TRUE(db.L_PWakuren[1].Bold);
  EXPECT_EQ(db.L_PWakuren[1].ForeColor, colour::kRed);
  EXPECT_EQ(db.L_Memo[1].Caption, "■");

  DatabaseQueryRows resorted = ThreePairs();
  std::swap(resorted[0], resorted[1]);
  fill(DatabaseOrder::BDb, resorted);
  EXPECT_EQ(db.L_PWakuren[0].Caption, "3-5");
  EXPECT_TRUE(db.L_PWakuren[0].Bold);
  EXPECT_EQ(db.L_Memo[0].Caption, "■");
  EXPECT_FALSE(db.L_PWakuren[1].Bold);
  EXPECT_EQ(db.L_Memo[1].Caption, "□");
  EXPECT_FALSE(db.L_BWakuren[0].Bold) << "the B panel's pairs never take the look";

  ToggleDatabaseRowMemo(db, 0);
  EXPECT_EQ(CheckMemo(), QString(36, '0'));
  EXPECT_FALSE(db.L_PWakuren[0].Bold);
  EXPECT_EQ(db.L_PWakuren[0].ForeColor, colour::kBlack);
}

// TogglePairMark changes the memo without touching the panels, so the ■ only shows once activation
// reads the memo again. Activation also gives the P header its own colour, and the next fill puts
// back the order's orange.
TEST_F(DatabaseFill, ActivationShowsMarksMadeElsewhereAndTheHeadingStrip) {
  fill(DatabaseOrder::PDb, ThreePairs());
  TogglePairMark(GetBracketPairIndex("88"));  // marked in the bet-judgement list
  EXPECT_EQ(db.L_Memo[2].Caption, "□");
  ActivateBracketQuinellaDatabase(db);
  EXPECT_EQ(db.L_Memo[2].Caption, "■");
  EXPECT_TRUE(db.L_PWakuren[2].Bold);
  EXPECT_EQ(CheckMemo().count('1'), 1) << "activation changes no mark";
  EXPECT_EQ(db.P.HeaderColor, colourValue(157, 123, 29));
  EXPECT_EQ(db.B.HeaderColor, kPale);
  fill(DatabaseOrder::PDb, ThreePairs());
  EXPECT_EQ(db.P.HeaderColor, kOrange) << "the next fill shows the order again";
}

// The star on P row 3 and the star on B row 5 are each copied into the other column, and row 4,
// unmarked in both, stays empty.
TEST(DatabaseMirror, AStarInEitherColumnStarsBoth) {
  BracketQuinellaDatabase db;
  db.L_PHSisu2[3].Caption = "*";
  db.L_BHSisu2[5].Caption = "*";
  MirrorIndexMarks(db);
  EXPECT_EQ(db.L_BHSisu2[3].Caption, "*");
  EXPECT_EQ(db.L_PHSisu2[5].Caption, "*");
  EXPECT_EQ(db.L_PHSisu2[4].Caption, "");
}

}  // namespace
}  // namespace bv
