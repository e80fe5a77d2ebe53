// The fixture race (fixture_race.cpp) of a day file through the loader, the shares, the
// statistics, the pattern and the consolidation, through the stage's own entry points.
#include <gtest/gtest.h>

#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/reference_tables.h"
#include "analysis/snapshots/result_pairs.h"
#include "analysis/snapshots/snapshot_services.h"
#include "platform/app_paths.h"
#include "racedata/day_store.h"
#include "racedata/selected_race.h"
#include "run/bracket_colours.h"
#include "snapshots/fixture_race.h"
#include "support/temp_home.h"

namespace bv {
namespace {

using test::Captions;

TEST(FixtureRace, FromTheDayFileToTheConsolidation) {
  test::TempHome home;
  const test::RaceHead race{};
  // The race key joins date, venue, meeting, day and race; odds lines of this race start with
  // "O1," plus the key, quinella lines with "O2," plus the key.
  const QString key = race.date + race.venue + race.meeting + race.day + race.race;
  const QString head = QStringLiteral("O1,") + key + QLatin1Char(',');
  const QString qHead = QStringLiteral("O2,") + key + QLatin1Char(',');
  test::RaceHead other = race;
  other.race = QStringLiteral("06");
  // A line of race 06 with the same first 14 key characters comes first, so the prefix filter
  // below must skip it. The quinella captures use 321 and 123 so that each snapshot's source can
  // be told apart.
  test::writeCp932Lines(
      paths::dayFilePath(race.date),
      {QStringLiteral("O1,") + key.left(14) + QStringLiteral("06,") +
           test::FixtureAnnouncementA(other).text(),
       head + test::FixtureAnnouncementA(race).text(),
       qHead + test::UniformQuinella(QStringLiteral("093000"), 321).text(),
       head + test::FixtureAnnouncementB(race).text(),
       qHead + test::UniformQuinella(QStringLiteral("093500"), 123).text()});
  DayStore store;
  ASSERT_EQ(store.load(race.date), DayStore::LoadStatus::Loaded);
  SelectedRace& selected = selectedRace();
  selected.OddsLines.clear();
  selected.QuinellaOddsLines.clear();
  // File order is kept, so announcement A comes before B in OddsLines.
  for (const QString& line : store.lines()) {
    if (line.startsWith(head)) selected.OddsLines << line.mid(head.size());
    if (line.startsWith(qHead)) selected.QuinellaOddsLines << line.mid(qHead.size());
  }
  MemoryReferenceTables tables;
  test::FillFixtureTables(tables);
  setReferenceTables(&tables);

  ASSERT_EQ(LoadOddsSnapshots(), 0);
  EXPECT_EQ(CurrentRace().RaceNumber, 5);
  EXPECT_EQ(CurrentRace().StarterCount, 12);
  // Snapshots 0 (Thru) and 4 come from the 09:35 capture, read as 12.3. Snapshot 1 comes from the
  // 09:30 capture, read as 32.1.
  EXPECT_EQ(QuinellaOddsSnapshots()[4].QuinellaOdds[0], 12.3f);
  EXPECT_EQ(QuinellaOddsSnapshots()[1].QuinellaOdds[0], 32.1f);
  EXPECT_EQ(QuinellaOddsSnapshots()[0].QuinellaOdds[0], 12.3f);
  // Every bracket starts as present; computing the shares clears bracket 8, which has no starters
  // in play.
  BracketPresent().fill(1);
  for (int n = 0; n < 5; ++n) ComputeBracketShares(n);
  EXPECT_EQ(BracketPresent(), (BracketPresence{1, 1, 1, 1, 1, 1, 1, 0}));
  for (int n = 0; n < 5; ++n) AnalyseRacePattern(n);
  test::ExpectFixtureSnapshots(BracketSnapshots(), "093000", "093500");
  // The adjusted pattern code stays empty until the consolidation fills it.
  EXPECT_TRUE(BracketSnapshots()[0].AdjPatternCode.isEmpty());

  InitBracketColours();
  // The result source is set only for the set-up and removed right after, so it does not outlive
  // this test.
  setResultPairSource([] { return ResultPairCaptions{QStringLiteral("2-7"), QString()}; });
  patternLabels().reset();
  SetupBracketAnalysisWindow();
  setResultPairSource(nullptr);
  setReferenceTables(nullptr);
  const BracketAnalysis& a = bracketAnalysis();
  test::ExpectFixtureConsolidation(a, true);
  EXPECT_EQ(BracketSnapshots()[0].AdjPatternCode, QStringLiteral("12HiHi"));
  EXPECT_EQ(patternLabels().caption(5), QStringLiteral("出走パターン 12HiHi"));
  // Encoding rewrites the caption's pattern from 12HiHi to 12AA.
  EncodePatternLabels();
  EXPECT_EQ(patternLabels().caption(5), QStringLiteral("出走パターン 12AA"));

  // Choosing a snapshot rewrites the per-snapshot panel only.
  ShowBracketSnapshot(4);
  EXPECT_EQ(a.L_TRitu[0].Caption, QStringLiteral("40.9"));
  EXPECT_EQ(a.L_Tan[0].Caption, QString());
  // The consolidated panels are read while snapshot 4 is shown and compared after snapshot 1 is
  // shown, to prove they do not change.
  const QStringList totals =
      Captions(a.L_TC_HJun) + Captions(a.L_CA_Asu3) + Captions(a.L_TRitu1) + Captions(a.L_PTYMin);
  ShowBracketSnapshot(1);
  EXPECT_EQ(a.L_TRitu[0].Caption, QStringLiteral("40.3"));
  EXPECT_EQ(a.L_Tan[0].Caption, QStringLiteral("*"));
  EXPECT_EQ(a.L_HRitu[0].Caption, QStringLiteral("162.2"));
  EXPECT_TRUE(a.L_PTY[7].Caption.isEmpty());
  EXPECT_EQ(a.L_SD.Caption, QStringLiteral("3.8"));
  EXPECT_EQ(Captions(a.L_TC_HJun) + Captions(a.L_CA_Asu3) + Captions(a.L_TRitu1) +
                Captions(a.L_PTYMin),
            totals);
  // The pattern labels are shared, so they are reset for the next test.
  patternLabels().reset();
}

}  // namespace
}  // namespace bv
