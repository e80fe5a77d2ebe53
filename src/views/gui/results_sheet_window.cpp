#include "views/gui/results_sheet_window.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>
#include <vector>

#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/grid_cell_delegate.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/twips.h"
#include "kit/gui/whole_text.h"
#include "run/run_tables.h"
#include "views/gui/results_print_window.h"
#include "views/gui/view_grid.h"

namespace bv {

namespace {

constexpr int kClientWidth = 15180;
constexpr int kClientHeight = 11145;
constexpr int kHeaderRowTwips = 210;
constexpr int kHeaderRows = 3;  // the two hidden rows and the dates' row
// The design's places (twips): the header grid, and block 0's label and grid; each block lies
// kBlockStep below the one before.
constexpr int kLeft = 30;
constexpr int kGridWidth = 15135;
constexpr int kHeaderHeight = 225;
constexpr int kLabelTop = 240;
constexpr int kLabelWidth = 15105;
constexpr int kLabelHeight = 315;
constexpr int kGridTop = 420;
constexpr int kGridHeight = 3435;
constexpr int kBlockStep = 3630;

// A grid of the sheet, made with its two hidden rows; it takes up to `rows` rows, as many as
// its design gives it, when its cells are written. A click on it opens the print
// confirmation and selects nothing: no cell stands out in another colour than its own, on
// the screen or on the printed page. It never scrolls (it has no scroll bar to bring its
// first rows back): a click on its lowest row, which the block below covers in part, moves
// nothing, and neither does the wheel (RP4500::eventFilter).
QTableWidget* makeSheetGrid(const QString& name, int rows, QWidget* parent) {
  QTableWidget* g = makeViewGrid(name, 2, kSheetColumns, parent);
  g->setSelectionMode(QAbstractItemView::NoSelection);
  g->setAutoScroll(false);
  setViewGridRowLimit(g, rows);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setFocusPolicy(Qt::NoFocus);
  g->verticalHeader()->setMinimumSectionSize(1);
  return g;
}

int designedWidth(int column) { return px(column == 2 ? kSheetHeaderColumnTwips : kSheetRaceColumnTwips); }

// The widths (pixels) of columns 2 to 14: each as designed, widened to show the widest line
// of its texts (the header's and every block's) whole at the legible size, as far as the
// window still fits the screen. A day without a dead heat has none wider than designed.
std::vector<int> columnWidths(const QTableWidget* grid, const ResultsSheet& sheet) {
  const QFont legible = LegibleFont(grid->font());
  const TextWidth widthOf = [&legible](const QString& text) { return LaidOutLines(legible, text).width(); };
  std::vector<int> designed, wanted;
  for (int c = 2; c < kSheetColumns; ++c) {
    designed.push_back(designedWidth(c));
    wanted.push_back(ColumnShowingWhole(grid, grid->font(), SheetWidestLine(sheet, c, widthOf), designed.back()));
  }
  return WidthsWithin(designed, wanted, kWidestWindowPixels - px(kClientWidth));
}

// Places a block's label and grid where the design has them, `lower` pixels lower (the
// blocks above it grew), `wider` pixels wider (the columns widened) and the grid `taller`
// pixels taller (its rows of two lines).
void placeBlock(QLabel* label, QTableWidget* grid, int k, int lower, int wider, int taller) {
  label->setGeometry(px(kLeft), px(kLabelTop + kBlockStep * k) + lower, px(kLabelWidth) + wider, px(kLabelHeight));
  grid->setGeometry(px(kLeft), px(kGridTop + kBlockStep * k) + lower, px(kGridWidth) + wider, px(kGridHeight) + taller);
}

void setColumnWidths(QTableWidget* g, const std::vector<int>& widths) {
  for (int c = 2; c < kSheetColumns; ++c) g->setColumnWidth(c, widths[static_cast<size_t>(c - 2)]);
}

}  // namespace

RP4500::RP4500(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RP4500"));
  setWindowTitle(QStringLiteral("BrevantⅡ　出馬/結果表"));
  setAttribute(Qt::WA_DeleteOnClose);
  setViewBackground(this, QColor(255, 255, 128));
  laidOut_ = QSize(px(kClientWidth), px(kClientHeight));
  LayOutAt(this, laidOut_);

  QTableWidget* header = makeSheetGrid(QStringLiteral("MSMI_0"), kHeaderRows, this);
  // As wide as the blocks' grids below, whose columns it heads: its edge inside the client.
  placeTwips(header, kLeft, 0, kGridWidth, kHeaderHeight);
  MSMI.add(0, header);
  for (int k = 0; k < kSheetBlocks; ++k) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("MSL_%1").arg(k));
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::Text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The grid below covers all but the label's top 180 twips (12 pixels): a font whose
    // letters stand whole in them.
    QFont font = label->font();
    font.setPixelSize(9);
    label->setFont(font);
    label->hide();
    MSL.add(k, label);
    QTableWidget* grid = makeSheetGrid(QStringLiteral("MSFG_%1").arg(k), kSheetRows, this);
    placeBlock(label, grid, k, 0, 0, 0);
    grid->hide();
    MSFG.add(k, grid);
  }
  for (QTableWidget* g : MSMI.controls() + MSFG.controls()) g->viewport()->installEventFilter(this);
  for (QLabel* l : MSL.controls()) l->installEventFilter(this);

  // The sheet is taller than the room under the main window on a screen 1000 pixels high:
  // it covers the main window's foot rather than run off the screen.
  showSheet(SelectedDayResultsSheet());
  DockUnderMainWindow(this);
}

