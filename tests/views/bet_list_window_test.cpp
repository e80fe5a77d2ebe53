// The bet list window with a list longer than its grid shows (every course's every bet): the
// grid read by the keyboard as a list is, after a click in it or Tab, with no cell marked on
// the screen or on the printed page. The window made shorter than it lays itself out, with that
// list and a shorter one: the grid ends inside the window, every row and column within reach
// and whole, and the print as at the laid-out size.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "kit/gui/twips.h"
#include "pdf_pages.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "printed_rows.h"
#include "run/run_state.h"
#include "run/run_tables.h"
#include "support/grid_keys.h"
#include "support/temp_home.h"
#include "support/user_input.h"
#include "views/gui/bet_list_window.h"

using namespace bv;

namespace {

// A race's bet list with `bets` bets of each kind in every course; 18, the longest list (57 rows
// with the grid's two hidden ones, the course names and the three kinds' 18 rows), which scrolls
// in the grid.
BetListModel BetListOf(int bets) {
  BetListSource source;
  source.raceSelected = true;
  source.dateKey = QStringLiteral("20240526");
  source.dateText = QStringLiteral("2024年05月26日");
  source.venueCode = QStringLiteral("05");
  source.raceItem = QStringLiteral("11R");
  return BuildBetListModel(source, [bets](int kind, int course, int row) {
    if (row >= bets) return QString();
    return kind == 0 ? QString::number(row % 18 + 1) : QStringLiteral("%1-%2").arg(course + 1).arg(row + 1);
  });
}

class BetListWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetRunState();
    resetRunTables();
    printing::resetSettings();
    window.showModel(BetListOf(18));
    window.show();
    test::WindowSystemActivates(&window);
    ASSERT_GT(window.MSFx->verticalScrollBar()->maximum(), 2);
    ASSERT_NE(QApplication::focusWidget(), window.MSFx);
    unmarked = test::CellsPicture(window.MSFx);
  }

  // The pages of a press on 印刷, its file removed.
  QList<QImage> printed() {
    window.Command1->click();
    const QList<QImage> pages = test::pdfImages(printedFile());
    EXPECT_FALSE(pages.isEmpty());
    EXPECT_TRUE(QFile::remove(printedFile()));
    return pages;
  }

  // The file of the window's last print.
  QString printedFile() const {
    const QStringList files = QDir(home.file(QStringLiteral("Print"))).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : home.file(QStringLiteral("Print/") + files.first());
  }

  test::TempHome home;
  ScriptedMessages messages;
  RP4999 window;
  QImage unmarked;  // the grid's cells as shown before any click, key or focus
};

}  // namespace

// A click on a bet gives the grid the focus and marks no cell; then each key a list is
// scrolled with moves the grid's view as a list's, stray keys change nothing in the window,
// and Tab goes round its two controls, the grid among them.
TEST_F(BetListWindowTest, AClickedGridScrollsByTheKeysAsAListDoes) {
  test::UserClicksCell(window.MSFx, 12, 5);
  EXPECT_EQ(test::FocusFaults(window.MSFx), QStringList());
  EXPECT_TRUE(test::CellsPicture(window.MSFx) == unmarked) << "a cell is drawn apart";
  EXPECT_EQ(test::ListKeyFaults(window.MSFx), QStringList());
  EXPECT_EQ(test::StrayKeyFaults(window.MSFx), QStringList());
  EXPECT_TRUE(messages.texts().isEmpty());
  EXPECT_TRUE(printedFile().isEmpty());  // 印刷 was not pressed by any key
  EXPECT_EQ(test::TabFaults(window.MSFx), QStringList());
}

// With the focus in the grid, come by Tab, and a cell clicked: no cell stands out on the
// screen, and the page printed then shows the cells as the page printed before.
TEST_F(BetListWindowTest, NoCellIsMarkedOnTheScreenOrOnThePaper) {
  QTableWidget* grid = window.MSFx;
  const QRect cells(grid->viewport()->mapTo(&window, QPoint(0, 0)), grid->viewport()->size());
  const auto printedCells = [&] {
    const QList<QImage> pages = printed();  // the focus stays where it is
    return pages.isEmpty() ? QImage() : pages[0].copy(cells);
  };
  const QImage unmarkedOnPaper = printedCells();

  test::UserPressesKey(&window, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), grid);
  EXPECT_TRUE(test::CellsPicture(grid) == unmarked) << "a cell is drawn apart";
  test::UserClicksCell(grid, 5, 4);
  EXPECT_EQ(test::FocusFaults(grid), QStringList());
  EXPECT_TRUE(test::CellsPicture(grid) == unmarked) << "a cell is drawn apart";
  EXPECT_TRUE(printedCells() == unmarkedOnPaper) << "a cell is printed apart";
}

