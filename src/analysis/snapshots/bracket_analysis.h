#pragma once
// RP1100, the bracket analysis: the hidden result window of the bracket statistics, kept
// as a widget-free model. Its label arrays carry the window's names; the per-snapshot panel
// (Picture1) is written by ShowBracketSnapshot, the panels "Consolid.B" (Picture2),
// "Consolid.A" (Picture3) and "Total Consolidation" (Picture4) by the consolidation.
// Later analyses read captions back as data (BracketAnalysisSummary).
#include <QObject>
#include <QString>

#include "analysis/snapshots/result_labels.h"

namespace bv {

class BracketAnalysis : public QObject {
  Q_OBJECT
 public:
  BracketAnalysis();

  // The window's caption: "Ｋｅｌｖｏ枠分析(KVM01)" as designed, "枠分析" after a set-up.
  QString Caption;

  // Outside the panels.
  ResultLabel L_PTN, L_SD;  // pattern code and SD of the snapshot last shown
  ResultLabel L_SD1, L_SD2, L_SD3, L_SD4, L_SD5;  // SD of captures 1 to 4 and of Thru

  // Picture1: one snapshot.
  BracketLabels L_PTY, L_Tan, L_SColor, L_TRitu, L_TRituAsu, L_TColor, L_KRitu, L_KRituAsu,
      L_KRColor, L_HRitu, L_HRituAsu, L_HColor, L_HRituJun, L_KijunHi, L_KijunMe, L_KijunLo,
      L_KColor, L_HKubun, L_AsuTotal, L_AsutJun, L_Sisu, L_SisuJun, L_Hantei, L_Juni,
      L_JColor, L_HanteiMark, L_WakuColor1, L_TekicyuColor1;

  // Picture2 "Consolid.B": columns 1 to 4 the captures, 5 Thru.
  ResultLabel L_PTN1, L_PTN2, L_PTN3, L_PTN4, L_PTN5;
  BracketLabels L_TRitu1, L_TRitu2, L_TRitu3, L_TRitu4, L_TRitu5;
  BracketLabels L_TColor1, L_TColor2, L_TColor3, L_TColor4, L_TColor5;
  BracketLabels L_PTY1, L_PTY2, L_PTY3, L_PTY4, L_PTY5;
  BracketLabels L_HKubun1, L_HKubun2, L_HKubun3, L_HKubun4, L_HKubun5;
  BracketLabels L_Juni1, L_Juni2, L_Juni3, L_Juni4, L_Juni5;
  BracketLabels L_JColor1, L_JColor2, L_JColor3, L_JColor4, L_JColor5;
  BracketLabels L_HanteiMark1, L_HanteiMark2, L_HanteiMark3, L_HanteiMark4, L_HanteiMark5;
  BracketLabels L_PTYMin, L_HanteiS, L_JuniS, L_JColorS, L_HanteiMarkS, L_WakuColor3,
      L_WakuColor4, L_TekicyuColor3;

  // Picture3 "Consolid.A".
  BracketLabels L_CA_Tan, L_CA_TanColor, L_CA_Tritu1L, L_CA_Tritu2L, L_CA_Tritu3L,
      L_CA_Tritu1LColor, L_CA_Tritu2LColor, L_CA_Tritu3LColor, L_CA_TrituT, L_CA_TrituTColor,
      L_CA_TrituM, L_CA_TrituMAsu, L_CA_TrituMColor, L_CA_Asu1, L_CA_Asu2, L_CA_Asu3,
      L_CA_Asu1Color, L_CA_Asu2Color, L_CA_Asu3Color, L_CA_Asu4, L_CA_Asu5, L_CA_Asu5Color,
      L_CA_AdjKbn, L_CA_Hantei, L_CA_HanteiColor, L_CA_HanteiJun, L_CA_HanteiJunColor,
      L_CA_Mark, L_CA_AdjPTY, L_WakuColor2, L_TekicyuColor2;
  ResultLabel L_CA_PTN;

  // Picture4 "Total Consolidation".
  BracketLabels L_TC_Tan, L_TC_TrituM, L_TC_TrituMAsu, L_TC_Kubun, L_TC_EPTY, L_TC_EJun,
      L_TC_HJun, L_TC_HKesi, L_TC_Mark, L_TC_ADJPTY, L_WakuColor5, L_WakuColor6,
      L_TekicyuColor4;

  // The "Consolid.B" column of snapshot column c (1 to 4 the captures, 5 Thru).
  struct Column {
    ResultLabel* PTN;
    ResultLabel* SD;
    BracketLabels *TRitu, *TColor, *PTY, *HKubun, *Juni, *JColor, *HanteiMark;
  };
  Column column(int c);

  // Tells the window that a set-up ran: it takes the caption and docks under the main
  // window.
  void notifySetUp() { emit setUp(); }

 signals:
  void setUp();
};

// The bracket analysis of the run.
BracketAnalysis& bracketAnalysis();

// The ten arrays that other analyses read back by caption.
struct BracketAnalysisSummary {
  const BracketLabels& L_TC_Tan;
  const BracketLabels& L_TC_TrituM;
  const BracketLabels& L_TC_Kubun;
  const BracketLabels& L_PTYMin;
  const BracketLabels& L_TC_EPTY;
  const BracketLabels& L_TC_ADJPTY;
  const BracketLabels& L_TC_EJun;
  const BracketLabels& L_TC_HJun;
  const BracketLabels& L_TC_HKesi;
  const BracketLabels& L_TC_Mark;
};
BracketAnalysisSummary SummaryOf(const BracketAnalysis& analysis);

}  // namespace bv
