// RP1600 on the run's analysis database with fixture rows: the form registry loads it for
// the menu, a sort button refills the rows, a click on a memo cell marks the pair, an
// activation shows marks set in RP1200 and designations changed while it was hidden, and
// every text shows whole, the widest its columns can be given among them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QToolTip>

#include "analysis/judgement/bet_judgement_list.h"
#include "analysis/judgement/check_memo.h"
#include "analysis/judgement/gui/bet_judgement_window.h"
#include "analysis/judgement/judgement_services.h"
#include "analysis/patterns/bracket_database.h"
#include "analysis/snapshots/pattern_values.h"
#include "judgement/judgement_rows.h"
#include "planners/planner_inputs.h"
#include "planners/planner_services.h"
#include "racedata/pair_indices.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/whole_text.h"
#include "shell/gui/shell_forms.h"
#include "run/main_database.h"
#include "support/painted_texts.h"
#include "support/window_font.h"

namespace bv {
namespace {

using test::Pair;

class JudgementWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    QSqlDatabase sql = test::OpenJudgementDatabase(QLatin1String(kMainDatabaseConnection));
    test::JudgementRow a = Pair("12"), b = Pair("34"), c = Pair("56");
    a.SRITU = 30.0;
    a.NOH = 3;
    b.SRITU = 20.0;
    b.NOH = 1;
    c.SRITU = 10.0;
    c.NOH = 2;
    test::InsertJudgementRows(sql, {a, b, c});
    savedCells = BracketPlanner().Table[1];
    ResetBetJudgementList();
    FillBetJudgementList();
  }
  void TearDown() override {
    BracketPlanner().Table[1] = savedCells;
    CloseMainDatabase();
    ResetCheckMemo();
    BlankBetJudgementRows(betJudgementList());
  }
  static void click(QWidget& w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
  }
  static void activate(QWidget& w) {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &e);
  }
  BracketPairCells savedCells;
};

TEST_F(JudgementWindow, RegisteredForTheMenuAndHiddenWhenClosed) {
  RegisterShellForms();
  auto* window = forms::loadAs<RP1600>(QStringLiteral("RP1600"));
  ASSERT_NE(window, nullptr);
  SetupBetJudgementWindow();
  EXPECT_EQ(window->windowTitle(), "枠連買目判定データベース");
  window->show();
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(forms::loaded(QStringLiteral("RP1600")), window) << "closing keeps it loaded";
  // The planners read the memo of the list.
  CheckMemo()[GetBracketPairIndex("34") - 1] = '1';
  EXPECT_EQ(ReadCheckMemo(plannerSources()), CheckMemo());
  forms::unload(QStringLiteral("RP1600"));
}

TEST_F(JudgementWindow, SortButtonsAndMemoClicks) {
  RP1600 window;
  window.show();
  BetJudgementList& list = betJudgementList();
  ASSERT_EQ(list.L_PWakuren[0].Tag, "12");
  EXPECT_TRUE(window.Opt_Sort1(5)->isChecked());
  EXPECT_TRUE(window.Opt_Sort4(7)->isChecked());
  EXPECT_TRUE(window.Opt_Sort1(5)->text().isEmpty());

  window.Opt_Sort1(12)->click();
  EXPECT_EQ(list.Opt_Sort[0], 12);
  EXPECT_EQ(list.L_PWakuren[0].Tag, "34");
  EXPECT_EQ(list.L_PWakuren[1].Tag, "56");
  EXPECT_TRUE(window.Opt_Sort2(7)->isChecked()) << "the other groups keep their buttons";

  click(window, window.memoCell(2).center());
  EXPECT_TRUE(IsPairMarked(GetBracketPairIndex("12")));
  EXPECT_EQ(list.L_Memo[2].Caption, "■");
  click(window, window.memoCell(10).center());  // an empty row
  EXPECT_EQ(CheckMemo().count('1'), 1);

  ResetBetJudgementList();  // the next race's reset selects the defaults again
  EXPECT_TRUE(window.Opt_Sort1(5)->isChecked());
  EXPECT_EQ(list.L_PWakuren[0].Tag, "34") << "the reset alone does not refill";
}

