#pragma once
// What the shell calls of the odds snapshots and bracket statistics: the start-up's
// bracket-pair table and the per-race analysis steps, working on the run's shared state
// (the selected race's odds entries in, the snapshots, the bracket statistics, the
// analysed race and the pattern labels out).
#include <QString>
#include <QtGlobal>

#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/odds_snapshots.h"
#include "analysis/snapshots/pattern_pass.h"
#include "analysis/snapshots/pattern_labels.h"
#include "racedata/analysed_race.h"

namespace bv {

// Fills the table of each bracket pair's second bracket (called once at start).
void InitPairSecondBracket();
// Builds the five odds snapshots of the selected race (selectedRace()'s OddsLines and
// QuinellaOddsLines) and sets CurrentRace(); 0 when built, else a failure code.
int LoadOddsSnapshots();
// The bracket shares and statistics of snapshot 0 to 4 of the loaded race (the driver
// sets every BracketPresent() flag to 1 first, runs the shares of all five snapshots,
// then the statistics of all five).
void ComputeBracketShares(int snapshot);
void AnalyseRacePattern(int snapshot);
// Consolidates the five bracket snapshots into the bracket analysis (bracketAnalysis()),
// writes the ADJ pattern code and the adjusted pattern label, sets the caption "枠分析".
void SetupBracketAnalysisWindow();
// Encodes the level codes of the main window's pattern labels (patternLabels()).
void EncodePatternLabels();
// The five-snapshot pass over the work tables of the analysis database; raises
// AnalysisDatabaseError (analysis/snapshots/work_tables.h) when a statement fails.
void RunBracketPatternPasses();
// The same pass running the given analyses after each snapshot's rows (a benchmark times
// them one by one); ProgramPatternPassAnalyses() are the ones the program runs: the odds
// matrix and the three pattern differences.
void RunBracketPatternPasses(const PatternPassAnalyses& analyses);
PatternPassAnalyses ProgramPatternPassAnalyses();
// The quinella rows of snapshot n (the quinella candidate selection passes 0).
void BuildQuinellaPatternRows(int snapshot);
// The odds-matrix analysis of snapshot n, run by the pass after the snapshot's rows.
void AnalyseOddsMatrix(int snapshot);
void SetupOddsMatrixWindow();
// Writes the statistics of snapshot 0 to 4 into the bracket analysis's per-snapshot panel.
void ShowBracketSnapshot(int snapshot);
void ShowOddsMatrix(int snapshot);

// The capture time of a bracket snapshot (0 to 4), a text beginning hhmm ("999999" for
// Thru).
QString BracketSnapshotTime(int snapshot);

// The analysed race and the odds loader's restart counter.
AnalysedRace& CurrentRace();
qint16& OddsRetryCount();

}  // namespace bv
