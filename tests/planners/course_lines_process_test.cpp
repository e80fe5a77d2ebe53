// The automatic run of one race in a child process writes the race's course lines exactly
// as the analysis and the planners' core, run in this process, publish the race's courses.
#include <gtest/gtest.h>
#include <algorithm>

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "analysis/judgement/candidate_selection.h"
#include "analysis/patterns/bracket_database.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/snapshot_services.h"
#include "planners/planner_fixture.h"
#include "racedata/race_lines.h"
#include "racedata/schedule_table.h"
#include "racedata/selected_race.h"
#include "support/demo_world_span.h"
#include "shell/course_lines.h"
#include "run/main_database.h"
#include "shell/race_analysis_steps.h"
#include "views/odds_display_tables.h"
#include "views/race_card.h"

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
                           "--to", worldLastDate(), "--prepare-home", home.path()});
  ASSERT_TRUE(world.waitForFinished(120000));
  ASSERT_EQ(world.exitCode(), 0);
  const ScheduleTable table = ScheduleTable::fromLines(readCp932Lines(home.filePath("Race.scH")));
  const QString today = clock::todayKey();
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
  ASSERT_FALSE(kt.isEmpty()) << "the run wrote no course line of the race";

  // The same race analysed in this process on a copy of the program folder's analysis
  // database: its snapshots, the pass, the database window and the judgement, then the
  // planners' core on what the analysis left (snapshot 0, the database window's rows, the
  // candidate lists), in the driver's order.
  TempHome plannerHome;
  ASSERT_TRUE(QFile::copy(home.filePath("Data/Bv2.dat"), plannerHome.file("Data/Bv2.dat")));
  ASSERT_EQ(OpenMainDatabase(), 0);
  RaceCardTable card;
  RaceLineActions actions;
  actions.runnerLine = [&card](const QString& line) { ParseRaceCardEntry(card, line); };
  CollectRaceLines(lines, keys, selectedRace(), actions);
  RaceAnalysisSteps steps;
  ASSERT_EQ(steps.loadOddsSnapshots(), 0);
  const int starters = steps.starterCount();
  if (starters > 7) {
    BracketPresent().fill(1);
    for (int i = 0; i <= 4; ++i) steps.computeBracketShares(i);
    for (int i = 0; i <= 4; ++i) steps.analyseRacePattern(i);
    steps.setUpAnalysisWindows();
    steps.showSnapshot(4);
  }
  PlannerRace inputs;
  inputs.Odds.Win = OddsSnapshots()[0].WinOdds;
  inputs.Odds.Bracket = OddsSnapshots()[0].BracketQuinellaOdds;
  inputs.Odds.Quinella = QuinellaOddsSnapshots()[0].QuinellaOdds;
  inputs.Starters = static_cast<qint16>(starters);
  inputs.PostTime = selectedRace().SelectedRaceFields[28];
  inputs.Registered = selectedRace().SelectedRaceFields[30];
  // The race views the program's planners read: the win odds of every announcement time
  // and the race card's brackets.
  OddsDisplayTables odds;
  LoadOddsDisplayTables(odds, selectedRace().OddsLines, selectedRace().QuinellaOddsLines,
                        newest->dateKey, keys.raceKey);
  inputs.Series.OddsTimes = odds.OddsTimes;
  for (int t = 0; t < OddsDisplayTables::kTimes; ++t)
    for (int h = 0; h < OddsDisplayTables::kHorses; ++h)
      inputs.Series.WinOddsByTime[static_cast<size_t>(t)][static_cast<size_t>(h)] = odds.win(t, h);
  for (size_t h = 0; h < inputs.Card.size(); ++h)
    inputs.Card[h] = {card.rows[h].Bracket, card.rows[h].HorseNumber};
  inputs.Sources.bracketCandidateMarks = SelectBracketCandidates;
  inputs.Sources.quinellaCandidateMarks = SelectQuinellaCandidates;
  ResetSharedPlannerState();
  PlannerModel bracket(BracketPlannerConfig(), &inputs.Sources);
  PlannerModel quinellaPlanner(QuinellaPlannerConfig(), &inputs.Sources);
  PlannerModel win(WinPlannerConfig(), &inputs.Sources);
  std::vector<PlannerModel*> run = {&win};
  if (starters > 7) run = {&bracket, &quinellaPlanner, &win};
  for (PlannerModel* m : run) m->Setup();
  MirrorIndexMarks(bracketQuinellaDatabase());
  inputs.Rows = ReadBracketDatabaseRows(bracketQuinellaDatabase());
  for (PlannerModel* m : run) m->PublishCourses();
  CloseMainDatabase();

  EXPECT_EQ(kt.toStdString(),
            BuildCourseLine("KT", venue.venueCode, "11", CourseResultTable()).toStdString());
  EXPECT_EQ(ko.toStdString(),
            BuildCourseLine("KO", venue.venueCode, "11", CourseResultTable()).toStdString());
  EXPECT_NE(kt.count(QRegularExpression("\\d\\d-\\d\\d")), 0);  // the quinella courses chose bets
  const auto& courses = CourseResultTable();  // bet 0, the win courses, chose horses too
  EXPECT_TRUE(std::any_of(courses.begin(), courses.begin() + 144,
                          [](const QString& t) { return !t.isEmpty(); }));
}
