// The main window's pattern labels show the texts the analyses keep.
#include <gtest/gtest.h>

#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/gui/bracket_analysis_window.h"
#include "analysis/snapshots/result_pairs.h"
#include "analysis/snapshots/snapshot_services.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_procedures.h"

namespace bv {
namespace {

TEST(PatternLabelsWindow, MainWindowFollowsThePatternTexts) {
  patternLabels().reset();
  RP1010 window;
  EXPECT_EQ(window.L_PTN(0)->text(), QStringLiteral("99HiHi"));
  EXPECT_EQ(window.L_PTN(5)->text(), QStringLiteral("ADJ-PTN : 99HiHi"));
  patternLabels().setCaption(5, QString());
  patternLabels().setVisible(5, false);
  EXPECT_TRUE(window.L_PTN(5)->isHidden());
  patternLabels().setCaption(5, QStringLiteral("出走パターン 12MeLo"));
  patternLabels().setVisible(5, true);
  EncodePatternLabels();
  EXPECT_FALSE(window.L_PTN(5)->isHidden());
  EXPECT_EQ(window.L_PTN(5)->text(), QStringLiteral("出走パターン 12BD"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(window.L_PTN(i)->text(), QStringLiteral("99AA")) << i;
  patternLabels().reset();
}

// RP1100 stays hidden: it takes the model's caption at each set-up, hides when closed,
// and reads the main window's result pairs for the hit cells.
TEST(BracketAnalysisWindow, HiddenWindowOfTheModel) {
  forms::reset();
  RP1010& main = MainWindow();
  auto* window = forms::loadAs<RP1100>(QStringLiteral("RP1100"));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->windowTitle(), bracketAnalysis().Caption);
  bracketAnalysis().Caption = QStringLiteral("枠分析");
  bracketAnalysis().notifySetUp();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("枠分析"));
  EXPECT_FALSE(window->isVisible());
  window->close();
  EXPECT_EQ(forms::loaded(QStringLiteral("RP1100")), window);
  main.L_Waku(0)->setText(QStringLiteral("3-5"));
  EXPECT_EQ(CurrentResultPairs()[0], QStringLiteral("3-5"));
  EXPECT_TRUE(IsResultHit(5, CurrentResultPairs()));
  EXPECT_FALSE(IsResultHit(4, CurrentResultPairs()));
  forms::reset();
  setResultPairSource(nullptr);
}

}  // namespace
}  // namespace bv
