#pragma once
// How the keys a list is scrolled with move the view of a grid that has no current cell to
// move (kit/gui/unmarked_grid.h). The view scrolls by whole rows: its top is always a row's
// top, the scroll bar's value the number of the rows above it. A row of no height (a
// grid's spacer rows) shows nothing, so a step passes it over: every step the user takes
// moves what the view shows, unless the view is already at that end.
// - Down, Up: one row.
// - PageDown: the row below the last row shown whole comes to the top, so no row is passed
//   over; PageUp: the row above the top comes to the foot, with as many rows above it as the
//   view shows whole (a row taller than the view: one row).
// - Home, End: the list's top, its foot (the last row whole at the view's foot); with Ctrl
//   the same.
// - Left, Right: one column, where the grid scrolls sideways.
// The keys move the view with Ctrl or Shift held as well (a list moves its current row with
// them), and the numeric keypad's keys as the others; Alt or Meta make them no step.
#include <Qt>
#include <optional>
#include <vector>

namespace bv {

enum class ListStep { LineDown, LineUp, PageDown, PageUp, Top, Foot };

struct ListScroll {
  Qt::Orientation along = Qt::Vertical;  // Qt::Horizontal: the columns (Left, Right)
  ListStep step = ListStep::LineDown;
};

// The step a key takes, or none for a key that scrolls no list.
std::optional<ListScroll> ListScrollOfKey(int key, Qt::KeyboardModifiers modifiers);

// The view's top after the step: `sizes` the rows' heights (the columns' widths) in their
// order, `view` the view's height (width), `top` the row at its top now and `last` the
// largest top the view takes (its scroll bar's maximum). Always within 0 .. last.
int TopAfterStep(const std::vector<int>& sizes, int view, int top, int last, ListStep step);

}  // namespace bv
