// The bet-judgement list on a small database whose WKQ_KaimeBunseki3 is a plain table of
// fixture rows: the orders of the sort buttons, the columns and their colours, the class
// line, the cumulative, hits, the check memo and the designation guide.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "analysis/judgement/bet_judgement_query.h"
#include "analysis/judgement/check_memo.h"
#include "analysis/judgement/judgement_services.h"
#include "analysis/snapshots/work_tables.h"
#include "judgement/judgement_rows.h"
#include "racedata/pair_indices.h"
#include "run/run_state.h"

namespace bv {
namespace {

using test::JudgementRow;
using test::Pair;

// Name of the Qt SQL connection that the fixture opens in SetUp and closes in TearDown.
const QString kConnection = QStringLiteral("bet_judgement_test");

// Each test gets a fresh list, fresh designation cells and fresh result captions over its own
// database. The check memo lives outside the fixture, so it is reset on both sides of every test.
class BetJudgement : public ::testing::Test {
 protected:
  QSqlDatabase sql;
  BetJudgementList list;
  BracketPairCells cells;
  ResultPairCaptions results;

  void SetUp() override {
    ResetCheckMemo();
    sql = test::OpenJudgementDatabase(kConnection);
  }
  void TearDown() override {
    // Drops the fixture's handle before the connection is closed, so no copy of it is still open
    // at that point.
    sql = QSqlDatabase();
    test::CloseJudgementDatabase(kConnection);
    ResetCheckMemo();
  }
  void insert(const std::vector<JudgementRow>& rows) { test::InsertJudgementRows(sql, rows); }
  // Refills every row of the list from the table, marking hits against results and drawing the
  // guide marks from cells.
  void fill() { FillBetJudgementListOn(sql, list, results, cells); }
  // The pair Tags of the first n rows.
  QStringList tags(int n) const {
    QStringList t;
    for (int r = 0; r < n; ++r) t << list.L_PWakuren[r].Tag;
    return t;
  }
  // A row for the given pair with a class (THSISU2KBN), an elimination count (Kesi), an appearance
  // % (SRITU) and a NOH, which is 1 unless given.
  static JudgementRow row(const QString& pair, int kbn, int kesi, double sritu, int noh = 1) {
    JudgementRow r = Pair(pair);
    r.THSISU2KBN = kbn;
    r.Kesi = kesi;
    r.SRITU = sritu;
    r.NOH = noh;
    return r;
  }
};

TEST(BetJudgementOrder, StatementOfTheSelectedButtons) {
  struct Case {
    std::array<int, kSortGroups> buttons;
    const char* order;
  };
  // Group buttons map to columns: 0 WakuNinki, 1 Jun1, 2 Jun2, 3 MarkJun1, 4 MarkJun2, 5 Kesi, 6
  // Odds, 7 SRITU Desc, 8 PKairi, 9 BKairi, 10 THSISU2 Desc, 11 GRPH and 12 NOH, while 13 and -1
  // fall back to WakuNinki. The class always leads the order and WakuRen always closes it.
  const Case cases[] = {
      {{5, 7, 7, 7}, "THSISU2KBN,Kesi,SRITU Desc,SRITU Desc,SRITU Desc,WakuRen"},
      {{12, 7, 7, 7}, "THSISU2KBN,NOH,SRITU Desc,SRITU Desc,SRITU Desc,WakuRen"},
      {{5, 12, 7, 7}, "THSISU2KBN,Kesi,NOH,SRITU Desc,SRITU Desc,WakuRen"},
      {{5, 7, 12, 7}, "THSISU2KBN,Kesi,SRITU Desc,NOH,SRITU Desc,WakuRen"},
      {{5, 7, 7, 12}, "THSISU2KBN,Kesi,SRITU Desc,SRITU Desc,NOH,WakuRen"},
      {{0, 1, 2, 3}, "THSISU2KBN,WakuNinki,Jun1,Jun2,MarkJun1,WakuRen"},
      {{4, 6, 8, 9}, "THSISU2KBN,MarkJun2,Odds,PKairi,BKairi,WakuRen"},
      {{10, 11, 13, -1}, "THSISU2KBN,THSISU2 Desc,GRPH,WakuNinki,WakuNinki,WakuRen"},
  };
  for (const Case& c : cases) EXPECT_EQ(BetJudgementOrder(c.buttons), c.order);
  EXPECT_EQ(BetJudgementStatement({5, 7, 7, 7}),
            "Select * From WKQ_KaimeBunseki3 Order by "
            "THSISU2KBN,Kesi,SRITU Desc,SRITU Desc,SRITU Desc,WakuRen");
}

TEST_F(BetJudgement, DefaultOrderThenEveryKeyRunsOnTheQuery) {
  // Class 0 first; then Kesi; then appearance % descending; equal rows by their pair.
  insert({row("11", 1, 0, 30), row("12", 0, 1, 40), row("13", 0, 0, 5), row("14", 0, 0, 20),
          row("15", 0, 1, 40), row("16", 0, 0, 20)});
  fill();
  // Class 0 with Kesi 0 gives 14 and 16 (tied at 20, so ordered by pair), then 13 (5). Kesi 1
  // gives 12 and 15 (40). Class 1 brings 11 last, and the seventh row is blank.
  EXPECT_EQ(tags(7), QStringList({"14", "16", "13", "12", "15", "11", ""}));
  // Row numbers count from 1.
  EXPECT_EQ(list.L_PNO[0].Caption, "1");
  EXPECT_EQ(list.L_PNO[5].Caption, "6");

  for (int g = 0; g < kSortGroups; ++g) {
    for (int k = 0; k < kSortKeys; ++k) {
      // Each pass starts from the defaults and changes one group, so every button is tried in
      // every position; the six records must still fill six rows.
      list.Opt_Sort = {5, 7, 7, 7};
      list.Opt_Sort[g] = k;
      EXPECT_NO_THROW(fill()) << "group " << g << " button " << k;
      EXPECT_EQ(list.L_PWakuren[5].Tag.size(), 2);
    }
  }
}

TEST_F(BetJudgement, ThirteenthButtonOrdersByNoh) {
  // Class, Kesi and SRITU are equal, so NOH alone decides the order: 2, 7, 99.
  JudgementRow a = row("22", 0, 0, 10, 7), b = row("23", 0, 0, 10, 2), c = row("24", 0, 0, 10, 99);
  insert({a, b, c});
  list.Opt_Sort = {12, 7, 7, 7};
  fill();
  EXPECT_EQ(tags(3), QStringList({"23", "22", "24"}));
  list.Opt_Sort = {5, 7, 7, 12};  // NOH last: the equal rows before it decide nothing
  fill();
  EXPECT_EQ(tags(3), QStringList({"23", "22", "24"}));
}

TEST_F(BetJudgement, RowColumnsFromTheRecord) {
  JudgementRow r = Pair("36");
  r.Wakuninki = 14;
  r.WakuRenNinkiDSP = "72";
  r.Jun1 = 3;
  r.Jun2 = 8;
  r.Odds = 12.25;
  r.Mark1 = QVariant();
  r.Mark2 = "▲";
  r.GRPH = 4;
  r.NOH = 17;
  r.THSISU2 = 104.3;
  r.TKRITU = 95.55;
  r.THSISU = 88.0;
  r.KOdds = 10.0;
  r.SRITU = 2.35;
  insert({r});
  fill();
  // Popularity gets the 番 suffix, pairs show as a-b with the bare pair kept in Tag, and the
  // popularity and rank pairs are shown in brackets.
  EXPECT_EQ(list.L_PWNinki[0].Caption, "14番");
  EXPECT_EQ(list.L_PWakuren[0].Caption, "3-6");
  EXPECT_EQ(list.L_PWakuren[0].Tag, "36");
  EXPECT_EQ(list.L_PWNKumi[0].Caption, "(7-2)");
  EXPECT_EQ(list.L_PJunKumi[0].Caption, "(3-8)");
  // Number columns show one decimal: 12.25 gives 12.3, 95.55 gives 95.6 and 88.0 keeps its .0.
  EXPECT_EQ(list.L_POdds[0].Caption, "12.3");
  // A null mark shows as an empty caption.
  EXPECT_EQ(list.L_Mark1[0].Caption, "");
  EXPECT_EQ(list.L_Mark2[0].Caption, "▲");
  EXPECT_EQ(list.L_Zone[0].Caption, "4");
  EXPECT_EQ(list.L_NOH[0].Caption, "17");
  EXPECT_EQ(list.L_PHSisu2[0].Caption, "104.3") << "shown as it is, unformatted";
  EXPECT_EQ(list.L_PKRitu[0].Caption, "95.6");
  EXPECT_EQ(list.L_PHSisu[0].Caption, "88.0");
  EXPECT_EQ(list.L_PKOdds[0].Caption, "10.0");
  EXPECT_EQ(list.L_PSRitu[0].Caption, "2.4");
  // An unmarked pair shows □ in the memo column, and with no result pairs the hit column stays
  // empty.
  EXPECT_EQ(list.L_Memo[0].Caption, "□");
  EXPECT_EQ(list.L_Tekicyu[0].Caption, "");
}

TEST_F(BetJudgement, DivergenceBands) {
  struct Case {
    double value;
    const char* caption;
    unsigned back;
  };
  // Values up to 10 are light orange, above 10 and below 100 white, 100 yellow and below 0 cyan,
  // while 9999 shows no caption on white.
  const Case cases[] = {
      {0.0, "0.0", colour::kLightOrange},      {10.0, "10.0", colour::kLightOrange},
      {10.05, "10.1", colour::kWhite},          {99.9, "99.9", colour::kWhite},
      {100.0, "100.0", colour::kYellow},        {-0.5, "-0.5", colour::kCyan},
      {9999.0, "", colour::kWhite},             {5.5, "5.5", colour::kLightOrange},
  };
  std::vector<JudgementRow> rows;
  const char* pairs[] = {"11", "12", "13", "14", "15", "16", "17", "18"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    // SRITU falls by one per row, so row i holds case i. BKairi takes the cases in reverse, so
    // each value is checked in both columns, at different rows.
    JudgementRow r = row(pairs[i], 0, 0, 90.0 - static_cast<double>(i));
    r.pkairi = cases[i].value;
    r.BKairi = cases[std::size(cases) - 1 - i].value;
    rows.push_back(r);
  }
  insert(rows);
  fill();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& p = cases[i];
    const Case& b = cases[std::size(cases) - 1 - i];
    EXPECT_EQ(list.L_PKairi[i].Caption, p.caption) << p.value;
    EXPECT_EQ(list.L_PKairi[i].BackColor, p.back) << p.value;
    EXPECT_EQ(list.L_PSKairi[i].Caption, b.caption) << b.value;
    EXPECT_EQ(list.L_PSKairi[i].BackColor, b.back) << b.value;
  }
}

TEST_F(BetJudgement, EliminationCountsAndRowMarkers) {
  // Rows in Kesi order: 0, 1, 2, 3, 9.
  insert({row("11", 0, 3, 10), row("12", 0, 0, 10), row("13", 0, 9, 10), row("14", 0, 1, 10),
          row("15", 0, 2, 10)});
  fill();
  // Kesi 0 has no mark on white, Kesi 1 gives X on silver, and 2, 3 and 9 all give XX on grey, for
  // both the fill and the border.
  const char* marks[] = {"", "X", "XX", "XX", "XX"};
  const unsigned markers[] = {colour::kWhite, colour::kSilver, colour::kGrey,
                              colour::kGrey, colour::kGrey};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(list.L_Kesi[r].Caption, marks[r]) << r;
    EXPECT_EQ(list.Ln_PX[r].FillColor, markers[r]) << r;
    EXPECT_EQ(list.Ln_PX[r].BorderColor, markers[r]) << r;
  }
}

