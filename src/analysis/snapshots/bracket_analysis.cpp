#include "analysis/snapshots/bracket_analysis.h"

namespace bv {

// Builds the bracket-analysis model with its designed captions and hides the L_KColor labels. It
// maps a Consolid.B column number to pointers to that column's labels and bundles the ten Total
// Consolidation arrays as references for readers.
BracketAnalysis::BracketAnalysis() : Caption(QStringLiteral("Ｋｅｌｖｏ枠分析(KVM01)")) {
  L_PTN.Caption = QStringLiteral("05HiHi");
  L_SD.Caption = QStringLiteral("9.9");
  for (ResultLabel& l : L_KColor) l.Visible = false;
}

BracketAnalysis::Column BracketAnalysis::column(int c) {
  // Any c outside 1 to 4 gives column 5's labels; the pointers point into this object.
  switch (c) {
    case 1:
      return {&L_PTN1, &L_SD1, &L_TRitu1, &L_TColor1, &L_PTY1, &L_HKubun1, &L_Juni1, &L_JColor1,
              &L_HanteiMark1};
    case 2:
      return {&L_PTN2, &L_SD2, &L_TRitu2, &L_TColor2, &L_PTY2, &L_HKubun2, &L_Juni2, &L_JColor2,
              &L_HanteiMark2};
    case 3:
      return {&L_PTN3, &L_SD3, &L_TRitu3, &L_TColor3, &L_PTY3, &L_HKubun3, &L_Juni3, &L_JColor3,
              &L_HanteiMark3};
    case 4:
      return {&L_PTN4, &L_SD4, &L_TRitu4, &L_TColor4, &L_PTY4, &L_HKubun4, &L_Juni4, &L_JColor4,
              &L_HanteiMark4};
    default:
      return {&L_PTN5, &L_SD5, &L_TRitu5, &L_TColor5, &L_PTY5, &L_HKubun5, &L_Juni5, &L_JColor5,
              &L_HanteiMark5};
  }
}

BracketAnalysis& bracketAnalysis() {
  static BracketAnalysis analysis;
  return analysis;
}

BracketAnalysisSummary SummaryOf(const BracketAnalysis& a) {
  // The summary holds references into a and must not outlive it.
  return {a.L_TC_Tan,  a.L_TC_TrituM, a.L_TC_Kubun, a.L_PTYMin,   a.L_TC_EPTY,
          a.L_TC_ADJPTY, a.L_TC_EJun, a.L_TC_HJun,  a.L_TC_HKesi, a.L_TC_Mark};
}

}  // namespace bv
