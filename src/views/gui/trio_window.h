#pragma once
// The trio/trifecta window RP3300: the tab control SSTab1 with the trio axis grid (tab 0),
// the trifecta axis grid (tab 1), the rank lists (tab 2) and the purchase tab (tab 3). The
// axis grids' texts live in two core AxisGrid models that the grids show.
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <array>

#include "kit/gui/control_array.h"
#include "kit/gui/picture_button.h"
#include "views/trio_axis_grid.h"
#include "views/trio_purchase_tab.h"

namespace bv {

class RP3300 : public QWidget {
  Q_OBJECT
 public:
  explicit RP3300(QWidget* parent = nullptr);

  QTabWidget* SSTab1 = nullptr;
  ControlArray<QFrame> Picture1;
  ControlArray<QComboBox> Combo2;
  ControlArray<QTableWidget> MSFx;
  ControlArray<QLabel> Label3;
  QComboBox* Combo1 = nullptr;
  ControlArray<QRadioButton> Option1;
  ControlArray<QTableWidget> MSFs;
  ControlArray<QTableWidget> K_MSHF;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  ControlArray<QLabel> Label2, Label4, Label9;
  QLabel* L_AT_Tousi = nullptr;
  QLabel* L_AT_Harai = nullptr;
  QLabel* L_AT_Balance = nullptr;
  QLabel* L_AT_KRitu = nullptr;
  // The purchase buttons: 0 buy, 1 move, 4 clear (pending); 2 save, 3 clear (bought).
  ControlArray<PictureButton> Picture2;

  // The texts of MSFx(0) and MSFx(1).
  std::array<AxisGrid, 2> axis;
  // Shows axis[i] in MSFx(i).
  void showAxisGrid(int i);

  // What the purchase tab shows: its grids, boxes and labels.
  TrioPurchaseTabState purchase;
  // Takes the boxes' texts into `purchase` (before a procedure runs).
  void takePurchaseTexts();
  // Shows `purchase` (after a procedure ran).
  void showPurchaseTab();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The window's Activate: the full set-up while the trio grid carries no mark.
void RP3300_Activate(RP3300& w);
void Combo2_Click(RP3300& w, int index);
void ColourAxisGrid(RP3300& w);
void SSTab1_Click(RP3300& w, int previousTab);
// The purchase tab: both bet grids and the totals.
void RefreshPurchaseTab(RP3300& w);
void MSFx_Click(RP3300& w, int index);
// The pending grid K_MSHF(2) clicked on a row.
void K_MSHF_Click(RP3300& w, int index);
// The KeyPress of Text2 (13 for Enter); a dropped key is set to 0.
void Text2_KeyPress(RP3300& w, qint16& keyCode);
void Picture2_Click(RP3300& w, int index);
// ResetTrioWindow's work on a loaded window.
void ResetTrioWindow(RP3300& w);
// Fills both axis horse lists with the race card's runners, the prompt shown.
void ListAxisHorses(RP3300& w);
void FillRankRanges(RP3300& w);
void ListRanks(RP3300& w);
void MSFs_Click(RP3300& w);

}  // namespace bv
