#pragma once
// A window's grid as the user reads it by the keyboard: a click on a cell, the keys a list is
// scrolled with, stray keys and Tab, each pressed as the platform delivers it
// (support/user_input.h). Each check gives its faults, each described; none, when the grid
// behaves as a list does. The grid's window must be shown and active.
#include <QImage>
#include <QList>
#include <QStringList>

#include "support/qt_printers.h"

class QTableView;
class QWidget;

namespace bv::test {

// A left click in the middle of the grid's cell, through its window.
void UserClicksCell(QTableView* grid, int row, int column);

// The grid has the keyboard focus, marks no cell (none selected, none current) and shows
// its rows from the top, or from the row `top` of its scroll bar.
QStringList FocusFaults(const QTableView* grid, int top = 0);

// Each key a list is scrolled with, pressed in the grid (which has the focus and more rows
// than its view shows) from a place where it moves the view, and at the end it moves towards
// (where it moves nothing): Down and Up a row (at the top, past the grid's spacer rows of no
// height, which show nothing); PageDown brings the first row the view did not show whole to
// the top, PageUp the row above the top to the foot, no row passed over (or the view stops
// at the list's end); Home and Ctrl+Home the list's first row to the top, End and Ctrl+End
// its last row whole to the foot; Left and Right, the columns all shown, move nothing. After
// each key the grid keeps the focus, marks no cell and shows no row cut at its top.
QStringList ListKeyFaults(QTableView* grid);

// The rows the user sees whole: each inside the grid's view, its window and the available area
// of the window's screen, and under none of the window's own scroll bars.
QList<int> RowsSeenWhole(const QTableView* grid);

// The rows that show something and hold a text, never seen whole (RowsSeenWhole) while `key`
// is pressed in the grid again and again from its top (Home first; from its foot, End first,
// for keys that scroll up) until the view moves no more; each described.
QStringList RowsNeverSeenFaults(QTableView* grid, int key);

// The rows (columns) the grid shows in part at its view's top (left edge), each described:
// none where the view starts at a row's top and a column's left edge.
QStringList CutAtTheTopFaults(const QTableView* grid);

// Keys that scroll no list (letters, digits, Space, Enter, Delete, Backspace, Escape, F2,
// Ctrl+A, Ctrl+C, Ctrl+V, the menu key) and a text an input method commits, in the grid with
// the focus: the view does not move, the grid keeps the focus and marks no cell, and nothing
// else the window shows changes (a text, a button's state, a scroll bar, another window).
QStringList StrayKeyFaults(QTableView* grid);

// Tab takes the focus from the grid (where it has it) and, pressed again and again, round the
// window's controls back to the grid, which takes it marking no cell; Shift+Tab likewise
// backwards.
QStringList TabFaults(QTableView* grid);

// The grid's cells as they are drawn now.
QImage CellsPicture(const QTableView* grid);

// What the window shows the user: its controls' texts, the buttons' states, the grids' cells,
// the scroll bars' places, and the program's windows shown.
QStringList ShownState(const QWidget* window);

}  // namespace bv::test