TEST_F(JudgementWindow, ActivationShowsMarksFromTheDatabaseWindowAndNewDesignations) {
  RP1600 window;
  window.show();
  BetJudgementList& list = betJudgementList();
  ASSERT_EQ(list.L_PWakuren[1].Tag, "34");
  EXPECT_EQ(list.L_Memo[1].Caption, "□");

  // The user marks 3-4 in RP1200 while the list is in the background.
  BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  const QString savedTag = db.L_PWakuren[7].Tag;
  db.L_PWakuren[7].Tag = QStringLiteral("34");
  ToggleDatabaseRowMemo(db, 7);
  db.L_PWakuren[7].Tag = savedTag;
  // ... and designates brackets 5 and 6 in the comprehensive window.
  PlannerCombo& cell = BracketPlanner().Table[1][GetBracketPairIndex("56") - 1];
  cell.Odds = 9.0f;
  cell.Designation1 = 1;
  cell.Designation2 = 2;
  EXPECT_EQ(list.L_Memo[1].Caption, "□");
  EXPECT_EQ(list.L_GuideSitei[2].Caption, "");

  activate(window);
  EXPECT_EQ(list.L_Memo[1].Caption, "■");
  EXPECT_TRUE(list.L_PWakuren[1].Bold);
  EXPECT_EQ(list.L_GuideSitei[2].Caption, "●");
  EXPECT_EQ(list.L_Memo[5].Caption, "") << "rows without a pair are left alone";
}

// The pattern values of a pair at the bounds of their inputs: odds of 30000.0 (the Thru's
// start value), in one table standard odds of 1.0 at an appearance of 0.1 % (the least band
// coefficient, 0.5), in the other standard odds of 10000000.0 at 100 %, and the given index
// and payback in both.
PatternValues ValuesAtTheBounds(bool pLeast, double index) {
  const double least[] = {0.1, 1.0}, most[] = {100.0, 10000000.0};
  const double* p = pLeast ? least : most;
  const double* b = pLeast ? most : least;
  const QHash<QString, QVariant> row = {
      {QStringLiteral("Odds"), 30000.0},        {QStringLiteral("P-Dbase.SRITU"), p[0]},
      {QStringLiteral("p-Dbase.KODDS"), p[1]},  {QStringLiteral("B-Dbase.SRITU"), b[0]},
      {QStringLiteral("b-Dbase.KODDS"), b[1]},  {QStringLiteral("P-Dbase.HSISU"), index},
      {QStringLiteral("B-Dbase.HSISU"), index}, {QStringLiteral("P-Dbase.KRITU"), index},
      {QStringLiteral("B-Dbase.KRITU"), index}};
  return ComputePatternValues(0, [&row](const QString& field) { return row.value(field); });
}

// The record of the k-th pair (0 to 35) with the widest ranks and marks and the given values.
BetJudgementRecord WidestRecord(int k, const PatternValues& v) {
  BetJudgementRecord r;
  for (int a = 1, i = 0; a <= 8; ++a)
    for (int b = a; b <= 8; ++b, ++i)
      if (i == k) r.WakuRen = QStringLiteral("%1%2").arg(a).arg(b);
  r.Wakuninki = 36;
  r.WakuRenNinkiDSP = QStringLiteral("88");
  r.Jun1 = r.Jun2 = 9;
  r.Odds = 30000.0;
  r.Mark1 = r.Mark2 = QStringLiteral("●");
  r.Kesi = 2;
  r.GRPH = 9;
  r.NOH = 36;
  r.pkairi = v.pkairi;
  r.BKairi = v.BKairi;
  r.KOdds = v.KOdds;
  r.SRITU = v.SRITU;
  r.THSISU = v.THSISU;
  r.TKRITU = v.TKRITU;
  r.THSISU2 = v.THSISU2;
  r.THSISU2KBN = 0;
  return r;
}

// Every caption the fill can write at the bounds of its inputs shows whole and legible, the
// window's columns widened for them within the screen: divergences of 5999900.0 and
// 12060.7, odds of 30000.0, standard odds of 10000000.0, index and payback of 1000000000.0,
// index II in its exponent form, a cumulative of 3600.0; the headings too.
TEST_F(JudgementWindow, EveryTextShowsWholeAtTheWidestItsColumnsCanHold) {
  BetJudgementRecords records;
  records.push_back(WidestRecord(0, ValuesAtTheBounds(true, 1000000000.0)));
  records.push_back(WidestRecord(1, ValuesAtTheBounds(false, 987654321.0)));
  for (int pair = 2; pair < kJudgementRows; ++pair) {
    PatternValues v = ValuesAtTheBounds(pair % 2 == 0, 99999.9);
    v.pkairi = 12060.7;
    records.push_back(WidestRecord(pair, v));
  }
  BetJudgementList& list = betJudgementList();
  FillBetJudgementRows(list, records, {}, BracketPlanner().Table[1]);
  RP1600 window;
  window.show();
  EXPECT_EQ(list.L_PKairi[0].Caption, "5999900.0");
  EXPECT_EQ(list.L_PSKairi[1].Caption, "5999900.0");
  EXPECT_EQ(list.L_PKairi[2].Caption, "12060.7");
  EXPECT_EQ(list.L_POdds[0].Caption, "30000.0");
  EXPECT_EQ(list.L_PKOdds[0].Caption, "10000000.0");
  EXPECT_EQ(list.L_PHSisu[0].Caption, "1000000000.0");
  EXPECT_EQ(list.L_PKRitu[0].Caption, "1000000000.0");
  EXPECT_EQ(list.L_PHSisu2[1].Caption, "3.703704e+09");
  EXPECT_EQ(list.L_PRuiKei[35].Caption, "3600.0");

  const QStringList faults = test::NotShownWhole(window.paintedTexts());
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  EXPECT_LE(window.width(), kWidestWindowPixels);
  // A caption that fits its column keeps the window's font.
  ASSERT_EQ(list.L_PSKairi[0].Caption, "-99.7");
  const QList<TextPlace> texts = window.paintedTexts();
  const TextPlace* fits = test::PlaceOf(texts, list.L_PSKairi[0].Caption);
  ASSERT_NE(fits, nullptr);
  EXPECT_EQ(fits->shown().font, window.font());
  if (qEnvironmentVariableIsSet("BV_SHOT_DIR"))
    window.grab().save(qEnvironmentVariable("BV_SHOT_DIR") + QStringLiteral("/RP1600_widest.png"));
}

