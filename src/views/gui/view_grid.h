#pragma once
// The grids of the race views: a QTableWidget laid out as the views' grids are (rows 0-1
// and columns 0-1 never shown, so that the rows and columns keep their given indices),
// with cell texts and colours set one cell at a time; and the background of a view window.
#include <QColor>
#include <QTableWidget>

#include "kit/gui/colour_painting.h"

namespace bv {

// A grid of the given size, no headers, no editing; rows 0-1 and columns 0-1 hidden.
QTableWidget* makeViewGrid(const QString& objectName, int rows, int cols, QWidget* parent);
// Sets the number of rows, hiding rows 0 and 1 again.
void setViewGridRows(QTableWidget* grid, int rows);
// The most rows the grid's design gives it: a cell written beyond its rows and within these
// grows the grid to that cell's row. A grid without a limit keeps its rows.
void setViewGridRowLimit(QTableWidget* grid, int rows);
// Empties every cell's text and colours (rows and columns stay).
void clearViewGrid(QTableWidget* grid);
// The cell at (row, col), made when it has none yet; a row beyond the grid's rows grows the
// grid as far as its row limit allows. A cell the grid cannot hold (beyond that limit or
// beyond its columns) is refused: nothing is made and the result is null.
QTableWidgetItem* viewCell(QTableWidget* grid, int row, int col);
QString viewCellText(const QTableWidget* grid, int row, int col);
// The setters below return whether the cell was written: false for a cell the grid cannot
// hold (viewCell), which is left as it was. An empty text where no cell is needs none.
bool setViewCellText(QTableWidget* grid, int row, int col, const QString& text);
// Sets a cell's background. The painters set the grid's selection colour to the last
// background they set once they are done.
bool setViewCellBack(QTableWidget* grid, int row, int col, unsigned colour);
void setViewSelectionColour(QTableWidget* grid, unsigned colour);
bool setViewCellFore(QTableWidget* grid, int row, int col, unsigned colour);
bool setViewCellAlignment(QTableWidget* grid, int row, int col, Qt::Alignment alignment);
// The background of a cell as set (white when none was).
unsigned viewCellBack(const QTableWidget* grid, int row, int col);
// Heading cells: brown, white text, centred.
bool setViewHeading(QTableWidget* grid, int row, int col, const QString& text);
// Column widths in twips.
void setViewColumnWidth(QTableWidget* grid, int col, int twips);

// A window's (or a control's) own background colour.
void setViewBackground(QWidget* w, const QColor& colour);

}  // namespace bv
