// The bet list window with a list longer than its grid shows (every course's every bet): the
// grid read by the keyboard as a list is, after a click in it or Tab, with no cell marked on
// the screen or on the printed page.
#include <gtest/gtest.h>

#include <QDir>
#include <QScrollBar>

#include "pdf_pages.h"
#include "platform/messages.h"
#include "platform/printing.h"
#include "run/run_state.h"
#include "run/run_tables.h"
#include "support/grid_keys.h"
#include "support/temp_home.h"
#include "support/user_input.h"
#include "views/gui/bet_list_window.h"

using namespace bv;

namespace {

class BetListWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetRunState();
    resetRunTables();
    printing::resetSettings();
    BetListSource source;
    source.raceSelected = true;
    source.dateKey = QStringLiteral("20240526");
    source.dateText = QStringLiteral("2024年05月26日");
    source.venueCode = QStringLiteral("05");
    source.raceItem = QStringLiteral("11R");
    // Every course's 18 bets of each kind: the longest list, which scrolls in the grid.
    window.showModel(BuildBetListModel(source, [](int kind, int course, int row) {
      return kind == 0 ? QString::number(row % 18 + 1) : QStringLiteral("%1-%2").arg(course + 1).arg(row + 1);
    }));
    window.show();
    test::WindowSystemActivates(&window);
    ASSERT_GT(window.MSFx->verticalScrollBar()->maximum(), 2);
    ASSERT_NE(QApplication::focusWidget(), window.MSFx);
    unmarked = test::CellsPicture(window.MSFx);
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
    window.Command1->click();  // the focus stays where it is
    const QList<QImage> pages = test::pdfImages(printedFile());
    EXPECT_FALSE(pages.isEmpty());
    EXPECT_TRUE(QFile::remove(printedFile()));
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