TEST_F(BetJudgement, ClassLineAboveTheFirstRowOfClassOne) {
  insert({row("11", 1, 0, 10), row("12", 1, 0, 20)});
  fill();
  EXPECT_TRUE(list.L_KBN.Visible);
  // The line sits 15 above the top of the first class-1 row.
  EXPECT_EQ(list.L_KBN.Y, judgement_layout::rowTop(0) - 15);

  ASSERT_TRUE(QSqlQuery(sql).exec("UPDATE WKQ_KaimeBunseki3 SET THSISU2KBN = 0"));
  fill();
  EXPECT_FALSE(list.L_KBN.Visible) << "no row of class 1";

  // SRITU 50 and 40 land after the two class-0 rows, so the line moves above row 2, which is held
  // by 13.
  insert({row("13", 1, 0, 50), row("14", 1, 0, 40)});
  fill();
  EXPECT_TRUE(list.L_KBN.Visible);
  EXPECT_EQ(list.L_KBN.Y, judgement_layout::rowTop(2) - 15);
  EXPECT_EQ(list.L_PWakuren[2].Tag, "13");
}

TEST_F(BetJudgement, CumulativeSkipsRowsWithoutPatternData) {
  // 12.35 and 7.25 are rounded half up to 12.4 and 7.3 before they are summed.
  JudgementRow none = row("12", 0, 0, 50, 99);
  insert({row("11", 0, 0, 12.35), none, row("13", 0, 0, 7.25)});
  list.Opt_Sort = {5, 12, 7, 7};
  fill();
  // The order is class, Kesi, NOH, then SRITU descending. So 11 (12.35) comes before 13 (7.25),
  // and 12 with NOH 99 comes last; the sums run 12.4, then 12.4 + 7.3 = 19.7.
  ASSERT_EQ(tags(3), QStringList({"11", "13", "12"})) << "NOH 99 comes last";
  EXPECT_EQ(list.L_PRuiKei[0].Caption, "12.4");
  EXPECT_EQ(list.L_PRuiKei[1].Caption, "19.7");
  EXPECT_EQ(list.L_PRuiKei[2].Caption, "19.7") << "the row without pattern data adds nothing";
  // A NOH of 99 blanks every pattern column of its row.
  for (const JudgementColumn* c : {&list.L_PHSisu2, &list.L_PKRitu, &list.L_PHSisu,
                                   &list.L_PKOdds, &list.L_PSRitu, &list.L_NOH})
    EXPECT_EQ((*c)[2].Caption, "");
  EXPECT_EQ(list.L_POdds[2].Caption, "5.0") << "the pair's own columns still show";

  // A 99 in the middle keeps the total of the rows above it.
  list.Opt_Sort = {7, 7, 7, 7};
  fill();
  ASSERT_EQ(tags(3), QStringList({"12", "11", "13"}));
  // SRITU 50 now puts the NOH 99 row first, yet its cumulative shows 0.0.
  EXPECT_EQ(list.L_PRuiKei[0].Caption, "0.0");
  EXPECT_EQ(list.L_PRuiKei[1].Caption, "12.4");
}

