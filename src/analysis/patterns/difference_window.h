#pragma once
// RP1400, the difference window: three hidden instances (DifferenceWindows 0 popularity
// difference, 1 MO/NO difference, 2 odds divergence) kept as widget-free models. The lower
// panel (Picture1) holds one snapshot's matrix of the window's analysis, written by the
// show procedures; the upper panel (Picture2) the pattern codes, the result hits and per
// bracket the five snapshot columns and the consolidated ranking over them, written by
// FillDifferenceWindowHeader and read back by the comprehensive analysis.
#include <array>

#include "analysis/patterns/pattern_differences.h"
#include "analysis/snapshots/consolidated_ranking.h"
#include "analysis/snapshots/odds_matrix_window.h"

namespace bv {

struct DifferenceWindow {
  QString Caption = QStringLiteral("Non Title");
  QString Tag;

  // Picture1, by popularity position or cell.
  ResultLabel L_GamenName;
  BracketLabels L_OWakuNo, L_JWakuNo, L_WakuColorH, L_WakuColorV, L_TekicyuColor1,
      L_TekicyuColor2, L_OHantei, L_JHantei, L_HHTM, L_HHTP, L_SHTM, L_SHTP, L_HVTM, L_HVTP,
      L_SVTM, L_SVTP, L_HTM, L_HTP, L_HT, L_STM, L_STP, L_ST, L_HHS, L_HHJ, L_HSS, L_HSJ,
      L_HFS, L_HFJ, L_HHSC, L_HSSC, L_HFSC;
  CellLabels L_OWaku, L_JWaku, L_OOdds, L_JJuni;

  // Picture2, by bracket.
  ResultLabel Label6_1, Label6_22;  // "当回": the snapshot on display
  BracketLabels L_WakuColor1, L_WakuColor2, L_TekicyuColor3, L_Kai1, L_Kai2, L_Saisyo1,
      L_Saisyo2;
  std::array<ResultLabel, 5> L_PTN;  // L_PTN1 .. L_PTN5 (Thru)
  ResultLabel L_PTNC;
  ColumnLabels L_Par, L_Jun, L_Mark;  // L_Par1 .. L_Par5 and so on
  BracketLabels L_C_HJun, L_C_Jun, L_C_Mark;

  ConsolidatedRanking ranking() const { return {L_C_HJun, L_C_Jun, L_C_Mark}; }
};

// The three instances of the run.
std::array<DifferenceWindow, 3>& DifferenceWindows();

using DifferenceWindowInputs = ResultWindowInputs;

// Tag, caption, analysis name and bracket colours of window m, then its header.
void SetupDifferenceWindow(DifferenceWindow& w, DifferenceMember m,
                           const PatternDifferenceResultArray& results,
                           const DifferenceWindowInputs& in);
void FillDifferenceWindowHeader(DifferenceWindow& w, DifferenceMember m,
                                const PatternDifferenceResultArray& results,
                                const DifferenceWindowInputs& in);
// Shows member m of snapshot n's result in the lower panel.
void ShowDifference(DifferenceWindow& w, DifferenceMember m, const DifferenceMatrix& matrix,
                    int snapshot, const DifferenceWindowInputs& in);

// The run's procedures over the shared state, for window 0 to 2.
void FillDifferenceWindowHeader(int mode);
void SetupDifferenceWindow(int mode);
void ShowDifference(int mode, int snapshot);

}  // namespace bv
