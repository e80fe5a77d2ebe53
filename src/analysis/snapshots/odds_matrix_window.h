#pragma once
// RP1300, the odds-matrix window: a hidden result window kept as a widget-free model. Its
// matrix panel (Picture1) holds one snapshot's odds matrix, written by ShowOddsMatrix; its
// consolidation panel (Picture2) the five snapshot columns and the consolidated ranking
// over them, written by SetupOddsMatrixWindow and read back by the comprehensive analysis.
#include <array>

#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/consolidated_ranking.h"
#include "analysis/snapshots/odds_matrix.h"
#include "analysis/snapshots/result_labels.h"
#include "analysis/snapshots/result_pairs.h"

namespace bv {

// A label array of one entry per matrix cell (0 to 35).
using CellLabels = std::array<ResultLabel, kMatrixCellCount>;
// Five label arrays of the snapshot columns: index 0 to 3 the columns of the captures 1 to
// 4 (the window's suffixes 1 to 4), index 4 the Thru column (suffix 5).
using ColumnLabels = std::array<BracketLabels, 5>;

// The column index (0 to 4) of snapshot 0 to 4 and the snapshot of a column.
constexpr int ColumnOfSnapshot(int snapshot) { return snapshot == 0 ? 4 : snapshot - 1; }
constexpr int SnapshotOfColumn(int column) { return column == 4 ? 0 : column + 1; }
// "Thru", "1st", "2nd", "3rd" or "4th".
QString SnapshotName(int snapshot);

struct OddsMatrixWindow {
  QString Caption = QStringLiteral("Non Title");

  // Picture1, by popularity position or cell.
  BracketLabels L_OWakuNo, L_JWakuNo, L_OHantei, L_JHantei, L_WakuColorH, L_WakuColorV,
      L_TekicyuColor1, L_TekicyuColor2, L_TP, L_HTM, L_T, L_Per, L_Juni, L_HMark, L_VMark;
  CellLabels L_OWaku, L_JWaku, L_OOdds, L_JJuni, L_OLevel, L_JLevel;

  // Picture2, by bracket.
  ResultLabel Label6_1, Label6_30;  // "当回": the snapshot on display
  BracketLabels L_Kai1, L_Kai2, L_Saisyo1, L_Saisyo2;
  std::array<ResultLabel, 5> L_PTN;  // L_PTN1 .. L_PTN5 (Thru)
  ResultLabel L_PTNC;
  ColumnLabels L_Par, L_Jun, L_Mark;  // L_Par1 .. L_Par5 and so on
  BracketLabels L_C_HJun, L_C_Jun, L_C_Mark, L_C_HJunColor, L_WakuColor1, L_WakuColor2,
      L_TekicyuColor3;

  ConsolidatedRanking ranking() const { return {L_C_HJun, L_C_Jun, L_C_Mark}; }
};

// The odds-matrix window of the run.
OddsMatrixWindow& oddsMatrixWindow();

using OddsMatrixInputs = ResultWindowInputs;

// The matrix cells of a result window: the pair labels into both matrices, the first
// texts with their colours into L_OOdds, the second into L_JJuni.
using CellTexts = std::array<QString, kMatrixCellCount>;
using CellColours = std::array<unsigned, kMatrixCellCount>;
struct MatrixCellLabels {
  CellLabels &L_OWaku, &L_JWaku, &L_OOdds, &L_JJuni;
};
void ShowMatrixCells(MatrixCellLabels labels, const CellTexts& pairs, const CellTexts& first,
                     const CellColours& firstColour, const CellTexts& second,
                     const CellColours& secondColour);

void ShowOddsMatrix(OddsMatrixWindow& w, const OddsMatrixResult& result, int snapshot,
                    const BracketSnapshot& shown, const BracketPresence& present,
                    const std::array<unsigned, 8>& bracketColours);
void SetupOddsMatrixWindow(OddsMatrixWindow& w, const OddsMatrixResultArray& results,
                           const OddsMatrixInputs& in);

}  // namespace bv