TEST_F(BetJudgement, CumulativeRoundsTheDoubleAppearanceHalfUp) {
  // Each appearance % is rounded half up to one decimal as the double it is stored as;
  // read in single precision, 0.35 and its like fall just below the half and lose 0.1.
  struct Case {
    std::vector<double> sritu;
    QStringList cumulative;
  };
  // 0.15 rounds to 0.2, so 0.35 followed by 0.15 sums to 0.4 + 0.2 = 0.6, and 0.05 adds 0.1 to
  // 19.7.
  const std::vector<Case> cases = {
      {{0.35}, {"0.4"}},
      {{0.45}, {"0.5"}},
      {{0.65}, {"0.7"}},
      {{0.95}, {"1.0"}},
      {{1.05}, {"1.1"}},
      {{2.15}, {"2.2"}},
      {{0.34}, {"0.3"}},
      {{0.35, 0.15}, {"0.4", "0.6"}},
      {{12.35, 7.25, 0.05}, {"12.4", "19.7", "19.8"}},
  };
  const QStringList pairs = {"11", "12", "13"};
  for (const Case& c : cases) {
    // The table is emptied for each case while the same list is reused, so each fill has to
    // overwrite the captions of the earlier case.
    QSqlQuery(sql).exec(QStringLiteral("DELETE FROM WKQ_KaimeBunseki3"));
    std::vector<JudgementRow> rows;
    // Descending by SRITU keeps the rows in the order of the case.
    for (size_t i = 0; i < c.sritu.size(); ++i)
      rows.push_back(row(pairs[static_cast<int>(i)], 0, 0, c.sritu[i], 1));
    insert(rows);
    list.Opt_Sort = {7, 7, 7, 7};
    fill();
    QStringList shown;
    for (int r = 0; r < static_cast<int>(c.sritu.size()); ++r) shown << list.L_PRuiKei[r].Caption;
    EXPECT_EQ(shown, c.cumulative) << c.sritu.front();
  }
}

