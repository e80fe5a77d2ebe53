#pragma once
// The item delegate of the program's grids. A grid cell holding a text that fits on one
// line of its cell is drawn exactly as the style draws it (its back, selection and focus by
// the style itself, the text at the place and in the colour the style gives it), but with
// its text laid out once instead of three times: the style lays a cell's text out for its
// size, again to see whether it must be elided, and again to draw it, and the text shaping
// of a grid's cells was most of the time a new race took to paint. Any other cell (an icon,
// a check box, a text to be wrapped or elided, a cell being edited) goes to the style's own
// drawing unchanged.
#include <QStyledItemDelegate>

namespace bv {

class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace bv
