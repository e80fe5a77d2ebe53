/*
 * Holds the purchase tab's grids and labels and keeps them in step with the pending and bought
 * lists. A click on an odds cell adds a pending bet. A click on the pending grid selects a row,
 * whose bet then shows in the labels and in Text2. Enter in Text2 writes a checked amount back to
 * the grid and to the pending bet, using grid row minus 2 as the list index because data rows
 * start at row 2. The refresh rebuilds both grids from a tally of the lists against the day's
 * payout lines, and each clearing empties a grid and its list together.
 */
#include "views/trio_purchase_tab.h"

#include "platform/messages.h"
#include "kit/key_filter.h"
#include "run/run_state.h"
#include "views/trio_bet_tally.h"

namespace bv {

QString TrioBetGrid::text(int row, int column) const {
  // A row or column outside the grid gives an empty text instead of an out-of-range index; row -1
  // before the first click relies on this.
  if (row < 0 || row >= rowCount() || column < 0 || column >= kColumns) return QString();
  return rows[row][static_cast<size_t>(column)].text;
}

void TrioBetGrid::setText(int row, int column, const QString& text) {
  // A row beyond the end grows the grid, so writing row 60 adds rows 51 to 60; a column outside 0
  // to 7 is ignored.
  if (row < 0 || column < 0 || column >= kColumns) return;
  ensureRows(row + 1);
  rows[row][static_cast<size_t>(column)].text = text;
}

void TrioBetGrid::clear() {
  // The rows stay, so a cleared grid keeps its laid-out 51 rows or more.
  for (auto& row : rows) row.fill(TrioBetCell{});
  selectionColour = kViewWhite;
}

void TrioBetGrid::ensureRows(int n) {
  while (rowCount() < n) rows.append(std::array<TrioBetCell, kColumns>{});
}

void ShowTrioMessage(const QString& text, bool warning) {
  // During an automatic run no message box is shown, so nothing waits for a click.
  if (runState().autoRunFlag) return;
  messages::show(text, MsgButtons::Ok, warning ? MsgIcon::Exclamation : MsgIcon::None);
}

bool AddTrioPendingBet(TrioPurchaseTabState& tab, TrioPendingBets& pending, const AxisGrid& grid,
                       int row, int column, const QString& tabCaption) {
  // Rows 0 to 3 and columns 0 to 2 are heading cells of the axis grid; row 2 of a column holds its
  // axis horse.
  if (row < 4 || column < 3 || row >= AxisGrid::kSize || column >= AxisGrid::kSize) return false;
  if (grid.text[2][column].isEmpty()) return false;
  // A cell already painted as pending is not added a second time.
  if (grid.back[row][column] == kPendingBack) return false;
  // The limit is checked before the odds, so a full list shows its message even for an empty cell.
  if (pending.full()) {
    ShowTrioMessage(QStringLiteral("一度に買える馬券数５０点を超えますので、一旦購入して下さい。"));
    return false;
  }
  const QString odds = grid.text[row][column];
  if (odds.isEmpty()) return false;
  // A base amount the amount checks would change is put right first, so that every bet
  // is added with an amount that can be bought and saved.
  const TrioAmountCheck base = CheckTrioAmount(tab.Text1);
  if (base.text != tab.Text1) {
    if (!base.warning.isEmpty()) ShowTrioMessage(base.warning, true);
    tab.Text1 = base.text;
  }
  // The third character of the caption decides the kind: 複 gives "1", and anything else gives "0".
  const QString kind = tabCaption.mid(2, 1) == QStringLiteral("複") ? QStringLiteral("1") : QStringLiteral("0");
  return pending.add({kind, AxisCellCombination(grid, row, column), odds, tab.Text1});
}

void SelectTrioPendingRow(TrioPurchaseTabState& tab, int row) {
  TrioBetGrid& g = tab.pendingGrid;
  g.currentRow = row;
  // Every row is reset first, so only one row stays marked; columns 0 to 6 are recoloured and
  // column 7 keeps its colours.
  for (auto& cells : g.rows) {
    for (int c = 0; c <= 6; ++c) {
      cells[static_cast<size_t>(c)].back = kViewWhite;
      cells[static_cast<size_t>(c)].fore = kViewBlack;
    }
  }
  g.selectionColour = kViewWhite;
  // An empty kind also covers a row outside the grid, so the indexing below only meets existing
  // rows.
  if (g.text(row, 2).isEmpty()) {
    tab.Label4 = {QStringLiteral("種類 "), QStringLiteral("買目 "), QStringLiteral("オッズ ")};
    tab.Text2.clear();
    return;
  }
  for (int c = 0; c <= 6; ++c) {
    g.rows[row][static_cast<size_t>(c)].back = kPendingBack;
    g.rows[row][static_cast<size_t>(c)].fore = kViewWhite;
  }
  g.selectionColour = kPendingBack;
  tab.Label4 = {QStringLiteral("種類 ") + g.text(row, 2), QStringLiteral("買目 ") + g.text(row, 3),
                QStringLiteral("オッズ ") + g.text(row, 4) + QStringLiteral(" 倍")};
  tab.Text2 = g.text(row, 5);
}

void TrioAmountKeyPress(TrioPurchaseTabState& tab, TrioPendingBets& pending, qint16& keyCode) {
  const int r = tab.pendingGrid.currentRow;
  // Before the first click currentRow is -1, which reads as empty, so keys do nothing until a bet
  // is selected.
  if (tab.pendingGrid.text(r, 2).isEmpty()) return;
  if (keyCode != 13) {
    FilterKeyPress(kNumericSingleByteMask, kNumericDoubleByteMask, keyCode);
    return;
  }
  const TrioAmountCheck checked = CheckTrioAmount(tab.Text2);
  if (!checked.warning.isEmpty()) ShowTrioMessage(checked.warning, true);
  tab.Text2 = checked.text;
  tab.pendingGrid.setText(r, 5, checked.text);
  // Grid row 2 holds pending entry 0, so row 5 updates entry 3; a row past the list's end changes
  // only the grid.
  const int n = r - 2;
  if (n >= 0 && n < pending.count()) pending.entries[static_cast<size_t>(n)].amount = checked.text;
}

void RefreshTrioPurchaseTab(TrioPurchaseTabState& tab, const TrioPendingBets& pending,
                            const TrioPurchaseList& bought, const QStringList& dayLines) {
  const TrioPurchaseTab tally = TallyTrioPurchaseTab(pending, bought, BuildTrioPayoutTable(dayLines));
  tab.pendingGrid.clear();
  tab.L_AT_Tousi = QStringLiteral("0");
  tab.L_AT_Harai = QStringLiteral("0");
  for (int n = 0; n < tally.pending.size(); ++n) {
    const TrioPendingBet& b = tally.pending[n];
    // Beyond the laid-out rows, the grid grows to keep one empty row after the row being written.
    tab.pendingGrid.ensureRows(n + 4);
    const QString cells[4] = {b.kind, b.combination, b.odds, b.amount};
    for (int c = 0; c < 4; ++c) tab.pendingGrid.setText(n + 2, c + 2, cells[c]);
  }
  tab.boughtGrid.clear();
  for (const TrioBoughtRow& b : tally.bought) {
    // The row follows the entry's index in the bought list, not its place in the tally, so an
    // entry the tally leaves out keeps an empty row.
    const int row = b.entry + 2;
    tab.boughtGrid.ensureRows(b.entry + 4);
    const QString cells[6] = {b.label, b.kindName, b.combination, b.odds, b.amount, b.payout};
    for (int c = 0; c < 6; ++c) {
      tab.boughtGrid.setText(row, c + 2, cells[c]);
      // A hit paints all six shown cells of its row and also sets the grid's selection colour.
      if (b.hit) tab.boughtGrid.rows[row][static_cast<size_t>(c + 2)].back = kWinningBack;
    }
    if (b.hit) tab.boughtGrid.selectionColour = kWinningBack;
  }
  tab.L_AT_Tousi = QString::number(tally.tousi);
  tab.L_AT_Harai = QString::number(tally.harai);
  tab.L_AT_Balance = QString::number(tally.balance());
  if (tally.recoveryRate) tab.L_AT_KRitu = *tally.recoveryRate;
}

void ClearTrioPendingList(TrioPurchaseTabState& tab, TrioPendingBets& pending) {
  tab.pendingGrid.clear();
  pending.clear();
}

void ClearTrioBoughtList(TrioPurchaseTabState& tab, TrioPurchaseList& bought) {
  tab.L_AT_Tousi = QStringLiteral("0");
  tab.L_AT_Harai = QStringLiteral("0");
  tab.L_AT_Balance = QStringLiteral("0");
  // The totals go back to the same texts the tab starts with.
  tab.L_AT_KRitu = QStringLiteral("0.0%");
  tab.boughtGrid.clear();
  bought.clear();
}

}  // namespace bv
