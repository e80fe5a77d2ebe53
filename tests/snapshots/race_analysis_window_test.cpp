// The snapshot stage in the running program: choosing the fixture race (fixture_race.cpp)
// in the main window runs the per-race driver, which fills the pattern labels, the capture
// times and the bracket analysis; a snapshot choice rewrites the per-snapshot panel only.
#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/reference_tables.h"
#include "analysis/snapshots/snapshot_services.h"
#include "platform/app_paths.h"
#include "shell/gui/race_analysis_driver.h"
#include "run/main_database.h"
#include "shell/shell_window_fixture.h"
#include "snapshots/fixture_race.h"

namespace bv {
namespace {

using test::Captions;

class SnapshotStage : public test::ShellWindows {
 protected:
  MemoryReferenceTables tables;
  void SetUp() override {
    test::ShellWindows::SetUp();
    test::FillFixtureTables(tables);
    setReferenceTables(&tables);
    patternLabels().reset();
    // The program runs with its analysis database open (the five-snapshot pass).
    ASSERT_TRUE(EnsureAnalysisDatabase());
    ASSERT_EQ(OpenMainDatabase(), 0);
  }
  void TearDown() override {
    CloseMainDatabase();
    setReferenceTables(nullptr);
    patternLabels().reset();
    test::ShellWindows::TearDown();
  }
};

TEST_F(SnapshotStage, ChoosingARaceFillsThePatternLabelsAndTheBracketAnalysis) {
  test::RaceHead race;
  race.date = QStringLiteral("20240526");
  race.venue = QStringLiteral("05");
  race.meeting = QStringLiteral("03");
  race.day = QStringLiteral("12");
  race.race = QStringLiteral("11");
  test::writeCp932Lines(paths::dayFilePath(race.date), test::FixtureDayLines({race}));
  RP1010& main = MainWindow();
  forms::load(QStringLiteral("RP1100"));  // as the start does
  LoadMainSchedule(main);
  main.List1->setCurrentRow(0);
  main.List2->setCurrentRow(0);
  const auto items = main.List3->findItems(QStringLiteral("11R"), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  main.List3->setCurrentItem(items.first());

  EXPECT_EQ(CurrentRace().StarterCount, 12);
  EXPECT_EQ(main.L_PTN(5)->text(), QStringLiteral("出走パターン 12AA"));
  EXPECT_FALSE(main.L_PTN(5)->isHidden());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(main.L_PTN(i)->text(), QStringLiteral("99AA")) << i;
  const char* times[] = {"(09:30)", "(09:30)", "(09:30)", "(09:35)"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(main.L_Time(k)->text(), QLatin1String(times[k])) << k;
  EXPECT_TRUE(main.Label4->text().endsWith(QStringLiteral("出走パターン 12AA")));
  test::ExpectFixtureSnapshots(BracketSnapshots(), "093000", "093500");
  const BracketAnalysis& a = bracketAnalysis();
  test::ExpectFixtureConsolidation(a, false);
  EXPECT_EQ(forms::loaded(QStringLiteral("RP1100"))->windowTitle(), QStringLiteral("枠分析"));
  EXPECT_FALSE(forms::loaded(QStringLiteral("RP1100"))->isVisible());
  EXPECT_EQ(a.L_TRitu[0].Caption, QStringLiteral("40.9"));  // the 4th capture shown last

  const QStringList totals = Captions(a.L_TC_HJun) + Captions(a.L_CA_Hantei) +
                             Captions(a.L_TRitu4) + Captions(a.L_JuniS);
  main.Opt_Kai(1)->click();
  EXPECT_EQ(a.L_TRitu[0].Caption, QStringLiteral("40.3"));
  EXPECT_EQ(a.L_Tan[0].Caption, QStringLiteral("*"));
  EXPECT_EQ(a.L_PTN.Caption, QStringLiteral("12HiHi"));
  EXPECT_EQ(Captions(a.L_TC_HJun) + Captions(a.L_CA_Hantei) + Captions(a.L_TRitu4) +
                Captions(a.L_JuniS),
            totals);
  EXPECT_EQ(main.L_PTN(5)->text(), QStringLiteral("出走パターン 12AA"));
}

}  // namespace
}  // namespace bv
