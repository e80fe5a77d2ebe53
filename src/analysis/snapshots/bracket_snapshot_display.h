#pragma once
// The per-snapshot panel of the bracket analysis (Picture1, L_SD, L_PTN).
#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/bracket_snapshots.h"

namespace bv {

// Writes the snapshot's statistics: a row per bracket in play, a blank row with white cells
// and no category marker for a bracket out of play; then its SD and pattern code.
void ShowBracketSnapshot(BracketAnalysis& analysis, const BracketSnapshot& snapshot,
                         const BracketPresence& present);

// The back colour of a colour code 0, 1, 2 (white, light orange, red).
unsigned ColourOfCode(int code);

}  // namespace bv
