#pragma once
// The analyses that the per-race driver runs, one call per step, in the driver's order.
// The program runs the analyses of the other subsystems (SeamAnalysisSteps); a test may
// put steps of its own in their place to drive every branch of the driver.
#include <QString>

namespace bv {

class RaceAnalysisSteps {
 public:
  virtual ~RaceAnalysisSteps() = default;
  // The five odds snapshots of the selected race; 0 when built.
  virtual int loadOddsSnapshots();
  // The starter count of the race the snapshots were built for.
  virtual int starterCount();
  virtual void computeBracketShares(int snapshot);
  virtual void analyseRacePattern(int snapshot);
  // The capture time of a snapshot, a text beginning hhmm.
  virtual QString snapshotTime(int snapshot);
  // Bracket analysis set-up, pattern labels, database window, pattern passes, odds matrix
  // and the three difference windows, comprehensive analysis, bet judgement, odds display.
  virtual void setUpAnalysisWindows();
  // Within it: the five-snapshot pass over the work tables with the odds-matrix and
  // pattern-difference analyses of each snapshot.
  virtual void runPatternPasses();
  // Within it: the odds-matrix window and the three difference windows with their
  // consolidated rankings.
  virtual void setUpResultWindows();
  // Every analysis window shows one snapshot.
  virtual void showSnapshot(int snapshot);
  // Bet-judgement list fill, the three planners' set-ups, the trio window reset.
  virtual void setUpPlanners();
  // The planners' course runs (they fill the course table).
  virtual void runCourses();
  // The win-only branch: odds display, win planner set-up and its course run.
  virtual void runWinOnly();
  // The bracket planner's set-up again (after a snapshot option is chosen).
  virtual void setUpBracketPlanner();
  // Builds the bet list (quietly when the run is quiet).
  virtual void buildBetList();
};

// The steps of this run (the other subsystems' analyses unless a test set its own).
RaceAnalysisSteps& analysisSteps();
// nullptr puts the program's steps back.
void setAnalysisSteps(RaceAnalysisSteps* steps);

}  // namespace bv