TEST_F(BetJudgement, ResultPairsMarkTheirRowsAlsoOnADeadHeat) {
  insert({row("11", 0, 2, 30), row("35", 0, 0, 20), row("78", 0, 1, 10)});
  // Two result pairs, as on a dead heat; the spaces around 3-5 do not stop it from matching.
  results = {QStringLiteral(" 3-5 "), QStringLiteral("7-8")};
  fill();
  // Kesi 0, 1 and 2 give the order 35, 78, 11.
  ASSERT_EQ(tags(3), QStringList({"35", "78", "11"}));
  for (int r : {0, 1}) {
    EXPECT_EQ(list.L_Tekicyu[r].Caption, "●") << r;
    // The hit's light green replaces the silver that Kesi 1 would otherwise give row 1.
    EXPECT_EQ(list.Ln_PX[r].FillColor, colour::kLightGreen) << r;
    EXPECT_EQ(list.Ln_PX[r].BorderColor, colour::kLightGreen) << r;
  }
  EXPECT_EQ(list.L_Tekicyu[2].Caption, "");
  // Row 2, with Kesi 2 and no hit, keeps its grey.
  EXPECT_EQ(list.Ln_PX[2].FillColor, colour::kGrey);

  results = {QStringLiteral("7-8"), QString()};
  fill();
  EXPECT_EQ(list.L_Tekicyu[0].Caption, "") << "a blank result pair marks nothing";
  EXPECT_EQ(list.L_Tekicyu[1].Caption, "●");
}

