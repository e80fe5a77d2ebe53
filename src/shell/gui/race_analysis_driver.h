#pragma once
// The per-race analysis driver of the main window: every analysis of the selected race in
// its fixed order, the race header of the status line, the analysis buttons, the quiet bet
// list and the race's course lines; the redisplay of one snapshot and the snapshot options.
namespace bv {

class RP1010;

// Analyses the race selected in the three lists; nothing when one of them has no selection.
void RunRaceAnalysis(RP1010& main);
// Every analysis window shows the snapshot (0 "Thru", 1 to 4 the captures).
void RecomputeSnapshot(RP1010& main, int snapshot);
// A snapshot option chosen: the windows show its snapshot and the bracket planner is set
// up again; nothing while busy or while the driver sets the windows up.
void Opt_Kai_Click(RP1010& main, int index);
// Shows the analysis buttons Image1(17) .. Image1(28) except the payout and odds-reading
// buttons (25, 26), the trio button (18) only when the quick trio/trifecta odds are read.
void ShowAnalysisButtons(RP1010& main);

}  // namespace bv