// A caption wider than any column can be shows "#" marks, never a part of its number, and is
// whole in the tooltip over it; over a caption shown whole there is no tooltip.
TEST_F(JudgementWindow, ACaptionTooWideForItsColumnShowsMarksAndIsWholeInItsTooltip) {
  BetJudgementList& list = betJudgementList();
  const QString tooWide = QStringLiteral("123456789012345678901234.0");
  list.L_PKairi[0].Caption = tooWide;
  list.L_PKairi[1].Caption = QStringLiteral("12060.7");
  RP1600 window;
  window.show();
  const QList<TextPlace> texts = window.paintedTexts();
  const TextPlace* wide = test::PlaceOf(texts, tooWide);
  const TextPlace* fits = test::PlaceOf(texts, QStringLiteral("12060.7"));
  ASSERT_NE(wide, nullptr);
  ASSERT_NE(fits, nullptr);
  const ShownText shown = wide->shown();
  EXPECT_FALSE(shown.whole);
  EXPECT_EQ(shown.text, QString(shown.text.size(), QLatin1Char('#'))) << shown.text.toStdString();
  EXPECT_TRUE(fits->shown().whole);

  EXPECT_EQ(test::TipAt(window, fits->room.center()), QString());
  EXPECT_EQ(test::TipAt(window, wide->room.center()), tooWide);
  QToolTip::hideText();
}

// The columns widened for their widest captions keep every button, memo cell and heading
// over its column: a sort key's button stands in the middle of its column's heading (the
// guide rank's two over its halves), a memo cell under the memo heading.
TEST_F(JudgementWindow, WidenedColumnsKeepTheirButtonsMemoCellsAndHeadingsTogether) {
  RP1600 window;
  window.show();
  const QList<TextPlace> texts = window.paintedTexts();
  auto columnOf = [&](const QString& heading) {
    const TextPlace* t = test::PlaceOf(texts, heading);
    return t ? t->room.adjusted(-2, 0, 3, 0) : QRect();
  };
  struct Case {
    int key;
    const char* heading;
    double at;  // where the button stands across the column
  };
  const Case cases[] = {{6, "ｵｯｽﾞ", 0.5}, {8, "ｶｲﾘ%", 0.5}, {9, "参考\nｶｲﾘ%", 0.5},
                        {10, "指数\nII", 0.5}, {1, "ガイド\n順位", 0.25}, {2, "ガイド\n順位", 0.75},
                        {12, "NOH", 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    const QRect column = columnOf(QString::fromUtf8(c.heading));
    ASSERT_FALSE(column.isNull());
    for (int g = 1; g <= kSortGroups; ++g) {
      QRadioButton* button = window.sortGroup(g)(c.key);
      const int centre = button->mapTo(&window, button->rect().center()).x();
      EXPECT_NEAR(centre, column.left() + c.at * column.width(), 2.0) << g;
    }
  }
  const QRect memo = columnOf(QStringLiteral("ﾒﾓ"));
  EXPECT_EQ(window.memoCell(0).left(), memo.left());
  EXPECT_EQ(window.memoCell(0).width(), memo.width());
  EXPECT_LE(window.memoCell(0).right() + 1, window.width());
}

TEST_F(JudgementWindow, GrowsWithItsFont) {
  RP1600 window;
  const int row = window.memoCell(0).height();
  test::ExpectGrowsWithItsFont(window);
  EXPECT_GT(window.memoCell(0).height(), row) << "the memo cells follow the rows";
}

}  // namespace
}  // namespace bv
