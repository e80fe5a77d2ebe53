#pragma once
// RP1600, the bet-judgement list: the 36 bracket pairs of the analysed race with their
// judgement, in the order the user chooses with four groups of sort buttons, and the check
// memo in which the user marks pairs. Kept as a widget-free model that the fill writes and
// the window paints; its arrays carry the window's names, row 0 at the top.
#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <vector>

#include "analysis/snapshots/result_labels.h"
#include "analysis/snapshots/result_pairs.h"
#include "planners/planner_records.h"

namespace bv {

inline constexpr int kJudgementRows = 36;
inline constexpr int kSortGroups = 4;
inline constexpr int kSortKeys = 13;
using JudgementColumn = std::array<ResultLabel, kJudgementRows>;

// The bracket-quinella cells of the bracket planner's combination table: rows 0 to 35 hold
// the 36 pairs in the canonical order with their odds and the designations of their two
// brackets.
using BracketPairCells = std::array<PlannerCombo, 153>;

// Geometry of the rows, in twips as designed.
namespace judgement_layout {
inline constexpr int kFirstRowTop = 1680;  // below the sort buttons and the headings
inline constexpr int kRowHeight = 240;
constexpr int rowTop(int row) { return kFirstRowTop + row * kRowHeight; }
}  // namespace judgement_layout

// The row marker Ln_PX: a shape behind the row, border and fill.
struct RowMarker {
  unsigned BorderColor = colour::kWhite;
  unsigned FillColor = colour::kWhite;
};

// The line L_KBN above the first row of class 1 (Y1 = Y2, twips).
struct ClassLine {
  bool Visible = false;
  int Y = 0;
};

// One record of WKQ_KaimeBunseki3 as the list reads it (a Null field a Null QVariant).
struct BetJudgementRecord {
  QString WakuRen;  // "35"
  QVariant Wakuninki, WakuRenNinkiDSP, Jun1, Jun2, Odds, Mark1, Mark2, Kesi, GRPH, pkairi,
      BKairi, NOH, THSISU2, TKRITU, THSISU, KOdds, SRITU, THSISU2KBN;
};
using BetJudgementRecords = std::vector<BetJudgementRecord>;

class BetJudgementList : public QObject {
  Q_OBJECT
 public:
  QString Caption = QStringLiteral("RP1600");
  // The selected button of Opt_Sort1 .. Opt_Sort4 (0 to 12).
  std::array<int, kSortGroups> Opt_Sort{5, 7, 7, 7};

  JudgementColumn L_PNO, L_PWNinki, L_PWakuren, L_PWNKumi, L_PJunKumi, L_POdds, L_PSRitu,
      L_PRuiKei, L_PKOdds, L_PKairi, L_PSKairi, L_PHSisu, L_PKRitu, L_PHSisu2, L_Mark1,
      L_Mark2, L_Kesi, L_Zone, L_NOH, L_Tekicyu, L_GuideSitei, L_Memo;
  std::array<RowMarker, kJudgementRows> Ln_PX;
  ClassLine L_KBN;

  // Tells the window that the rows changed, or that a set-up ran (caption, docking).
  void notifyChanged() { emit changed(); }
  void notifySetUp() { emit setUp(); }

 signals:
  void changed();
  void setUp();
};

// The list of the run.
BetJudgementList& betJudgementList();

// The ORDER BY of the selected buttons: "THSISU2KBN", the four groups' keys in order, and
// ",WakuRen" so that equal rows keep a fixed order. A button outside 0 to 12 counts as 0.
QString BetJudgementOrder(const std::array<int, kSortGroups>& buttons);
// "Select * From WKQ_KaimeBunseki3 Order by " and the order.
QString BetJudgementStatement(const std::array<int, kSortGroups>& buttons);

// Fills the rows from the records in their order (36 at most), with the race's result
// pairs and the planner's designation cells; rows after the last record are blank. No
// record at all blanks every row with grey markers and leaves the memo cells as they are.
void FillBetJudgementRows(BetJudgementList& list, const BetJudgementRecords& records,
                          const ResultPairCaptions& resultPairs, const BracketPairCells& cells);
// Every row blank, memo cells empty, markers white, L_KBN hidden (the list after a failed
// statement).
void BlankBetJudgementRows(BetJudgementList& list);

// True when a bracket carries "●" in the cells of rows 0 to 35.
bool SomeBracketDesignated(const BracketPairCells& cells);
// The guide mark of pair k (1 to 36): "●" when its cell has odds above 0 and both brackets
// designated, and, while some bracket carries "●", one of the two is "●".
QString DesignationGuide(const BracketPairCells& cells, int k, bool someFilled);

// The Activate looks: for every row with a pair, the memo look from CheckMemo and the
// designation guide; rows without a pair are left alone.
void ApplyJudgementLooks(BetJudgementList& list, const BracketPairCells& cells);
// A click on L_Memo(row): flips the row's pair in CheckMemo and gives the row its look; a
// row without a pair changes nothing.
void ToggleCheckMemo(BetJudgementList& list, int row);
// The per-race reset: the default buttons (Kesi, then appearance % descending three times)
// and CheckMemo all "0".
void ResetBetJudgementList(BetJudgementList& list);

}  // namespace bv
