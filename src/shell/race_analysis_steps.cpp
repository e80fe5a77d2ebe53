/*
 * Default steps: each virtual method forwards to one or more analysis, view, planner or betting
 * services, and the grouped methods fix the order of those calls. analysisSteps() returns the
 * object given to setAnalysisSteps, or a static default instance when none is set. The pointer is
 * not owned, so the caller must keep a replacement alive while it is set.
 */
#include "shell/race_analysis_steps.h"

#include "analysis/judgement/judgement_services.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/snapshot_services.h"
#include "betting/betting_services.h"
#include "views/bet_list.h"
#include "planners/planner_services.h"
#include "views/view_services.h"

namespace bv {

int RaceAnalysisSteps::loadOddsSnapshots() { return LoadOddsSnapshots(); }

int RaceAnalysisSteps::starterCount() { return CurrentRace().StarterCount; }

void RaceAnalysisSteps::computeBracketShares(int snapshot) { ComputeBracketShares(snapshot); }

void RaceAnalysisSteps::analyseRacePattern(int snapshot) { AnalyseRacePattern(snapshot); }

QString RaceAnalysisSteps::snapshotTime(int snapshot) { return BracketSnapshotTime(snapshot); }

// runPatternPasses() and setUpResultWindows() are virtual calls on this object, so a replacement's
// overrides also run inside this sequence.
void RaceAnalysisSteps::setUpAnalysisWindows() {
  SetupBracketAnalysisWindow();
  EncodePatternLabels();
  SetupBracketQuinellaDatabaseWindow();
  runPatternPasses();
  setUpResultWindows();
  SetupComprehensiveAnalysis();
  ResetBetJudgementList();
  SetupBetJudgementWindow();
  SetupLoadedOddsDisplay();
}

void RaceAnalysisSteps::runPatternPasses() { RunBracketPatternPasses(); }

void RaceAnalysisSteps::setUpResultWindows() {
  SetupOddsMatrixWindow();
  SetupPopularityDifferenceWindow();
  SetupMoNoDifferenceWindow();
  SetupOddsDivergenceWindow();
}

void RaceAnalysisSteps::showSnapshot(int snapshot) {
  ShowBracketSnapshot(snapshot);
  FillBracketQuinellaDatabase(false, snapshot);
  ShowOddsMatrix(snapshot);
  ShowPopularityDifference(snapshot);
  ShowMoNoDifference(snapshot);
  ShowOddsDivergence(snapshot);
  ShowComprehensiveSnapshot(snapshot);
}

void RaceAnalysisSteps::setUpPlanners() {
  FillBetJudgementList();
  SetupBracketPlanner();
  SetupQuinellaPlanner();
  SetupWinPlanner();
  ResetLoadedTrioWindow();
}

void RaceAnalysisSteps::runCourses() {
  kekkaW();
  KekkaU();
  KekkaT();
}

// Repeats only the odds display and win planner set-ups, then calls KekkaT alone out of the three
// calls in runCourses.
void RaceAnalysisSteps::runWinOnly() {
  SetupLoadedOddsDisplay();
  SetupWinPlanner();
  KekkaT();
}

void RaceAnalysisSteps::setUpBracketPlanner() { SetupBracketPlanner(); }

void RaceAnalysisSteps::buildBetList() { BuildBetList(); }

namespace {
RaceAnalysisSteps* g_steps = nullptr;
}  // namespace

RaceAnalysisSteps& analysisSteps() {
  static RaceAnalysisSteps program;
  // A null g_steps falls back to the program's own steps, so setAnalysisSteps(nullptr) restores
  // them.
  return g_steps ? *g_steps : program;
}

void setAnalysisSteps(RaceAnalysisSteps* steps) { g_steps = steps; }

}  // namespace bv
