// The automatic run of one race in a child process writes the race's course lines exactly
// as the planners' core publishes the race's courses.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "analysis/design_constants.h"
#include "analysis/snapshots/odds_snapshot_loader.h"
#include "planners/planner_fixture.h"
#include "racedata/race_lines.h"
#include "racedata/schedule_table.h"
#include "racedata/selected_race.h"
#include "shell/course_lines.h"

using namespace bv;
using namespace bv::test;

namespace {
const QString kProgram = QStringLiteral(BV_BINARY_DIR "/brevant2");
const QString kDemoWorld = QStringLiteral(BV_BINARY_DIR "/tools/demo_world/demo_world");
}  // namespace

TEST(CourseLinesProcess, TheAutomaticRunWritesTheCoursesTheCorePublishes) {
  ASSERT_TRUE(QFile::exists(kDemoWorld));
  QTemporaryDir home;
  QTemporaryDir runtime;
  QProcess world;
  world.start(kDemoWorld, {"--store", home.filePath("LinkStore"), "--weeks", "2",
                           "--prepare-home", home.path()});
  ASSERT_TRUE(world.waitForFinished(120000));
  ASSERT_EQ(world.exitCode(), 0);
  const ScheduleTable table = ScheduleTable::fromLines(readCp932Lines(home.filePath("Race.scH")));
  const QString today = QDate::currentDate().toString("yyyyMMdd");
  const ScheduleEntry* newest = table.entryAtRow(0, table.dateRowCount(today));
  ASSERT_NE(newest, nullptr);
  const ScheduleVenue& venue = newest->venues[0];
  const RaceKeys keys = MakeRaceKeys(newest->dateKey, venue, "11");
  const QString dayFile = home.filePath(QString("Data/%1.data").arg(newest->dateKey));

  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("BREVANT_HOME", home.path());
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  env.remove("DISPLAY");
  child.setProcessEnvironment(env);
  child.start(kProgram, {"/A,test,0,0,11,"});
  ASSERT_TRUE(child.waitForFinished(120000));
  ASSERT_EQ(child.exitCode(), 0);

  const QStringList lines = readCp932Lines(dayFile);
  QString kt, ko;
  for (const QString& l : lines) {
    if (l.startsWith(keys.courseKey + ",")) kt = l;
    if (l.startsWith("KO," + keys.courseKey.mid(3) + ",")) ko = l;
  }
  if (kt.isEmpty()) GTEST_SKIP() << "the race has no odds to analyse in this demo world";

  // The same race in this process: its odds lines, snapshot 0 and its race fields.
  SelectedRace race;
  CollectRaceLines(lines, keys, race, {});
  AnalysedRace analysed;
  OddsSnapshotArray odds;
  QuinellaOddsSnapshotArray quinella;
  ASSERT_EQ(LoadOddsSnapshots(race.OddsLines, race.QuinellaOddsLines,
                              QString::fromLatin1(design::kOddsCutOff), analysed, odds, quinella),
            kSnapshotsLoaded);
  TempHome plannerHome;
  PlannerRace inputs;
  inputs.Odds.Win = odds[0].WinOdds;
  inputs.Odds.Bracket = odds[0].BracketQuinellaOdds;
  inputs.Odds.Quinella = quinella[0].QuinellaOdds;
  inputs.Starters = analysed.StarterCount;
  inputs.PostTime = race.SelectedRaceFields[28];
  inputs.Registered = race.SelectedRaceFields[30];
  ResetSharedPlannerState();
  PlannerModel bracket(BracketPlannerConfig(), &inputs.Sources);
  PlannerModel quinellaPlanner(QuinellaPlannerConfig(), &inputs.Sources);
  PlannerModel win(WinPlannerConfig(), &inputs.Sources);
  std::vector<PlannerModel*> run = {&win};
  if (analysed.StarterCount > 7) run = {&bracket, &quinellaPlanner, &win};
  for (PlannerModel* m : run) m->Setup();
  for (PlannerModel* m : run) m->PublishCourses();

  EXPECT_EQ(kt, BuildCourseLine("KT", venue.venueCode, "11", CourseResultTable()));
  EXPECT_EQ(ko, BuildCourseLine("KO", venue.venueCode, "11", CourseResultTable()));
  EXPECT_NE(kt.count(QRegularExpression("\\d\\d-\\d\\d")), 0);  // the quinella courses chose bets
}
