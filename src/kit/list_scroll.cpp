#include "kit/list_scroll.h"

#include <algorithm>

namespace bv {

namespace {

// The rows in pixels: where each starts, the view's top at a row's top.
class Rows {
 public:
  explicit Rows(const std::vector<int>& sizes) : starts_(sizes.size() + 1, 0) {
    for (size_t r = 0; r < sizes.size(); ++r) starts_[r + 1] = starts_[r] + std::max(sizes[r], 0);
  }
  int count() const { return static_cast<int>(starts_.size()) - 1; }
  int start(int row) const { return starts_[static_cast<size_t>(row)]; }
  int size(int row) const { return start(row + 1) - start(row); }

  // Whole in the part seen with `top` at the view's top: a row that shows something.
  bool seen(int row, int top, SeenSpan span) const {
    const int at = start(row) - start(top);
    return size(row) > 0 && at >= span.from && at + size(row) <= span.to;
  }
  // The first (last) row seen with `top` at the view's top, or -1.
  int firstSeen(int top, SeenSpan span) const {
    for (int row = top; row < count(); ++row)
      if (seen(row, top, span)) return row;
    return -1;
  }
  int lastSeen(int top, SeenSpan span) const {
    for (int row = count() - 1; row >= top; --row)
      if (seen(row, top, span)) return row;
    return -1;
  }
  // The next row that shows something after `row` (before it, `step` -1), or -1.
  int nextShowing(int row, int step) const {
    for (row += step; row >= 0 && row < count(); row += step)
      if (size(row) > 0) return row;
    return -1;
  }
  // The top that brings `row` to the top of the part seen (as near it as the rows allow, never
  // above it): the rows of no height just above that top come with it, as they show nothing.
  int topShowingFirst(int row, SeenSpan span) const {
    int top = row;
    while (top > 0 && start(row) - start(top) < span.from) --top;
    while (top > 0 && size(top - 1) == 0) --top;
    return top;
  }
  // The top that brings `row` to the foot of the part seen: the least top that shows it whole
  // there.
  int topShowingLast(int row, SeenSpan span) const {
    int top = 0;
    while (top < row && start(row + 1) - start(top) > span.to) ++top;
    return top;
  }

 private:
  std::vector<int> starts_;
};

int lineDown(const Rows& rows, int top, SeenSpan span) {
  const int first = rows.firstSeen(top, span);
  if (first >= 0 && first + 1 < rows.count()) {
    const int to = rows.topShowingFirst(first + 1, span);
    if (to > top) return to;
  }
  // Nothing seen whole, or the part seen under the list's top: the view's top row moves.
  int row = top;
  while (row < rows.count() && rows.size(row) <= 0) ++row;  // rows of no height
  return row < rows.count() ? row + 1 : top;
}

int lineUp(const Rows& rows, int top, SeenSpan span) {
  const int first = rows.firstSeen(top, span);
  const int above = first >= 0 ? rows.nextShowing(first, -1) : -1;
  if (above >= 0) {
    const int to = rows.topShowingFirst(above, span);
    if (to < top) return to;
  }
  const int row = rows.nextShowing(top, -1);
  return row < 0 ? 0 : rows.topShowingFirst(row, SeenSpan{});
}

// A page down: the row after the last row seen first; up: the row above the first row seen
// last. Where no row is seen whole (a row taller than the part seen), one line.
int pageDown(const Rows& rows, int top, int last, SeenSpan span) {
  const int lastSeen = rows.lastSeen(top, span);
  if (lastSeen < 0) return lineDown(rows, top, span);
  const int next = rows.nextShowing(lastSeen, 1);
  if (next < 0) return last;  // the list's last row is seen: its foot
  const int to = rows.topShowingFirst(next, span);
  return to > top ? to : lineDown(rows, top, span);
}

int pageUp(const Rows& rows, int top, SeenSpan span) {
  const int first = rows.firstSeen(top, span);
  if (first < 0) return lineUp(rows, top, span);
  const int above = rows.nextShowing(first, -1);
  if (above < 0) return 0;
  const int to = rows.topShowingLast(above, span);
  return to < top && rows.seen(above, to, span) ? to : lineUp(rows, top, span);
}

}  // namespace

std::optional<ListScroll> ListScrollOfKey(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  switch (key) {
    case Qt::Key_Down: return ListScroll{Qt::Vertical, ListStep::LineDown};
    case Qt::Key_Up: return ListScroll{Qt::Vertical, ListStep::LineUp};
    case Qt::Key_PageDown: return ListScroll{Qt::Vertical, ListStep::PageDown};
    case Qt::Key_PageUp: return ListScroll{Qt::Vertical, ListStep::PageUp};
    case Qt::Key_Home: return ListScroll{Qt::Vertical, ListStep::Top};
    case Qt::Key_End: return ListScroll{Qt::Vertical, ListStep::Foot};
    case Qt::Key_Right: return ListScroll{Qt::Horizontal, ListStep::LineDown};
    case Qt::Key_Left: return ListScroll{Qt::Horizontal, ListStep::LineUp};
    default: return std::nullopt;
  }
}

int TopAfterStep(const std::vector<int>& sizes, SeenSpan seen, int top, int last, ListStep step) {
  const Rows rows(sizes);
  last = std::max(last, 0);
  top = std::clamp(top, 0, std::min(last, std::max(rows.count() - 1, 0)));
  int to = top;
  switch (step) {
    case ListStep::LineDown: to = lineDown(rows, top, seen); break;
    case ListStep::LineUp: to = lineUp(rows, top, seen); break;
    case ListStep::PageDown: to = pageDown(rows, top, last, seen); break;
    case ListStep::PageUp: to = pageUp(rows, top, seen); break;
    case ListStep::Top: to = 0; break;
    case ListStep::Foot: to = last; break;
  }
  return std::clamp(to, 0, last);
}

int FootTop(const std::vector<int>& sizes, SeenSpan seen) {
  const Rows rows(sizes);
  const int lastRow = rows.nextShowing(rows.count(), -1);
  return lastRow < 0 ? 0 : rows.topShowingLast(lastRow, seen);
}

}  // namespace bv
