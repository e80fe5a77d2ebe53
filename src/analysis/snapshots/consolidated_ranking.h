#pragma once
// The consolidated ranking of the brackets over the five snapshots, shared by the odds
// matrix and the three difference windows: a score per bracket ordered by exchange (equal
// scores: the smaller minimum popularity first), dense ranks over a key, and the
// consolidated rank (2 x minimum popularity + dense rank) / 3 to the nearest whole number.
// Also the result-hit cells that both windows keep per bracket.
#include <array>

#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/result_labels.h"
#include "analysis/snapshots/result_pairs.h"

namespace bv {

struct RankingEntry {
  bool InPlay = false;
  double Score = 0;  // compared in the window's direction
  int MinPop = 9;    // 9 when the bracket has no minimum popularity
  double Key = 0;    // the dense-rank key (score x 10 + minimum popularity, as each window takes it)
};

// Consolidated rank 1 to 9 per bracket (index 0 to 7); 9 for a bracket out of play.
std::array<int, 8> ConsolidatedRanks(const std::array<RankingEntry, 8>& entries,
                                     bool largerIsBetter);

// A bracket's minimum popularity from the caption of the bracket analysis's L_PTYMin: 9
// when blank.
int MinPopularityOf(const QString& caption);

// L_TekicyuColor3: visible, light green and Tag "1" for each bracket of the result, else
// hidden with Tag "0".
void MarkResultHits(BracketLabels& hitCells, const ResultPairCaptions& result);

// What the odds-matrix and difference windows read besides their results.
struct ResultWindowInputs {
  const BracketSnapshotArray& snapshots;
  const BracketPresence& present;
  const BracketLabels& minPopularity;  // RP1100's L_PTYMin
  const std::array<unsigned, 8>& bracketColours;
  ResultPairCaptions resultPairs;
};

// L_Kai1 and L_Kai2: each bracket's popularity in the shown snapshot, empty out of play.
void ShowSnapshotPopularity(BracketLabels& kai1, BracketLabels& kai2,
                            const BracketSnapshot& shown, const BracketPresence& present);

// The labels by which the comprehensive analysis reads a window's consolidated ranking.
struct ConsolidatedRanking {
  const BracketLabels& L_C_HJun;  // caption: consolidated rank; Tag: best rank
  const BracketLabels& L_C_Jun;   // elimination
  const BracketLabels& L_C_Mark;  // mark
};

}  // namespace bv
