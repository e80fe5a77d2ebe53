#pragma once
// The purchase tab of the trio/trifecta window as the window shows it: the pending grid
// K_MSHF(2) and the bought grid K_MSHF(3), the base amount Text1, the amount edit Text2,
// the labels of the selected bet and the totals; and the tab's procedures that work on
// it: adding a pending bet from an odds cell, selecting a pending row, the amount edit,
// the refresh with its tally and the two clearings. Buying, moving and saving are in
// views/trio_purchase.h.
#include <QList>
#include <QString>
#include <array>

#include "racedata/trio_purchase_list.h"
#include "views/trio_axis_grid.h"
#include "views/trio_bet_lists.h"
#include "views/view_colours.h"

namespace bv {

struct TrioBetCell {
  QString text;
  unsigned back = kViewWhite;
  unsigned fore = kViewBlack;
};

// A bet grid of 8 columns; rows 0-1 and columns 0-1 are never shown. Laid out with 49
// empty data rows (rows 2 to 50); a clearing keeps the number of rows.
struct TrioBetGrid {
  static constexpr int kColumns = 8;
  QList<std::array<TrioBetCell, kColumns>> rows = QList<std::array<TrioBetCell, kColumns>>(51);
  int currentRow = -1;  // the clicked row; -1 before the first click
  unsigned selectionColour = kViewWhite;

  int rowCount() const { return static_cast<int>(rows.size()); }
  // The cell's text; empty outside the grid.
  QString text(int row, int column) const;
  void setText(int row, int column, const QString& text);
  // Every cell's text and colours emptied.
  void clear();
  // Appends empty rows until the grid has at least n rows.
  void ensureRows(int n);
};

struct TrioPurchaseTabState {
  TrioBetGrid pendingGrid;  // K_MSHF(2): kind name, combination, odds, amount
  TrioBetGrid boughtGrid;   // K_MSHF(3): label, kind name, combination, odds, amount, payout
  QString Text1 = QStringLiteral("100");  // the base amount
  QString Text2;                          // the amount of the selected pending bet
  // Label4(0..2): kind, combination and odds of the selected pending bet.
  std::array<QString, 3> Label4 = {QStringLiteral("種類："), QStringLiteral("買目："),
                                   QStringLiteral("オッズ：")};
  QString L_AT_Tousi = QStringLiteral("0");
  QString L_AT_Harai = QStringLiteral("0");
  QString L_AT_Balance = QStringLiteral("0");
  QString L_AT_KRitu = QStringLiteral("0.0%");
};

// A message of the race views: none while the program runs one race automatically.
void ShowTrioMessage(const QString& text, bool warning = false);

// The Click of an odds cell (row, column) of an axis grid, the window's current tab
// having the given caption: the combination becomes a pending bet with the base amount of
// Text1, which is first put right by the amount checks when they would change it (with
// their message). Nothing for a label cell, a column without an axis horse, a cell painted
// as pending or an empty cell; the limit message at 50 pending bets. True when a bet was
// added (the axis grid is then repainted).
bool AddTrioPendingBet(TrioPurchaseTabState& tab, TrioPendingBets& pending, const AxisGrid& grid,
                       int row, int column, const QString& tabCaption);

// The Click of the pending grid on a row: marks the row and shows its bet in the labels
// and Text2; a row without a bet resets them.
void SelectTrioPendingRow(TrioPurchaseTabState& tab, int row);

// The KeyPress of Text2 (13 for Enter): while a bet is selected, other keys pass the
// digits-only filter (a dropped key is set to 0) and Enter runs the amount checks on
// Text2 and stores the amount in the grid and in the pending bet.
void TrioAmountKeyPress(TrioPurchaseTabState& tab, TrioPendingBets& pending, qint16& keyCode);

// The refresh of the tab: both grids written from the lists, the bought bets tallied
// against the day's "HR" lines.
void RefreshTrioPurchaseTab(TrioPurchaseTabState& tab, const TrioPendingBets& pending,
                            const TrioPurchaseList& bought, const QStringList& dayLines);

// Picture2(4): the pending grid and every pending bet emptied.
void ClearTrioPendingList(TrioPurchaseTabState& tab, TrioPendingBets& pending);
// Picture2(3): the bought grid, the list and the totals emptied (the day file stays).
void ClearTrioBoughtList(TrioPurchaseTabState& tab, TrioPurchaseList& bought);

}  // namespace bv
