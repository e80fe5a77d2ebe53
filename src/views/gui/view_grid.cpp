#include "views/gui/view_grid.h"

#include <QApplication>
#include <QHeaderView>

#include "kit/gui/colour_painting.h"
#include "kit/gui/grid_cell_delegate.h"
#include "kit/gui/twips.h"
#include "views/view_colours.h"

namespace bv {

namespace {

// The property holding a grid's row limit (setViewGridRowLimit).
constexpr char kRowLimit[] = "bvRowLimit";

// Runs `write` on the cell when the grid can hold it (viewCell); whether it could.
template <class Write>
bool writeCell(QTableWidget* grid, int row, int col, Write write) {
  QTableWidgetItem* item = viewCell(grid, row, col);
  if (item) write(*item);
  return item != nullptr;
}

}  // namespace

QTableWidget* makeViewGrid(const QString& objectName, int rows, int cols, QWidget* parent) {
  auto* g = new QTableWidget(rows, cols, parent);
  g->setObjectName(objectName);
  g->setItemDelegate(new GridCellDelegate(g));
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(px(255));
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  // The grids' widths are given in twips for the small grid font of the views: the window's
  // family at 10 pixels (only the size is the grid's own). The cells' texts stand in the
  // whole cell, as the style places them.
  QFont small;
  small.setPixelSize(10);
  g->setFont(small);
  g->setTextElideMode(Qt::ElideNone);
  // The grid keeps the application's colours whatever its window's back (its grid lines
  // among them). The current cell is drawn in the selection colour that the painters set,
  // with the cell's text in black.
  QPalette p = QApplication::palette(g);
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setResolveMask(~QPalette::ResolveMask(0));
  g->setPalette(p);
  g->setColumnHidden(0, true);
  g->setColumnHidden(1, true);
  setViewGridRows(g, rows);
  return g;
}

void setViewGridRows(QTableWidget* grid, int rows) {
  grid->setRowCount(rows);
  for (int r = 0; r < 2 && r < rows; ++r) grid->setRowHidden(r, true);
}

void setViewGridRowLimit(QTableWidget* grid, int rows) { grid->setProperty(kRowLimit, rows); }

void clearViewGrid(QTableWidget* grid) {
  grid->clearContents();
}

QTableWidgetItem* viewCell(QTableWidget* grid, int row, int col) {
  if (row < 0 || col < 0 || col >= grid->columnCount()) return nullptr;
  if (row >= grid->rowCount()) {
    // A grid takes no cell beyond its rows: the cell would be neither shown nor freed.
    if (row >= grid->property(kRowLimit).toInt()) return nullptr;
    setViewGridRows(grid, row + 1);
  }
  QTableWidgetItem* item = grid->item(row, col);
  if (!item) {
    item = new QTableWidgetItem;
    grid->setItem(row, col, item);
  }
  return item;
}

QString viewCellText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item ? item->text() : QString();
}

bool setViewCellText(QTableWidget* grid, int row, int col, const QString& text) {
  if (text.isEmpty() && !grid->item(row, col)) return true;
  return writeCell(grid, row, col, [&text](QTableWidgetItem& item) { item.setText(text); });
}

bool setViewCellBack(QTableWidget* grid, int row, int col, unsigned colour) {
  return writeCell(grid, row, col, [colour](QTableWidgetItem& item) { item.setBackground(ColourOf(colour)); });
}

void setViewSelectionColour(QTableWidget* grid, unsigned colour) {
  QPalette p = grid->palette();
  const QColor c = ColourOf(colour);
  p.setColor(QPalette::Highlight, c);
  // The selected cell's text stays readable on a dark selection colour.
  p.setColor(QPalette::HighlightedText, qGray(c.rgb()) < 128 ? Qt::white : Qt::black);
  grid->setPalette(p);
}

bool setViewCellFore(QTableWidget* grid, int row, int col, unsigned colour) {
  return writeCell(grid, row, col, [colour](QTableWidgetItem& item) { item.setForeground(ColourOf(colour)); });
}

bool setViewCellAlignment(QTableWidget* grid, int row, int col, Qt::Alignment alignment) {
  return writeCell(grid, row, col, [alignment](QTableWidgetItem& item) { item.setTextAlignment(alignment); });
}

unsigned viewCellBack(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  if (!item || item->background().style() == Qt::NoBrush) return kViewWhite;
  const QColor c = item->background().color();
  return colourValue(c.red(), c.green(), c.blue());
}

bool setViewHeading(QTableWidget* grid, int row, int col, const QString& text) {
  const bool written = writeCell(grid, row, col, [&text](QTableWidgetItem& item) {
    item.setText(text);
    item.setTextAlignment(Qt::AlignCenter);
    item.setForeground(Qt::white);
    item.setBackground(ColourOf(kHeadingBrown));
  });
  if (written) setViewSelectionColour(grid, kHeadingBrown);
  return written;
}

void setViewColumnWidth(QTableWidget* grid, int col, int twips) { grid->setColumnWidth(col, px(twips)); }

void setViewBackground(QWidget* w, const QColor& colour) {
  w->setAutoFillBackground(true);
  SetPaletteColours(w, {{QPalette::Window, colour}});
}

}  // namespace bv