void RP4500::showSheet(const ResultsSheet& sheet) {
  if (!sheet.dateSelected) return;
  QTableWidget* header = MSMI(0);
  const std::vector<int> widths = columnWidths(header, sheet);
  // How much wider than designed the columns are; how much lower a block stands (the
  // blocks above it grew).
  int wider = 0;
  for (int c = 2; c < kSheetColumns; ++c) wider += widths[static_cast<size_t>(c - 2)] - designedWidth(c);
  int lower = 0;
  header->hide();
  header->clear();
  header->setColumnCount(kSheetColumns);
  setViewGridRows(header, kHeaderRows);
  setColumnWidths(header, widths);
  header->setRowHeight(2, px(kHeaderRowTwips));
  for (int c = 2; c < kSheetColumns; ++c) {
    setViewCellText(header, 2, c, sheet.header[c]);
    setViewCellAlignment(header, 2, c, Qt::AlignCenter);
  }
  header->show();

  for (int k = 0; k < kSheetBlocks; ++k) {
    MSL(k)->hide();
    MSFG(k)->hide();
  }
  int bottom = 0;  // of the last block shown
  for (int k = 0; k < sheet.blocks.size() && k < kSheetBlocks; ++k) {
    const ResultsSheetBlock& b = sheet.blocks[k];
    QTableWidget* g = MSFG(k);
    g->clear();
    g->setColumnCount(kSheetColumns);
    setViewGridRows(g, kSheetRows);
    setColumnWidths(g, widths);
    for (int r = 2; r < kSheetRows; ++r) {
      for (int c = 2; c < kSheetColumns; ++c) setViewCellText(g, r, c, b.cells[r][c]);
    }
    int taller = 0;
    for (int r = 2; r <= kSheetFormattedLastRow; ++r) {
      // A row of two lines (a dead heat's result) is two rows high.
      const int height = SheetRowLines(b, r) * px(kSheetRowTwips);
      g->setRowHeight(r, height);
      taller += height - px(kSheetRowTwips);
      for (int c = 3; c < kSheetColumns; ++c) setViewCellAlignment(g, r, c, Qt::AlignCenter);
      for (int c = 2; c < kSheetColumns; ++c)
        if (b.backs[r][c]) setViewCellBack(g, r, c, *b.backs[r][c]);
    }
    MSL(k)->setText(b.label);
    placeBlock(MSL(k), g, k, lower, wider, taller);
    lower += taller;
    bottom = g->geometry().bottom() + 1;
    MSL(k)->show();
    g->show();
  }
  header->setGeometry(px(kLeft), 0, px(kGridWidth) + wider, px(kHeaderHeight));
  // The design's margin under the last block's grid.
  const int margin = px(kClientHeight) - px(kGridTop + kBlockStep * (kSheetBlocks - 1) + kGridHeight);
  laidOut_ = QSize(px(kClientWidth) + wider, std::max(px(kClientHeight), bottom + margin));
  LayOutAt(this, laidOut_);
}

QSize RP4500::sizeHint() const { return laidOut_; }

bool RP4500::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) return true;  // the sheet's grids stand still
  if (event->type() == QEvent::MouseButtonRelease) ShowPrintConfirmation();
  return QWidget::eventFilter(watched, event);
}

ResultsSheet SelectedDayResultsSheet() {
  const MainWindowLink* main = mainWindowLink();
  if (!main || ListIndex(main->List1) < 0 || !main->List1->currentItem()) return {};
  QStringList venues;
  for (int i = 0; i < main->List2->count(); ++i) venues << main->List2->item(i)->text();
  return BuildResultsSheet(main->List1->currentItem()->text(), venues,
                           runTables().dayStore.lines());
}

}  // namespace bv
