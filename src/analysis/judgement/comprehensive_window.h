#pragma once
// RP1700, the comprehensive bracket analysis "枠連総合分析": its per-bracket table kept as a
// widget-free model that the analysis writes and the window paints. The label arrays carry
// the window's names (index 0 to 7 for brackets 1 to 8); a colour cell is a label whose
// back colour is its colour. Other parts read the finished judgement back from it.
#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "analysis/snapshots/result_labels.h"

namespace bv {

// One row of the input table: the cells from the bracket analysis, the three difference
// windows and the odds matrix, and the row's summary.
struct ComprehensiveInputRow {
  BracketLabels Waku, Ren, MN, Kairi, Mat;
  // Colour cells of rows F1 and F2 (row F3 and F4 cells have none).
  BracketLabels WakuColor, RenColor, MNColor, KairiColor, MatColor;
  BracketLabels Summary, SummaryColor;  // L_F1 and L_F1Color, ...

  std::array<BracketLabels*, 5> cells() { return {&Waku, &Ren, &MN, &Kairi, &Mat}; }
  std::array<const BracketLabels*, 5> cells() const { return {&Waku, &Ren, &MN, &Kairi, &Mat}; }
  std::array<BracketLabels*, 5> colourCells() {
    return {&WakuColor, &RenColor, &MNColor, &KairiColor, &MatColor};
  }
};

struct ComprehensiveWindow : QObject {
  Q_OBJECT
 public:
  QString Caption = QStringLiteral("Non Title");

  // Pattern row: L_PTN1 .. L_PTN4 the captures, L_PTN5 Thru, L_PTNC the ADJ pattern.
  ResultLabel L_PTN1, L_PTN2, L_PTN3, L_PTN4, L_PTN5, L_PTNC;
  // Heading of the L_PTY1 column: the snapshot shown.
  ResultLabel Label2_97;

  BracketLabels L_WakuColor1, L_WakuColor2, L_TekicyuColor;
  BracketLabels L_Tan1, L_Tan2, L_Tan1Color, L_Tan2Color;
  BracketLabels L_Tritu, L_TrituColor, L_Kubun;
  BracketLabels L_PTY1, L_PTY2, L_PTY3, L_PTY4, L_PTY5;
  BracketLabels L_PTY1Color, L_PTY2Color, L_PTY3Color, L_PTY4Color, L_PTY5Color;
  // Rows F1 (minimum rank), F2 (comparison rank), F3 (elimination), F4 (mark).
  ComprehensiveInputRow F1, F2, F3, F4;
  BracketLabels L_C_Saisyo, L_C_SaisyoColor;  // minimum assessment
  BracketLabels L_C_Sisu, L_C_SisuColor;      // index
  BracketLabels L_F5, L_F5Color;              // composite rank
  BracketLabels L_C_Jun, L_C_JunColor;        // overall rank
  BracketLabels L_C_Sisu2, L_C_Sisu2Color;    // index II
  BracketLabels L_C_Kesi, L_C_Mark;           // elimination and judgement mark

  // Tells the window that the model changed / that a set-up docks it.
  void notifyChanged() { emit changed(); }
  void notifySetUp() { emit setUp(); }

 signals:
  void changed();
  void setUp();
};

// The window model of the run.
ComprehensiveWindow& comprehensiveWindow();

// A mark's score: "" 65, "△" 30, "○" 20, "●" 10 (trimmed), any other text 0.
qint16 ScoreMark(const QString& text);
// Counts an exact "●", "○" or "△" into the counter of its mark.
void CountMark(const QString& text, qint16& filled, qint16& open, qint16& triangle);

// The number of a label's caption: trimmed, a decimal text rounded half to even; none when
// blank or not a number (a label that does not hold a number counts as blank).
std::optional<int> LabelNumber(const QString& caption);
// The caption read as a single-precision number; none when blank or not a number.
std::optional<float> LabelSingle(const QString& caption);

}  // namespace bv
