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
// Empties every cell's text and colours (rows and columns stay).
void clearViewGrid(QTableWidget* grid);
QTableWidgetItem* viewCell(QTableWidget* grid, int row, int col);
QString viewCellText(const QTableWidget* grid, int row, int col);
void setViewCellText(QTableWidget* grid, int row, int col, const QString& text);
// Sets a cell's background. The painters set the grid's selection colour to the last
// background they set once they are done.
void setViewCellBack(QTableWidget* grid, int row, int col, unsigned colour);
void setViewSelectionColour(QTableWidget* grid, unsigned colour);
void setViewCellFore(QTableWidget* grid, int row, int col, unsigned colour);
// The background of a cell as set (white when none was).
unsigned viewCellBack(const QTableWidget* grid, int row, int col);
// Heading cells: brown, white text, centred.
void setViewHeading(QTableWidget* grid, int row, int col, const QString& text);
// Column widths in twips.
void setViewColumnWidth(QTableWidget* grid, int col, int twips);

// A window's (or a control's) own background colour.
void setViewBackground(QWidget* w, const QColor& colour);

}  // namespace bv
