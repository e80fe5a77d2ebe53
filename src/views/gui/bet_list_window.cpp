#include "views/gui/bet_list_window.h"

#include <QHeaderView>
#include <algorithm>

#include "platform/gui/printing_service.h"
#include "platform/work_scope.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/table_pages.h"
#include "kit/gui/twips.h"
#include "kit/gui/unmarked_grid.h"
#include "kit/gui/window_scrolling.h"
#include "run/run_tables.h"

namespace bv {

namespace {

const QString kName = QStringLiteral("RP4999");
constexpr int kWindowWidth = 7200;
constexpr int kGridLeft = 60;
constexpr int kGridTop = 480;
constexpr int kGridWidth = 7080;
// The window's design height, which a list that scrolls keeps: its tallest grid whole, with
// the margin under it that a shorter grid's window gets.
constexpr int kWindowHeight = kGridTop + kBetListTallestGrid + 400;
// The grid's rows above its first bet: the two hidden ones and the course names.
constexpr int kHeadingRows = 3;

// The selection of the main window and its results panel.
class MainWindowSource : public BetListWindows {
 public:
  BetListSource source() override {
    BetListSource s;
    const MainWindowLink* main = mainWindowLink();
    if (!main) return s;
    const ScheduleEntry* entry =
        runTables().schedule.entryAtRow(ListIndex(main->List1), main->List1->count());
    const int venue = ListIndex(main->List2);
    const QListWidgetItem* race = main->List3->currentItem();
    if (!entry || venue < 0 || venue >= ScheduleEntry::kVenueBlocks || !race ||
        ListIndex(main->List3) < 0)
      return s;
    s.raceSelected = true;
    s.dateKey = entry->dateKey;
    s.dateText = entry->dateText;
    s.venueCode = entry->venues[static_cast<size_t>(venue)].venueCode;
    s.raceItem = race->text();
    for (int h = 0; h < 2; ++h) {
      auto text = [h](const ControlArray<QLabel>& labels) {
        const QLabel* l = labels(h);
        return l ? l->text() : QString();
      };
      s.L_Tan[static_cast<size_t>(h)] = text(*main->L_Tan);
      s.L_Waku[static_cast<size_t>(h)] = text(*main->L_Waku);
      s.L_Uma[static_cast<size_t>(h)] = text(*main->L_Uma);
    }
    return s;
  }
  void show(const BetListModel& model) override {
    auto* w = forms::loadAs<RP4999>(kName);
    if (!w) return;
    w->showModel(model);
    // Below the main window, clear of its menu bar; a list taller than the room under it
    // (a screen 1000 pixels high with a window manager's frames) rises until its bottom is on
    // the screen, covering the main window's foot.
    DockUnderMainWindow(w);
    w->show();
    w->raise();
    w->activateWindow();
  }
};

}  // namespace

RP4999::RP4999(QWidget* parent) : QWidget(parent) {
  setObjectName(kName);
  setWindowTitle(QStringLiteral("買目リスト"));
  UseDesignFont(this);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  placeTwips(Label1, 120, 120, 5400, 300);
  Command1 = new QPushButton(QStringLiteral("印刷"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  placeTwips(Command1, 5700, 60, 1200, 360);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  // A click marks no cell (a cell in another colour than its own would read as a hit); it
  // gives the grid the focus, and the keys scroll it as they scroll a list.
  MSFx = new UnmarkedGrid(this);
  MSFx->setObjectName(QStringLiteral("MSFx"));
  MSFx->horizontalHeader()->hide();
  MSFx->verticalHeader()->hide();
  MSFx->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  placeTwips(MSFx, kGridLeft, kGridTop, kGridWidth, 3000);
  // The design's window until a list is laid out.
  layout_.windowWidth = kWindowWidth;
  layout_.windowHeight = kWindowHeight;
  LayOutAt(this, sizeHint());
}

QSize RP4999::sizeHint() const { return QSize(px(layout_.windowWidth), px(layout_.windowHeight)); }

void RP4999::showModel(const BetListModel& model) {
  Label1->setText(model.title);
  MSFx->hide();
  MSFx->clear();
  MSFx->setColumnCount(kBetListColumns);
  MSFx->setRowCount(static_cast<int>(model.rows.size()));
  for (int c = 0; c < kBetListColumns; ++c) MSFx->setColumnWidth(c, px(kBetListColumnWidths[static_cast<size_t>(c)]));
  for (int r = 0; r < model.rows.size(); ++r) {
    MSFx->setRowHeight(r, r < 2 ? 0 : px(kBetListRowHeight));
    for (int c = 0; c < kBetListColumns; ++c) {
      const BetListCell& cell = model.rows[r][static_cast<size_t>(c)];
      auto* item = new QTableWidgetItem(cell.text);
      item->setTextAlignment(cell.alignment);
      auto colour = [](const BetListColour& c) { return QColor(c.red, c.green, c.blue); };
      if (cell.background) item->setBackground(colour(*cell.background));
      if (cell.foreground) item->setForeground(colour(*cell.foreground));
      MSFx->setItem(r, c, item);
    }
  }
  layout_ = ComputeBetListLayout(model.rowsAdded(), kBetListRowHeight, kGridTop, kGridWidth, kWindowWidth,
                                 kWindowHeight);
  SetLeastSize(this, QSize(0, 0));  // the last list's no longer holds
  LayOutAt(this, sizeHint());
  fitGrid();  // a hidden window has its resize told only when it is shown
  MSFx->show();
}

QRect RP4999::laidOutGrid() const {
  return QRect(px(kGridLeft), px(kGridTop), px(layout_.gridWidth), px(layout_.gridHeight));
}

void RP4999::fitGrid() {
  const int rows = MSFx->rowCount();
  if (rows == 0) return;  // no list shown yet: the design's place
  const QRect laid = laidOutGrid();
  // The room under the grid as laid out, kept in a shorter window.
  const int margin = sizeHint().height() - laid.y() - laid.height();
  const int frames = 2 * MSFx->frameWidth();
  // The smallest grid shows the course names and one row whole.
  const int smallest =
      rows > kHeadingRows
          ? std::min(laid.height(), frames + MSFx->verticalHeader()->sectionPosition(kHeadingRows) +
                                        MSFx->rowHeight(kHeadingRows))
          : laid.height();
  const int height = std::clamp(this->height() - margin - laid.y(), smallest, laid.height());
  const bool scrolls = layout_.verticalScroll || MSFx->verticalHeader()->length() > height - frames;
  MSFx->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  MSFx->setGeometry(laid.x(), laid.y(), px(scrolls ? layout_.scrollingGridWidth : layout_.gridWidth), height);
  // Never narrower than the grid, nor so short that the course names or a row is cut. The
  // scroll bar a shorter window gives a short list widens the window by its room, once.
  const QSize least(px(scrolls ? layout_.scrollingWindowWidth : layout_.windowWidth), laid.y() + smallest + margin);
  SetLeastSize(this, least);
}

void RP4999::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitGrid();
}

std::vector<std::unique_ptr<PagedList>> RP4999::printedLists() {
  std::vector<std::unique_ptr<PagedList>> lists;
  // Each page under the course names, the grid at its laid-out place whatever the window's height.
  lists.push_back(TablePages(MSFx, kHeadingRows, laidOutGrid()));
  return lists;
}

void RP4999::Command1_Click() {
  QList<QPixmap> pages;
  {
    const WorkScope work;  // the pages' pictures are taken as work, under its wait cursor
    pages = PrintedPictures(this, [this] { return PrintedPicture(this); });
  }
  printing::PrintPages(pages, kName);
}

void RegisterBetListForms() {
  static MainWindowSource source;
  if (!forms::isRegistered(kName)) forms::registerForm(kName, [] { return new RP4999; });
  bet_list::setWindows(&source);
}

}  // namespace bv
