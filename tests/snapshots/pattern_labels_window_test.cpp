// The main window's pattern labels show the texts the analyses keep.
#include <gtest/gtest.h>

#include "analysis/snapshots/snapshot_services.h"
#include "shell/gui/main_window.h"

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

}  // namespace
}  // namespace bv
