/*
 * Holds one venue's race grid as a fixed 34 by 15 array of cells. text and setText check bounds,
 * so reads outside the grid give empty text and writes outside it do nothing. build clears the
 * table, then fills the row titles and each race's times. setStatus writes and colours the status
 * cell, tickets joins the ticket rows with the overflow list, and hasRaceToRun looks only at the
 * post time row. Painting a cell also makes it the grid's current cell.
 */
#include "autorun/auto_race_table.h"

namespace bv {

QString AutoRaceTable::text(int row, int column) const {
  return inRange(row, column) ? cells[row][column].text : QString();
}

void AutoRaceTable::setText(int row, int column, const QString& t) {
  if (inRange(row, column)) cells[row][column].text = t;
}

// Each paint moves Row and Col, so after a series of paints the last painted cell is the current
// one.
void AutoRaceTable::paint(int row, int column, unsigned back, unsigned fore) {
  if (!inRange(row, column)) return;
  Row = row;
  Col = column;
  TableCell& cell = cells[row][column];
  cell.painted = true;
  cell.back = back;
  cell.selectionBack = back;
  cell.fore = fore;
  cell.centred = true;
}

QStringList AutoRaceTable::tickets(int column) const {
  QStringList all;
  if (column < 0 || column >= kTableColumns) return all;
  // Reading stops at the first empty ticket row. With rows 8 and 9 filled and row 10 empty, row 11
  // is not read even when it holds text.
  for (int row = kFirstTicketRow; row <= kLastTicketRow && !cells[row][column].text.isEmpty(); ++row)
    all << cells[row][column].text;
  // The tickets that did not fit in the rows always come after the row tickets, in their stored
  // order.
  return all + ticketsBeyondRows[column];
}

// Assigning a default table also empties ticketsBeyondRows and sets built back to false.
void AutoRaceTable::clear() { *this = AutoRaceTable{}; }

void AutoRaceTable::build(const std::array<QString, 12>& postTimes,
                          const std::array<QString, 12>& betTimes,
                          const std::array<QString, 12>& confirmTimes) {
  clear();
  built = true;
  // Row 2 gets AutoTableRowTitle(2), which is empty, so the status cell stays blank until
  // setStatus writes it.
  for (int row = kStatusRow; row < kTableRows; ++row) cells[row][kTitleColumn].text = AutoTableRowTitle(row);
  for (int race = 1; race <= 12; ++race) {
    // Race 1 lands in column 3 and race 12 in column 14.
    const int c = race + 2;
    // An empty post time leaves the whole column empty, its header included.
    if (postTimes[race - 1].isEmpty()) continue;
    cells[kStatusRow][c].text = QString::number(race) + QLatin1Char('R');
    cells[kPostTimeRow][c].text = postTimes[race - 1];
    cells[kBetTimeRow][c].text = betTimes[race - 1];
    cells[kConfirmTimeRow][c].text = confirmTimes[race - 1];
  }
}

void AutoRaceTable::setStatus(const QString& status) {
  setText(kStatusRow, kTitleColumn, status);
  // The running and resumed statuses, like any text other than the two stop statuses, get the
  // green back.
  unsigned back = kRunningBack;
  if (status == kStatusStopped) back = kStoppedBack;
  else if (status == kStatusEmergency) back = kUserStoppedBack;
  paint(kStatusRow, kTitleColumn, back, colour::kWhite);
}

bool AutoRaceTable::hasRaceToRun() const {
  for (int c = kFirstRaceColumn; c <= kLastRaceColumn; ++c) {
    if (!text(kPostTimeRow, c).isEmpty()) return true;
  }
  return false;
}

QString AutoTableRowTitle(int row) {
  switch (row) {
    case 3: return QStringLiteral("出走時間");
    case 4: return QStringLiteral("買い目処理");
    case 5: return QStringLiteral("確定処理");
    case 6: return QStringLiteral("購入金額");
    case 7: return QStringLiteral("払戻金額");
    case 26: return QStringLiteral("処理区分");
    case 27: return QStringLiteral("コース区分");
    case 28: case 29: return QStringLiteral("結果用　単勝");
    case 30: case 31: return QStringLiteral("結果用　枠連");
    case 32: case 33: return QStringLiteral("結果用　馬連");
    default: break;
  }
  // Ticket rows are numbered from 0: row 8 gets suffix 0 and row 25 gets 17.
  if (row >= kFirstTicketRow && row <= kLastTicketRow) return QStringLiteral("購入券：額") + QString::number(row - kFirstTicketRow);
  return QString();
}

}  // namespace bv