namespace {

// The window's size as the user or a window manager makes it, from the size it lays itself out at.
struct Sizing {
  const char* how;
  QSize (*size)(const QSize& laidOut);
};

const Sizing kSizings[] = {
    {"as laid out", [](const QSize& s) { return s; }},
    {"a row shorter", [](const QSize& s) { return QSize(s.width(), s.height() - px(kBetListRowHeight)); }},
    {"half as high", [](const QSize& s) { return QSize(s.width(), s.height() / 2); }},
    {"as short as it goes", [](const QSize& s) { return QSize(s.width(), 1); }},
    {"half as high and as narrow as it goes", [](const QSize& s) { return QSize(1, s.height() / 2); }},
};

// The row's place in the grid's view (outside it where the view does not show it).
QRect rowInView(const QTableView* grid, int row) {
  return QRect(0, grid->rowViewportPosition(row), grid->viewport()->width(), grid->rowHeight(row));
}

// The rows holding a bet: the rows under the course names with a text in a course's column.
int betRows(const QTableWidget* grid) {
  int rows = 0;
  for (int r = 3; r < grid->rowCount(); ++r) {
    bool any = false;
    for (int c = 3; c < grid->columnCount(); ++c) any = any || !grid->item(r, c)->text().isEmpty();
    rows += any ? 1 : 0;
  }
  return rows;
}

// What the user left of the window: its size, its grid's place and scroll.
struct Left {
  QSize size;
  QSize smallest;
  QRect grid;
  int scroll = 0;
  Qt::ScrollBarPolicy bar = Qt::ScrollBarAsNeeded;
  bool operator==(const Left&) const = default;
};

Left leftOf(const RP4999& w) {
  return {w.size(), w.minimumSize(), w.MSFx->geometry(), w.MSFx->verticalScrollBar()->value(),
          w.MSFx->verticalScrollBarPolicy()};
}

}  // namespace

