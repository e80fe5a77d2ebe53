// RP1700 in the running program: the menu's comprehensive-analysis buttons run the
// analysis on the result models of the run and show the window docked under the main
// window; closing hides it; a failing work-table statement is told once and shows nothing.
#include <QScreen>
#include <QSqlQuery>

#include "analysis/judgement/comprehensive_window.h"
#include "analysis/judgement/judgement_services.h"
#include "analysis/patterns/difference_window.h"
#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/odds_matrix_window.h"
#include "analysis/snapshots/snapshot_services.h"
#include "kit/gui/on_screen.h"
#include "kit/gui/window_frame.h"
#include "racedata/result_panel.h"
#include "run/bracket_colours.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/shell_window_fixture.h"

namespace bv {
namespace {

// Each test starts with the analysis database ensured, the main database open and three brackets
// present, whose order captions run "1" to "3" in every window the analysis reads. The race has 12
// registered and 12 starting. TearDown clears the brackets and the result panel so the next test
// starts from empty.
class ComprehensiveWindowTest : public test::ShellWindows {
 protected:
  void SetUp() override {
    test::ShellWindows::SetUp();
    ASSERT_TRUE(EnsureAnalysisDatabase());
    ASSERT_EQ(OpenMainDatabase(), 0);
    InitBracketColours();
    BracketPresent().fill(0);
    resultPanel().clear();
    BracketAnalysis& a = bracketAnalysis();
    for (int b = 0; b < 3; ++b) {
      BracketPresent()[b] = 1;
      const QString n = QString::number(b + 1);
      a.L_PTYMin[b].Caption = a.L_TC_EJun[b].Caption = a.L_TC_HJun[b].Caption = n;
      a.L_TC_TrituM[b].Caption = QStringLiteral("25.0");
      // Every difference window and the odds matrix get the same captions and tags, so every
      // source agrees on the order of each bracket.
      for (DifferenceWindow& d : DifferenceWindows()) d.L_C_HJun[b].Caption = d.L_C_HJun[b].Tag = n;
      oddsMatrixWindow().L_C_HJun[b].Caption = oddsMatrixWindow().L_C_HJun[b].Tag = n;
    }
    CurrentRace().RegisteredCount = 12;
    CurrentRace().StarterCount = 12;
  }
  void TearDown() override {
    BracketPresent().fill(0);
    resultPanel().clear();
    test::ShellWindows::TearDown();
  }
};

TEST_F(ComprehensiveWindowTest, MenuButtonShowsTheFilledTableDocked) {
  RP1010& main = MainWindow();
  ShowMainWindow(main);
  resultPanel().L_Waku[0] = QStringLiteral("1-3");
  // The handler with index 42 is expected to run the analysis and load RP1700 as a form.
  Image1_Click(main, 42);
  QWidget* window = forms::loaded(QStringLiteral("RP1700"));
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("枠連総合分析"));
  // Under the main window, raised as far as it must to end on the screen.
  EXPECT_EQ(window->pos(), KeptOnScreen(QRect(QPoint(0, main.frameGeometry().bottom() + 1), OuterRect(window).size()),
                                        {window->screen()->availableGeometry()}));
  const ComprehensiveWindow& w = comprehensiveWindow();
  EXPECT_EQ(w.L_C_Jun[0].Caption, QStringLiteral("1"));
  // Only three brackets are present, so the fourth row stays blank.
  EXPECT_EQ(w.L_C_Jun[3].Caption, QString());
  // With the result "1-3" set above, the row at index 2 is coloured light green while the row at
  // index 1 stays white.
  EXPECT_EQ(w.L_TekicyuColor[2].BackColor, colour::kLightGreen);
  EXPECT_EQ(w.L_TekicyuColor[1].BackColor, colour::kWhite);
  QSqlQuery q(mainDatabase());
  // The work table holds one row per present bracket, here 1, 2 and 3.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT Waku FROM WK_KaimeBunseki3 ORDER BY Waku")));
  QStringList rows;
  while (q.next()) rows << q.value(0).toString();
  EXPECT_EQ(rows, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
  EXPECT_TRUE(messages.texts().isEmpty());

  window->close();
  EXPECT_FALSE(window->isVisible());
  // Closing only hides the window: the same form stays loaded.
  EXPECT_EQ(forms::loaded(QStringLiteral("RP1700")), window);

  // The snapshot choice rewrites the popularity column only.
  BracketSnapshots()[2].Brackets[0].Popularity = 4;
  // Snapshot 2 relabels the header and takes its popularity, 4, from the snapshot's first bracket,
  // while the order column keeps its value.
  ShowComprehensiveSnapshot(2);
  EXPECT_EQ(w.Label2_97.Caption, QStringLiteral("2nd"));
  EXPECT_EQ(w.L_PTY1[0].Caption, QStringLiteral("4"));
  EXPECT_EQ(w.L_C_Jun[0].Caption, QStringLiteral("1"));
}

TEST_F(ComprehensiveWindowTest, FailingWorkTableIsToldAndShowsNothing) {
  RP1010& main = MainWindow();
  ShowMainWindow(main);
  QSqlQuery q(mainDatabase());
  // Dropping the temporary work table makes the analysis statement against it fail.
  ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE temp.WK_KaimeBunseki3")));
  Image1_Click(main, 36);
  const QWidget* window = forms::loaded(QStringLiteral("RP1700"));
  // The form may never have been loaded, or may be loaded but hidden; either way, nothing shows.
  EXPECT_TRUE(!window || !window->isVisible());
  // Exactly one message is shown for the failure.
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("分析データベースの処理に失敗しました。")});
  // The menu is usable again.
  EXPECT_TRUE(main.List1->isEnabled() || main.List1->count() == 0);
}

}  // namespace
}  // namespace bv
