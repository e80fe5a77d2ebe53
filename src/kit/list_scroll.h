#pragma once
// How the keys a list is scrolled with move the view of a grid that has no current cell to
// move (kit/gui/unmarked_grid.h). The view scrolls by whole rows: its top is always a row's
// top, the scroll bar's value the number of the rows above it. A row of no height (a
// grid's spacer rows) shows nothing, so a step passes it over: every step the user takes
// moves what the view shows, unless the view is already at that end.
//
// The steps count the rows the user sees: those whole in the part of the view that stands
// visible (SeenSpan), which is the whole view unless its window or the screen cuts it (a window
// made shorter than its list, a list partly scrolled out of its window). Its first row whole
// there is the "first row seen", its last the "last row seen".
// - Down, Up: the next (the previous) row becomes the first row seen.
// - PageDown: the row below the last row seen becomes the first row seen, so no row is passed
//   over; PageUp: the row above the first row seen becomes the last row seen, with as many
//   rows above it as the part seen shows whole (a row taller than that part: one row).
// - Home, End: the list's top, its foot (the last row whole at the foot of the part seen;
//   the scroll bar's range reaches that top, FootTop); with Ctrl the same.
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

// The part of the view the user sees, in pixels from the view's top (left edge): from `from`
// up to `to`. Empty where nothing of the view is seen.
struct SeenSpan {
  int from = 0;
  int to = 0;
};

// The view's top after the step: `sizes` the rows' heights (the columns' widths) in their
// order, `seen` the part of the view seen, `top` the row at its top now and `last` the largest
// top the view takes (its scroll bar's maximum, at least FootTop). Always within 0 .. last.
int TopAfterStep(const std::vector<int>& sizes, SeenSpan seen, int top, int last, ListStep step);

// The top at which the list's last row stands whole at the foot of the part seen: the largest
// top its scroll bar must reach (0 for a list that fits).
int FootTop(const std::vector<int>& sizes, SeenSpan seen);

}  // namespace bv
