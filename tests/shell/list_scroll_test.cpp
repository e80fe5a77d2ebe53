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
    EXPECT_EQ(TopAfterStep(rows, kView, c.top, kLast, c.step), c.after) << static_cast<int>(c.step) << " from " << c.top;
}

// A row taller than the view: a page moves it by one row, as a line does; an empty list and a
// list that fits its view do not move.
TEST(ListScroll, APageOverARowTallerThanTheViewIsOneRow) {
  const std::vector<int> rows{10, 100, 10, 10};
  EXPECT_EQ(TopAfterStep(rows, 50, 0, 2, ListStep::PageDown), 1);
  EXPECT_EQ(TopAfterStep(rows, 50, 1, 2, ListStep::PageDown), 2);
  EXPECT_EQ(TopAfterStep(rows, 50, 2, 2, ListStep::PageUp), 1);
  for (const ListStep step : {ListStep::LineDown, ListStep::PageDown, ListStep::Foot}) {
    EXPECT_EQ(TopAfterStep({}, 50, 0, 0, step), 0);
    EXPECT_EQ(TopAfterStep({18, 18}, 50, 0, 0, step), 0);
  }
}
