// The keys that scroll a grid with no current cell, and where each takes the view's top.
#include <gtest/gtest.h>

#include <vector>

#include "kit/list_scroll.h"

using namespace bv;

TEST(ListScroll, TheKeysOfAListScrollItAndNoOtherKeyDoes) {
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<ListStep> step;
    Qt::Orientation along;
  } cases[] = {
      {Qt::Key_Down, none, ListStep::LineDown, Qt::Vertical},
      {Qt::Key_Up, none, ListStep::LineUp, Qt::Vertical},
      {Qt::Key_PageDown, none, ListStep::PageDown, Qt::Vertical},
      {Qt::Key_PageUp, none, ListStep::PageUp, Qt::Vertical},
      {Qt::Key_Home, none, ListStep::Top, Qt::Vertical},
      {Qt::Key_End, none, ListStep::Foot, Qt::Vertical},
      {Qt::Key_Home, Qt::ControlModifier, ListStep::Top, Qt::Vertical},
      {Qt::Key_End, Qt::ControlModifier, ListStep::Foot, Qt::Vertical},
      {Qt::Key_Right, none, ListStep::LineDown, Qt::Horizontal},
      {Qt::Key_Left, none, ListStep::LineUp, Qt::Horizontal},
      // The numeric keypad's keys, and Shift, as a list takes them.
      {Qt::Key_PageDown, Qt::KeypadModifier, ListStep::PageDown, Qt::Vertical},
      {Qt::Key_Down, Qt::ShiftModifier, ListStep::LineDown, Qt::Vertical},
      // Alt and Meta keep the keys for the window manager; other keys scroll nothing.
      {Qt::Key_Down, Qt::AltModifier, std::nullopt, Qt::Vertical},
      {Qt::Key_End, Qt::MetaModifier, std::nullopt, Qt::Vertical},
      {Qt::Key_Space, none, std::nullopt, Qt::Vertical},
      {Qt::Key_Return, none, std::nullopt, Qt::Vertical},
      {Qt::Key_Tab, none, std::nullopt, Qt::Vertical},
      {Qt::Key_A, none, std::nullopt, Qt::Vertical},
      {Qt::Key_Delete, none, std::nullopt, Qt::Vertical},
  };
  for (const auto& c : cases) {
    const std::optional<ListScroll> scroll = ListScrollOfKey(c.key, c.modifiers);
    ASSERT_EQ(scroll.has_value(), c.step.has_value()) << c.key << " " << c.modifiers;
    if (!scroll) continue;
    EXPECT_EQ(scroll->step, *c.step) << c.key;
    EXPECT_EQ(scroll->along, c.along) << c.key;
  }
}

// A grid's two spacer rows of no height, then ten rows of 18 pixels, in a view of 60 pixels:
// three rows whole and a third of the next; its scroll bar's last top is 9 (rows 9 .. 11 at
// the foot).
TEST(ListScroll, EachStepMovesTheViewAsAListsAndPassesNoRowOver) {
  std::vector<int> rows{0, 0};
  rows.resize(12, 18);
  constexpr int kView = 60, kLast = 9;
  const struct {
    ListStep step;
    int top, after;
  } cases[] = {
      // A row; at the top the spacers go with the first row.
      {ListStep::LineDown, 5, 6},
      {ListStep::LineDown, 0, 3},
      {ListStep::LineDown, kLast, kLast},
      {ListStep::LineUp, 6, 5},
      {ListStep::LineUp, 3, 0},
      {ListStep::LineUp, 0, 0},
      // The row below the last whole one to the top; the row above the top to the foot.
      {ListStep::PageDown, 0, 5},
      {ListStep::PageDown, 5, 8},
      {ListStep::PageDown, 8, kLast},
      {ListStep::PageUp, 8, 5},
      {ListStep::PageUp, 5, 0},
      {ListStep::PageUp, 0, 0},
      {ListStep::Top, 7, 0},
      {ListStep::Foot, 2, kLast},
      // A top past the last (the list shortened under the view) steps from the last.
      {ListStep::LineUp, 11, 8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TopAfterStep(rows, SeenSpan{0, kView}, c.top, kLast, c.step), c.after)
        << static_cast<int>(c.step) << " from " << c.top;
}

// A row taller than the view: a page moves it by one row, as a line does; an empty list and a
// list that fits its view do not move.
TEST(ListScroll, APageOverARowTallerThanTheViewIsOneRow) {
  const std::vector<int> rows{10, 100, 10, 10};
  EXPECT_EQ(TopAfterStep(rows, SeenSpan{0, 50}, 0, 2, ListStep::PageDown), 1);
  EXPECT_EQ(TopAfterStep(rows, SeenSpan{0, 50}, 1, 2, ListStep::PageDown), 2);
  EXPECT_EQ(TopAfterStep(rows, SeenSpan{0, 50}, 2, 2, ListStep::PageUp), 1);
  for (const ListStep step : {ListStep::LineDown, ListStep::PageDown, ListStep::Foot}) {
    EXPECT_EQ(TopAfterStep({}, SeenSpan{0, 50}, 0, 0, step), 0);
    EXPECT_EQ(TopAfterStep({18, 18}, SeenSpan{0, 50}, 0, 0, step), 0);
  }
}

// The same grid with part of its view out of sight (its window's foot, or its top, cutting it):
// each step counts the rows whole in the part seen, and the list's end is its last row whole at
// that part's foot, past the scroll bar's own last top.
TEST(ListScroll, EachStepCountsTheRowsInThePartOfTheViewSeen) {
  std::vector<int> rows{0, 0};
  rows.resize(12, 18);
  const SeenSpan foot{0, 40};  // rows from the top whole in 40 pixels: two
  const SeenSpan top{20, 60};  // the first 20 pixels out of sight: one row whole, at 36
  const SeenSpan none{};
  EXPECT_EQ(FootTop(rows, foot), 10);
  EXPECT_EQ(FootTop(rows, top), 9);
  EXPECT_EQ(FootTop(rows, SeenSpan{0, 60}), 9);
  EXPECT_EQ(FootTop({}, foot), 0);
  const struct {
    SeenSpan seen;
    ListStep step;
    int top, after;
  } cases[] = {
      // The foot cut: a page is the two rows seen.
      {foot, ListStep::PageDown, 0, 4},
      {foot, ListStep::PageDown, 4, 6},
      {foot, ListStep::PageDown, 9, 10},
      {foot, ListStep::PageUp, 10, 8},
      {foot, ListStep::PageUp, 4, 0},
      {foot, ListStep::LineDown, 9, 10},
      {foot, ListStep::LineUp, 10, 9},
      {foot, ListStep::Foot, 0, 10},
      // The top cut: the first row seen stands under the rows out of sight.
      {top, ListStep::LineDown, 0, 3},
      {top, ListStep::LineDown, 3, 4},
      {top, ListStep::PageDown, 3, 4},
      {top, ListStep::LineUp, 4, 3},
      {top, ListStep::PageUp, 4, 3},
      {top, ListStep::LineUp, 3, 0},
      // Nothing seen: a step moves a line, never a page of rows unseen.
      {none, ListStep::PageDown, 0, 3},
      {none, ListStep::PageDown, 5, 6},
      {none, ListStep::PageUp, 6, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TopAfterStep(rows, c.seen, c.top, 10, c.step), c.after)
        << c.seen.from << ".." << c.seen.to << " " << static_cast<int>(c.step) << " from " << c.top;
}
