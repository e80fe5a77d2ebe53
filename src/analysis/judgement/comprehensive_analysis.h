#pragma once
// The comprehensive bracket analysis: merges, bracket by bracket, the consolidated results
// of the bracket analysis (RP1100), the three difference windows and the odds matrix
// (RP1300) into one judgement shown by RP1700 (minimum assessment, index, composite rank,
// overall rank, index II, mark, elimination, guide rank), stores each present bracket's
// judgement as a row of the work table WK_KaimeBunseki3 and builds the bracket graph
// records.
#include <QSqlDatabase>
#include <array>

#include "analysis/judgement/bracket_graph_records.h"
#include "analysis/judgement/comprehensive_window.h"
#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/consolidated_ranking.h"

namespace bv {

struct ComprehensiveInputs {
  BracketAnalysisSummary bracketAnalysis;            // RP1100
  std::array<ConsolidatedRanking, 3> differences;    // DifferenceWindows(0..2)
  ConsolidatedRanking oddsMatrix;                    // RP1300
  const BracketSnapshotArray& snapshots;
  const std::array<unsigned, 8>& bracketColours;
  GraphRecordInputs graph;
};

// The analysis on the given inputs. The work-table rows go to db in one transaction
// ("Delete From WK_KaimeBunseki3", then one row per present bracket); a failing statement
// raises AnalysisDatabaseError and leaves the table as it was. With a db that is not open
// the table is not written. The graph is not drawn here.
void AnalyseBracketsComprehensively(ComprehensiveWindow& w, const ComprehensiveInputs& in,
                                    BracketGraphRecordArray& records, QSqlDatabase& db);

// The heading and the L_PTY1 column of snapshot n (0 Thru, 1 to 4 the captures).
void ShowComprehensiveSnapshot(ComprehensiveWindow& w, int snapshot,
                               const BracketSnapshotArray& snapshots,
                               const BracketPresence& present);

// The run's analysis on the shared state: the result windows' models, the main database,
// the main window's result texts; then the graph is drawn in the minimum-popularity order.
void AnalyseBracketsComprehensively();

}  // namespace bv
