#pragma once
// The bracket analysis over the five snapshots: the per-bracket pass that fills the panels
// "Consolid.B" and "Consolid.A" (stage 1), then the rankings, the ADJ popularity, ADJ
// pattern code and category and the panel "Total Consolidation" (stage 2).
#include <QtGlobal>
#include <array>

#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/pattern_labels.h"
#include "analysis/snapshots/reference_tables.h"
#include "analysis/snapshots/result_pairs.h"

namespace bv {

// The per-bracket working figures of one consolidation (index 0 to 7 for brackets 1 to 8).
struct BracketConsolidationFigures {
  quint8 MinimumPopularity = 0;   // smallest popularity over the five snapshots
  float MaximumShare = 0.0f;      // largest vote share over the five snapshots
  float ConsolidBValue = 0.0f;    // (1 + r1/10) x r1 x r2 x r3 of the three best ranks
  qint16 ShareMarkCount = 0;      // in play: win-favourite count + 1L + 2L + 3L
  float InPlayMaximumShare = 0.0f;
  qint16 LevelTotalMax = 0;
  qint16 LevelTotalNet = 0;
  qint16 ConsolidAValue = 0;
};
using ConsolidationFigures = std::array<BracketConsolidationFigures, kBracketCount>;

struct ConsolidationInputs {
  const BracketPresence& present;
  const std::array<unsigned, kBracketCount>& bracketColours;
  ResultPairCaptions resultPairs;
  qint16 starters;
  ReferenceTables& tables;
};

// Both stages: writes the panels of the analysis, the ADJ pattern code of snapshot 0 and
// the adjusted pattern label ("出走パターン " and the code, made visible).
void ConsolidateBracketSnapshots(BracketAnalysis& analysis, BracketSnapshotArray& snapshots,
                                 const ConsolidationInputs& inputs, PatternLabels& labels);

// Stage 1 alone: the snapshot headers and the per-bracket pass; returns the figures.
ConsolidationFigures ConsolidatePerBracket(BracketAnalysis& analysis,
                                           const BracketSnapshotArray& snapshots,
                                           const ConsolidationInputs& inputs);
// Stage 2 alone.
void ConsolidateTotals(BracketAnalysis& analysis, BracketSnapshotArray& snapshots,
                       const ConsolidationInputs& inputs, const ConsolidationFigures& figures,
                       PatternLabels& labels);

}  // namespace bv