// The longest list and a shorter one, the window made shorter (and narrower) than it lays
// itself out, as the user drags its frame or a window manager fits it to a small screen: the
// grid ends inside the window with the room under it that the laid-out window has, so no row is
// cut by the window's foot; the title, 印刷, the course names and a row under them stay whole;
// no column is cut, by the window's edge or a scroll bar; the keys bring the last row whole
// into view; and the print gives every bet's row whole once, the window left as it was.
TEST_F(BetListWindowTest, AWindowShorterThanItsListScrollsItsGridToEveryRow) {
  QTableWidget* grid = window.MSFx;
  for (const int bets : {18, 7}) {
    const BetListModel model = BetListOf(bets);
    for (const Sizing& sizing : kSizings) {
      SCOPED_TRACE(QStringLiteral("%1 bets of a kind, %2").arg(bets).arg(QLatin1String(sizing.how)).toStdString());
      window.showModel(model);
      QCoreApplication::processEvents();
      const QSize laidOut = window.size();
      ASSERT_EQ(laidOut, window.sizeHint());
      const BetListLayout layout =
          ComputeBetListLayout(model.rowsAdded(), kBetListRowHeight, 480, 7080, 7200, 480 + kBetListTallestGrid + 400);
      const QRect laidOutGrid(px(60), px(480), px(layout.gridWidth), px(layout.gridHeight));
      ASSERT_EQ(grid->geometry(), laidOutGrid);
      const int room = laidOut.height() - laidOutGrid.bottom() - 1;
      // The bets' columns as the laid-out window shows them, on the paper too; its pages.
      const QRect printedArea(grid->viewport()->mapTo(&window, QPoint(grid->columnViewportPosition(3), 0)),
                              QSize(grid->viewport()->width() - grid->columnViewportPosition(3),
                                    grid->viewport()->height()));
      const QList<QImage> laidOutPages = printed();

      const QSize asked = sizing.size(laidOut);
      test::WindowSystemResizes(&window, asked);
      EXPECT_EQ(window.height(), std::max(asked.height(), window.minimumHeight()));
      EXPECT_LE(window.height(), laidOut.height());
      if (window.height() == laidOut.height() && window.width() == laidOut.width()) {
        EXPECT_EQ(grid->geometry(), laidOutGrid);
        EXPECT_EQ(grid->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, layout.verticalScroll);
      }
      // The grid inside the window, the laid-out room under it; the title and 印刷 whole.
      EXPECT_TRUE(window.rect().contains(grid->geometry()));
      EXPECT_EQ(window.height() - grid->geometry().bottom() - 1, room);
      EXPECT_TRUE(window.rect().contains(window.Label1->geometry()));
      EXPECT_TRUE(window.rect().contains(window.Command1->geometry()));
      // Every column whole in the view beside its scroll bar.
      EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
      for (int c = 2; c < grid->columnCount(); ++c)
        EXPECT_LE(grid->columnViewportPosition(c) + grid->columnWidth(c), grid->viewport()->width()) << c;
      // From the top, the course names and the first bet whole; End and Ctrl+End the last row.
      grid->verticalScrollBar()->setValue(0);
      EXPECT_TRUE(grid->viewport()->rect().contains(rowInView(grid, 2)));
      EXPECT_TRUE(grid->viewport()->rect().contains(rowInView(grid, 3)));
      test::UserClicksCell(grid, 3, 4);
      EXPECT_EQ(test::FocusFaults(grid), QStringList());
      for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
        test::UserPressesKey(grid, Qt::Key_Home, Qt::ControlModifier);
        test::UserPressesKey(grid, Qt::Key_End, modifiers);
        EXPECT_TRUE(grid->viewport()->rect().contains(rowInView(grid, grid->rowCount() - 1))) << modifiers;
      }
      if (grid->verticalScrollBar()->maximum() >= 2) {
        EXPECT_EQ(test::ListKeyFaults(grid), QStringList());
      }
      // The scroll bar's far end brings the last row whole as well (the wheel moves the bar).
      grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
      EXPECT_TRUE(grid->viewport()->rect().contains(rowInView(grid, grid->rowCount() - 1)));

      grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
      const Left left = leftOf(window);
      const QList<QImage> pages = printed();
      EXPECT_TRUE(leftOf(window) == left) << "the window is not as the user left it";
      // The laid-out window's pages (a window widened for the scroll bar shows more of its
      // background at the right), every bet's row whole once.
      ASSERT_EQ(pages.size(), laidOutPages.size());
      for (qsizetype i = 0; i < pages.size(); ++i)
        EXPECT_LT(test::meanDifference(pages[i].copy(QRect(QPoint(0, 0), laidOut)), laidOutPages[i]), 1.0) << i;
      const test::PrintedRows rows = test::RowsOfPrintedPages(pages, printedArea);
      EXPECT_EQ(rows.cut, 0);
      EXPECT_EQ(rows.whole.size(), betRows(grid));
    }
  }
}

// The window standing with its foot under the screen's available area (a desktop's panel at the
// foot, the window placed at its full height): PageDown and Down from the top, PageUp and Up
// from the foot each bring every bet whole on the screen at some press, and End the last row.
TEST_F(BetListWindowTest, AGridWhoseFootTheScreenCutsPassesNoRowUnseen) {
  const QRect area = window.screen()->availableGeometry();
  for (const int under : {window.MSFx->rowHeight(3) / 2, 100}) {
    SCOPED_TRACE(under);
    window.move(window.x(), area.bottom() + 1 + under - window.frameGeometry().height());
    QCoreApplication::processEvents();
    test::UserClicksCell(window.MSFx, 3, 4);
    ASSERT_EQ(QApplication::focusWidget(), window.MSFx);
    for (const int key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up})
      EXPECT_EQ(test::RowsNeverSeenFaults(window.MSFx, key).join(QLatin1Char('\n')).toStdString(), "");
    test::UserPressesKey(window.MSFx, Qt::Key_End);
    EXPECT_TRUE(test::RowsSeenWhole(window.MSFx).contains(window.MSFx->rowCount() - 1));
  }
}
