#include "views/gui/results_sheet_window.h"

#include <QEvent>
#include <QHeaderView>

#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/twips.h"
#include "run/run_tables.h"
#include "views/gui/results_print_window.h"
#include "views/gui/view_grid.h"

namespace bv {

namespace {

constexpr int kClientWidth = 15180;
constexpr int kClientHeight = 11145;
constexpr int kBlockStep = 3630;
constexpr int kHeaderRowTwips = 210;
constexpr int kHeaderRows = 3;  // the two hidden rows and the dates' row

// A grid of the sheet, made with its two hidden rows; it takes up to `rows` rows, as many as
// its design gives it, when its cells are written.
QTableWidget* makeSheetGrid(const QString& name, int rows, QWidget* parent) {
  QTableWidget* g = makeViewGrid(name, 2, kSheetColumns, parent);
  setViewGridRowLimit(g, rows);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setFocusPolicy(Qt::NoFocus);
  g->verticalHeader()->setMinimumSectionSize(1);
  return g;
}

void setColumnWidths(QTableWidget* g) {
  setViewColumnWidth(g, 2, kSheetHeaderColumnTwips);
  for (int c = 3; c < kSheetColumns; ++c) setViewColumnWidth(g, c, kSheetRaceColumnTwips);
}

}  // namespace

RP4500::RP4500(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RP4500"));
  setWindowTitle(QStringLiteral("BrevantⅡ　出馬/結果表"));
  setAttribute(Qt::WA_DeleteOnClose);
  setViewBackground(this, QColor(255, 255, 128));
  resize(px(kClientWidth), px(kClientHeight));

  QTableWidget* header = makeSheetGrid(QStringLiteral("MSMI_0"), kHeaderRows, this);
  // As wide as the blocks' grids below, whose columns it heads: its edge inside the client.
  placeTwips(header, 30, 0, 15135, 225);
  MSMI.add(0, header);
  for (int k = 0; k < kSheetBlocks; ++k) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("MSL_%1").arg(k));
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::Text);
    placeTwips(label, 30, 240 + kBlockStep * k, 15105, 315);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The grid below covers all but the label's top 180 twips (12 pixels): a font whose
    // letters stand whole in them.
    QFont font = label->font();
    font.setPixelSize(9);
    label->setFont(font);
    label->hide();
    MSL.add(k, label);
    QTableWidget* grid = makeSheetGrid(QStringLiteral("MSFG_%1").arg(k), kSheetRows, this);
    placeTwips(grid, 30, 420 + kBlockStep * k, 15135, 3435);
    grid->hide();
    MSFG.add(k, grid);
  }
  for (QTableWidget* g : MSMI.controls() + MSFG.controls()) g->viewport()->installEventFilter(this);
  for (QLabel* l : MSL.controls()) l->installEventFilter(this);

  // The sheet is taller than the room under the main window on a screen 1000 pixels high:
  // it covers the main window's foot rather than run off the screen.
  DockUnderMainWindow(this);
  showSheet(SelectedDayResultsSheet());
}

void RP4500::showSheet(const ResultsSheet& sheet) {
  if (!sheet.dateSelected) return;
  QTableWidget* header = MSMI(0);
  header->hide();
  header->clear();
  header->setColumnCount(kSheetColumns);
  setViewGridRows(header, kHeaderRows);
  setColumnWidths(header);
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
  for (int k = 0; k < sheet.blocks.size() && k < kSheetBlocks; ++k) {
    const ResultsSheetBlock& b = sheet.blocks[k];
    QTableWidget* g = MSFG(k);
    g->clear();
    g->setColumnCount(kSheetColumns);
    setViewGridRows(g, kSheetRows);
    setColumnWidths(g);
    for (int r = 2; r < kSheetRows; ++r) {
      for (int c = 2; c < kSheetColumns; ++c) setViewCellText(g, r, c, b.cells[r][c]);
    }
    for (int r = 2; r <= kSheetFormattedLastRow; ++r) {
      g->setRowHeight(r, px(kSheetRowTwips));
      for (int c = 3; c < kSheetColumns; ++c) setViewCellAlignment(g, r, c, Qt::AlignCenter);
      for (int c = 2; c < kSheetColumns; ++c)
        if (b.backs[r][c]) setViewCellBack(g, r, c, *b.backs[r][c]);
    }
    if (b.selectionColour) setViewSelectionColour(g, *b.selectionColour);
    MSL(k)->setText(b.label);
    MSL(k)->show();
    g->show();
  }
}

bool RP4500::eventFilter(QObject* watched, QEvent* event) {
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