TEST_F(BetJudgement, MemoClicks) {
  insert({row("11", 0, 0, 30), row("34", 0, 0, 20)});
  fill();
  // Row 5 is blank with only two records, so this toggle changes nothing.
  ToggleCheckMemo(list, 5);  // a row without a pair
  // The memo holds one character per bracket pair, 36 in all.
  EXPECT_EQ(CheckMemo(), QString(36, '0'));
  EXPECT_EQ(list.L_Memo[5].Caption, "");

  ToggleCheckMemo(list, 1);
  // The toggle marks the row's pair in the memo, and the row then shows ■ with the pair in bold
  // red.
  EXPECT_TRUE(IsPairMarked(GetBracketPairIndex("34")));
  EXPECT_EQ(CheckMemo().count('1'), 1);
  EXPECT_EQ(list.L_Memo[1].Caption, "■");
  EXPECT_TRUE(list.L_PWakuren[1].Bold);
  EXPECT_EQ(list.L_PWakuren[1].ForeColor, colour::kRed);

  fill();  // a refill keeps the mark on its pair
  EXPECT_EQ(list.L_Memo[1].Caption, "■");
  EXPECT_EQ(list.L_Memo[0].Caption, "□");

  ToggleCheckMemo(list, 1);
  EXPECT_EQ(CheckMemo(), QString(36, '0'));
  EXPECT_EQ(list.L_Memo[1].Caption, "□");
  EXPECT_FALSE(list.L_PWakuren[1].Bold);
  EXPECT_EQ(list.L_PWakuren[1].ForeColor, colour::kBlack);
}

