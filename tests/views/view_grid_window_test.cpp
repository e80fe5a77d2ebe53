// The race views' grids take a cell only where they can hold it: a cell written beyond a
// grid's rows grows the grid to it as far as the rows its design gives it, else the write is
// refused and says so, and no cell is made that the grid would neither show nor free.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <functional>
#include <iterator>

#include "views/gui/view_grid.h"

using namespace bv;

namespace {

TEST(ViewGrid, ACellBeyondTheRowsGrowsTheGridWithinItsDesignElseIsRefused) {
  struct Case {
    const char* what;
    int limit;  // the rows the grid's design gives it; 0: none set
    int row, col;
    bool written;
    int rows;  // the grid's rows afterwards
  };
  const Case cases[] = {
      {"a row it has", 0, 3, 2, true, 4},
      {"beyond its rows, no more designed", 0, 6, 2, false, 4},
      {"beyond its rows, within its design", 25, 20, 2, true, 21},
      {"on the last designed row", 25, 24, 14, true, 25},
      {"beyond its design", 25, 25, 2, false, 4},
      {"beyond its columns", 25, 3, 15, false, 4},
      {"before its first row", 25, -1, 2, false, 4},
  };
  // Every way a cell is written.
  const std::function<bool(QTableWidget*, int, int)> writers[] = {
      [](QTableWidget* g, int r, int c) { return setViewCellText(g, r, c, QStringLiteral("17-18:999999")); },
      [](QTableWidget* g, int r, int c) { return setViewCellBack(g, r, c, 0x80FF80); },
      [](QTableWidget* g, int r, int c) { return setViewCellFore(g, r, c, 0x0000FF); },
      [](QTableWidget* g, int r, int c) { return setViewCellAlignment(g, r, c, Qt::AlignCenter); },
      [](QTableWidget* g, int r, int c) { return setViewHeading(g, r, c, QStringLiteral("1R")); },
  };
  for (const Case& c : cases) {
    for (size_t w = 0; w < std::size(writers); ++w) {
      SCOPED_TRACE(testing::Message() << c.what << ", writer " << w);
      QWidget window;
      QTableWidget* grid = makeViewGrid(QStringLiteral("MSFG_0"), 4, 15, &window);
      if (c.limit > 0) setViewGridRowLimit(grid, c.limit);
      EXPECT_EQ(writers[w](grid, c.row, c.col), c.written);
      EXPECT_EQ(grid->rowCount(), c.rows);
      EXPECT_EQ(viewCell(grid, c.row, c.col) != nullptr, c.written);
      EXPECT_EQ(grid->item(c.row, c.col) != nullptr, c.written);
      EXPECT_TRUE(grid->isRowHidden(0) && grid->isRowHidden(1));
      EXPECT_FALSE(grid->isRowHidden(c.rows - 1));
    }
  }
}

// A written cell shows what was written into it, the grown rows among them.
TEST(ViewGrid, AGrownGridShowsTheCellWrittenBeyondItsFormerRows) {
  QWidget window;
  QTableWidget* grid = makeViewGrid(QStringLiteral("MSFG_2"), 2, 15, &window);
  setViewGridRowLimit(grid, 25);
  ASSERT_TRUE(setViewCellText(grid, 20, 14, QStringLiteral("17-18:999999")));
  EXPECT_EQ(viewCellText(grid, 20, 14), QStringLiteral("17-18:999999"));
  EXPECT_EQ(viewCellText(grid, 19, 14), QString());
  // An empty text written where no cell is makes none.
  EXPECT_TRUE(setViewCellText(grid, 19, 14, QString()));
  EXPECT_EQ(grid->item(19, 14), nullptr);
}

}  // namespace
