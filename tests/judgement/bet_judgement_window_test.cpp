// RP1600 on the run's analysis database with fixture rows: the form registry loads it for
// the menu, a sort button refills the rows, a click on a memo cell marks the pair, and an
// activation shows marks set in RP1200 and designations changed while it was hidden.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "analysis/judgement/bet_judgement_list.h"
#include "analysis/judgement/check_memo.h"
#include "analysis/judgement/gui/bet_judgement_window.h"
#include "analysis/judgement/judgement_services.h"
#include "analysis/patterns/bracket_database.h"
#include "judgement/judgement_rows.h"
#include "planners/planner_inputs.h"
#include "planners/planner_services.h"
#include "racedata/pair_indices.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/shell_forms.h"
#include "run/main_database.h"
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

TEST_F(JudgementWindow, GrowsWithItsFont) {
  RP1600 window;
  const int row = window.memoCell(0).height();
  test::ExpectGrowsWithItsFont(window);
  EXPECT_GT(window.memoCell(0).height(), row) << "the memo cells follow the rows";
}

}  // namespace
}  // namespace bv