TEST_F(BetJudgement, FewerRecordsBlankTheRestAndMoreThan36FillOnly36) {
  // Pairs a-b with a ≤ b over brackets 1 to 8 make 36 class-0 records; the two class-1 records
  // come after them and find no row.
  std::vector<JudgementRow> many;
  for (int a = 1; a <= 8; ++a)
    for (int b = a; b <= 8; ++b) many.push_back(row(QString("%1%2").arg(a).arg(b), 0, 0, 1));
  many.push_back(row("12", 1, 0, 1));  // more records than the list has rows, after the rest
  many.push_back(row("13", 1, 0, 1));
  insert(many);
  fill();
  EXPECT_EQ(list.L_PNO[35].Caption, "36");
  // Equal SRITU leaves the pair to order the rows, so 88 fills the last one.
  EXPECT_EQ(list.L_PWakuren[35].Tag, "88");

  ASSERT_TRUE(QSqlQuery(sql).exec("DELETE FROM WKQ_KaimeBunseki3 WHERE WakuRen NOT IN ('11', '12') OR THSISU2KBN = 1"));
  // Marks pair 45, which no row shows any more; the count below stays 1 only if the toggle on a
  // blank row adds nothing.
  CheckMemo()[GetBracketPairIndex("45") - 1] = '1';
  fill();
  EXPECT_EQ(tags(3), QStringList({"11", "12", ""}));
  for (int r = 2; r < kJudgementRows; ++r) {
    EXPECT_EQ(list.L_PNO[r].Caption, "") << r;
    EXPECT_EQ(list.L_PRuiKei[r].Caption, "") << r;
    EXPECT_EQ(list.L_Memo[r].Caption, "") << r;
    // With some records, the rows past the last one are blanked to white.
    EXPECT_EQ(list.Ln_PX[r].FillColor, colour::kWhite) << r;
    EXPECT_EQ(list.L_PKairi[r].BackColor, colour::kWhite) << r;
  }
  ToggleCheckMemo(list, 20);
  EXPECT_EQ(CheckMemo().count('1'), 1) << "a blanked row marks nothing";
}

TEST_F(BetJudgement, NoRecordGreysEveryRowAndKeepsTheMemoCells) {
  insert({row("11", 1, 0, 30), row("34", 0, 0, 20)});
  fill();
  ASSERT_TRUE(QSqlQuery(sql).exec("DELETE FROM WKQ_KaimeBunseki3"));
  fill();
  EXPECT_FALSE(list.L_KBN.Visible);
  for (int r = 0; r < kJudgementRows; ++r) {
    EXPECT_EQ(list.L_PWakuren[r].Caption, "") << r;
    EXPECT_EQ(list.L_PWakuren[r].Tag, "") << r;
    // With no record at all, every marker turns grey rather than white.
    EXPECT_EQ(list.Ln_PX[r].FillColor, colour::kGrey) << r;
  }
  // Row 0's memo cell keeps the □ from the previous fill, while row 2 had none.
  EXPECT_EQ(list.L_Memo[0].Caption, "□");
  EXPECT_EQ(list.L_Memo[2].Caption, "");
}

TEST_F(BetJudgement, AStatementThatCannotBeOpenedBlanksTheListAndRaises) {
  insert({row("11", 1, 0, 30), row("34", 0, 0, 20)});
  fill();
  ASSERT_TRUE(QSqlQuery(sql).exec("DROP TABLE WKQ_KaimeBunseki3"));
  EXPECT_THROW(fill(), AnalysisDatabaseError);
  // A statement that fails to open first blanks the list, with white markers and empty memo cells,
  // and then throws AnalysisDatabaseError.
  EXPECT_FALSE(list.L_KBN.Visible);
  for (int r = 0; r < kJudgementRows; ++r) {
    EXPECT_EQ(list.L_PWakuren[r].Tag, "") << r;
    EXPECT_EQ(list.L_Memo[r].Caption, "") << r;
    EXPECT_EQ(list.Ln_PX[r].FillColor, colour::kWhite) << r;
  }
}

