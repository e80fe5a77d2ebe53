#include "kit/list_scroll.h"

#include <algorithm>

namespace bv {

namespace {

int count(const std::vector<int>& sizes) { return static_cast<int>(sizes.size()); }
int sizeOf(const std::vector<int>& sizes, int row) { return sizes[static_cast<size_t>(row)]; }

int lineDown(const std::vector<int>& sizes, int top) {
  int row = top;
  while (row < count(sizes) && sizeOf(sizes, row) <= 0) ++row;  // rows of no height
  return row < count(sizes) ? row + 1 : top;
}

int lineUp(const std::vector<int>& sizes, int top) {
  int row = top - 1;
  while (row >= 0 && sizeOf(sizes, row) <= 0) --row;
  // The rows of no height above the row come with it: they show nothing.
  while (row > 0 && sizeOf(sizes, row - 1) <= 0) --row;
  return std::max(row, 0);
}

// A page from the top down (step 1) or up from it (step -1): as many rows as fit whole in the
// view, the row after them at the top (down) or the last of them (up); a row taller than the
// view, one line.
int page(const std::vector<int>& sizes, int view, int top, int step) {
  int edge = top;      // down: the first row not taken; up: the topmost row taken
  bool shows = false;  // a row with a height taken
  for (int used = 0;; edge += step) {
    const int row = step > 0 ? edge : edge - 1;
    if (row < 0 || row >= count(sizes) || used + sizeOf(sizes, row) > view) break;
    used += sizeOf(sizes, row);
    shows = shows || sizeOf(sizes, row) > 0;
  }
  if (shows) return edge;
  return step > 0 ? lineDown(sizes, top) : lineUp(sizes, top);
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

int TopAfterStep(const std::vector<int>& sizes, int view, int top, int last, ListStep step) {
  last = std::max(last, 0);
  top = std::clamp(top, 0, std::min(last, std::max(count(sizes) - 1, 0)));
  int to = top;
  switch (step) {
    case ListStep::LineDown: to = lineDown(sizes, top); break;
    case ListStep::LineUp: to = lineUp(sizes, top); break;
    case ListStep::PageDown: to = page(sizes, view, top, 1); break;
    case ListStep::PageUp: to = page(sizes, view, top, -1); break;
    case ListStep::Top: to = 0; break;
    case ListStep::Foot: to = last; break;
  }
  return std::clamp(to, 0, last);
}

}  // namespace bv
