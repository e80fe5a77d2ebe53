/*
 * Ties each analysis step to the run's shared state. The odds snapshots, quinella snapshots,
 * bracket snapshots, presence flags and analysed race live in function-local statics at the end of
 * the file. Each wrapper passes them, with the selected race, reference tables, run colours and
 * result captions, to the worker overload of the same name. Per-snapshot wrappers index the arrays
 * directly by the snapshot number (0 to 4). The pattern passes share one set of inputs from
 * passInputs and show progress under the race's title.
 */
#include "analysis/snapshots/snapshot_services.h"

#include "analysis/design_constants.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/bracket_consolidation.h"
#include "analysis/snapshots/bracket_snapshot_display.h"
#include "analysis/snapshots/bracket_statistics.h"
#include "analysis/snapshots/odds_matrix.h"
#include "analysis/snapshots/odds_matrix_window.h"
#include "analysis/snapshots/odds_snapshot_loader.h"
#include "analysis/snapshots/pattern_pass.h"
#include "analysis/snapshots/reference_tables.h"
#include "racedata/race_titles.h"
#include "racedata/selected_race.h"
#include "run/main_database.h"
#include "run/progress_display.h"
#include "run/run_state.h"

namespace bv {

// Only the call matters; its return value is discarded.
void InitPairSecondBracket() { PairSecondBracket(); }

int LoadOddsSnapshots() {
  const SelectedRace& race = selectedRace();
  // The loader fills both snapshot arrays and CurrentRace() through the references passed here,
  // and its code is returned unchanged.
  return LoadOddsSnapshots(race.OddsLines, race.QuinellaOddsLines,
                           QString::fromLatin1(design::kOddsCutOff), CurrentRace(),
                           OddsSnapshots(), QuinellaOddsSnapshots());
}

void ComputeBracketShares(int snapshot) {
  ComputeBracketShares(CurrentRace(), OddsSnapshots()[snapshot], BracketPresent());
}

void AnalyseRacePattern(int snapshot) {
  AnalyseRacePattern(CurrentRace(), OddsSnapshots()[snapshot], BracketPresent(),
                     referenceTables(), BracketSnapshots()[snapshot]);
}

QString BracketSnapshotTime(int snapshot) { return BracketSnapshots()[snapshot].CaptureTime; }

void SetupBracketAnalysisWindow() {
  BracketAnalysis& analysis = bracketAnalysis();
  // The result captions are taken once, here; a later change to the main window's captions does
  // not reach this consolidation until the window is set up again.
  const ConsolidationInputs inputs{BracketPresent(), runState().bracketColours,
                                   CurrentResultPairs(), CurrentRace().StarterCount,
                                   referenceTables()};
  ConsolidateBracketSnapshots(analysis, BracketSnapshots(), inputs, patternLabels());
  analysis.Caption = QStringLiteral("枠分析");
  analysis.notifySetUp();
}
void EncodePatternLabels() { EncodePatternLabels(patternLabels()); }
namespace {

// Built anew on each call, so RegisteredCount is read from the race as it stands at that moment.
PatternPassInputs passInputs() {
  return PatternPassInputs{OddsSnapshots(), QuinellaOddsSnapshots(), BracketSnapshots(),
                           BracketPresent(), CurrentRace().RegisteredCount};
}

}  // namespace

PatternPassAnalyses ProgramPatternPassAnalyses() {
  return PatternPassAnalyses{[](int snapshot) { AnalyseOddsMatrix(snapshot); },
                             AnalysePopularityDifference, AnalyseMoNoDifference,
                             AnalyseOddsDivergence};
}

void RunBracketPatternPasses() { RunBracketPatternPasses(ProgramPatternPassAnalyses()); }

void RunBracketPatternPasses(const PatternPassAnalyses& analyses) {
  QSqlDatabase db = mainDatabase();
  const QString title = GetRaceTitle(CurrentRace());
  RunBracketPatternPasses(
      db, passInputs(),
      [&title](int size, const QString& text, int n) {
        // The pass number is appended on a new line: text "X" in pass 3 shows "X\n(3回目)". The
        // title is captured by reference and lives for the whole call.
        ShowProgress(size, title, text + QStringLiteral("\n(%1回目)").arg(n), -1, -1);
      },
      analyses);
}

void BuildQuinellaPatternRows(int snapshot) {
  QSqlDatabase db = mainDatabase();
  BuildQuinellaPatternRows(db, snapshot, passInputs());
}

void SetupOddsMatrixWindow() {
  const OddsMatrixInputs inputs{BracketSnapshots(), BracketPresent(),
                                bracketAnalysis().L_PTYMin, runState().bracketColours,
                                CurrentResultPairs()};
  SetupOddsMatrixWindow(oddsMatrixWindow(), OddsMatrixResults(), inputs);
}
void ShowBracketSnapshot(int snapshot) {
  ShowBracketSnapshot(bracketAnalysis(), BracketSnapshots()[snapshot], BracketPresent());
}
void ShowOddsMatrix(int snapshot) {
  ShowOddsMatrix(oddsMatrixWindow(), OddsMatrixResults()[snapshot], snapshot,
                 BracketSnapshots()[snapshot], BracketPresent(), runState().bracketColours);
}

// These statics are created on first call and shared by every caller for the program's life;
// nothing in this file resets them between races.
OddsSnapshotArray& OddsSnapshots() {
  static OddsSnapshotArray s;
  return s;
}

QuinellaOddsSnapshotArray& QuinellaOddsSnapshots() {
  static QuinellaOddsSnapshotArray s;
  return s;
}

BracketSnapshotArray& BracketSnapshots() {
  static BracketSnapshotArray s;
  return s;
}

BracketPresence& BracketPresent() {
  static BracketPresence p{};
  return p;
}

AnalysedRace& CurrentRace() {
  static AnalysedRace r;
  return r;
}

// Starts at zero and is kept across races; only its callers change it.
qint16& OddsRetryCount() {
  static qint16 n = 0;
  return n;
}

}  // namespace bv