TEST_F(BetJudgement, GuideMarksBeforeAndAfterAFilledDesignation) {
  insert({row("12", 0, 0, 40), row("13", 0, 0, 30), row("14", 0, 0, 20), row("23", 0, 0, 10)});
  auto cell = [this](const char* pair) -> PlannerCombo& {
    // Cells are indexed by the 1-based bracket-pair index less one.
    return cells[static_cast<size_t>(GetBracketPairIndex(QString::fromLatin1(pair)) - 1)];
  };
  auto designate = [&](const char* pair, quint8 d1, quint8 d2, float odds) {
    cell(pair).Designation1 = d1;
    cell(pair).Designation2 = d2;
    cell(pair).Odds = odds;
  };
  // Brackets 1, 2, 3 "○", bracket 4 none; 2-3 has no odds.
  designate("12", 2, 2, 4.0f);
  designate("13", 2, 2, 6.0f);
  designate("14", 2, 0, 8.0f);
  designate("23", 2, 2, 0.0f);
  fill();
  ASSERT_EQ(tags(4), QStringList({"12", "13", "14", "23"}));
  EXPECT_EQ(list.L_GuideSitei[0].Caption, "●") << "no bracket with ●: both designated suffice";
  EXPECT_EQ(list.L_GuideSitei[1].Caption, "●");
  // Bracket 4 has no designation, so 1-4 gets no guide mark.
  EXPECT_EQ(list.L_GuideSitei[2].Caption, "");
  EXPECT_EQ(list.L_GuideSitei[3].Caption, "") << "no odds";

  // Bracket 3 becomes "●": only pairs with a "●" bracket keep the mark (on Activate too).
  designate("13", 2, 1, 6.0f);
  designate("23", 2, 1, 0.0f);
  // ApplyJudgementLooks redraws the guide from the cells without refilling the list, and the fill
  // below gives the same marks.
  ApplyJudgementLooks(list, cells);
  EXPECT_EQ(list.L_GuideSitei[0].Caption, "");
  EXPECT_EQ(list.L_GuideSitei[1].Caption, "●");
  EXPECT_EQ(list.L_GuideSitei[3].Caption, "");
  fill();
  EXPECT_EQ(list.L_GuideSitei[0].Caption, "");
  EXPECT_EQ(list.L_GuideSitei[1].Caption, "●");
}

TEST(CheckMemoState, MissingCharactersReadUnmarkedAndAToggleFillsAnEmptyMemo) {
  // An empty memo stands for the time before the first race.
  CheckMemo().clear();  // before the first race
  EXPECT_FALSE(IsPairMarked(1));
  // Toggling pair 36 pads the empty memo with zeros up to that pair.
  EXPECT_TRUE(TogglePairMark(36));
  EXPECT_EQ(CheckMemo(), QString(35, '0') + '1');
  // Pairs 0 and 37 are out of range: the toggle returns false and leaves the memo as it is.
  EXPECT_FALSE(TogglePairMark(0));
  EXPECT_FALSE(TogglePairMark(37));
  EXPECT_EQ(CheckMemo().count('1'), 1);
  CheckMemo() = QStringLiteral("0001");
  EXPECT_TRUE(IsPairMarked(4));
  // A memo too short to reach a pair reads as unmarked for it; toggling pads the memo to 36 and
  // keeps the earlier mark.
  EXPECT_FALSE(IsPairMarked(30));
  EXPECT_TRUE(TogglePairMark(30));
  EXPECT_EQ(CheckMemo().size(), 36);
  EXPECT_TRUE(IsPairMarked(4));
  ResetCheckMemo();
  EXPECT_EQ(CheckMemo(), QString(36, '0'));
}

TEST(BetJudgementServices, ResetSelectsTheDefaultsAndTheRefillWaitsForTheDriver) {
  // betJudgementList() returns the shared list that the services below act on.
  BetJudgementList& list = betJudgementList();
  list.Opt_Sort = {1, 2, 3, 4};
  CheckMemo() = QString(36, '1');
  // Resetting restores the default buttons 5, 7, 7, 7 and clears every memo mark.
  ResetBetJudgementList();
  EXPECT_EQ(list.Opt_Sort, (std::array<int, kSortGroups>{5, 7, 7, 7}));
  EXPECT_EQ(CheckMemo(), QString(36, '0'));

  list.L_PWakuren[0].Tag = QStringLiteral("12");
  runState().noRefreshFlag = true;
  FillBetJudgementList();
  EXPECT_EQ(list.L_PWakuren[0].Tag, "12") << "nothing while the driver sets up";
  // Cleared again so that the shared run state does not carry over into other tests.
  runState().noRefreshFlag = false;

  SetupBetJudgementWindow();
  EXPECT_EQ(list.Caption, "枠連買目判定データベース");
}

}  // namespace
}  // namespace bv
