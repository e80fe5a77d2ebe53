#pragma once
// The item delegate of the program's grids. A grid cell holding a text that fits on one
// line of its cell is drawn exactly as the style draws it (its back, selection and focus by
// the style itself, the text at the place and in the colour the style gives it), but with
// its text laid out once instead of three times: the style lays a cell's text out for its
// size, again to see whether it must be elided, and again to draw it, and the text shaping
// of a grid's cells was most of the time a new race took to paint. A text of several lines
// is drawn by the style, in the font that shows its lines whole in the cell's width and
// height; any other cell (an icon, a check box, a text to be wrapped or elided, a cell being
// edited) goes to the style's own drawing unchanged. A text too wide for its cell is drawn
// whole in a smaller font, down to the legible size (kit/gui/whole_text.h); one wider still
// shows its stand-in (each line too wide, of a text of several lines) in the cell and its
// whole text in the cell's tooltip.
#include <QList>
#include <QSize>
#include <QStyledItemDelegate>

namespace bv {

class GridCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

  // A text as a cell drew it: the text, its font, the room the cell gave it and the cell.
  struct PaintedText {
    const QWidget* grid = nullptr;
    QString text;
    QFont font;
    QRect room;
    QRect cell;
  };
  // While set, every text drawn by a delegate is appended to `into` (nullptr ends it).
  static void recordPaintedTexts(QList<PaintedText>* into);
};

// The size (pixels) of a text's lines ("\n" between them) as a cell lays them out one under
// another: the width of the widest (its advance to the fraction of a pixel with its last
// glyph's overhang: a "/" reaches a pixel past it) and the height of them all.
QSize LaidOutLines(const QFont& font, const QString& text);

// The width (pixels) of a grid column that shows `widest` whole in `font` or a smaller font
// down to the legible size, laid out as a cell lays it out, with the style's margins of a
// cell's text (of `view`, a grid or the window it goes into) and the grid line; never less
// than the column's designed width, which a column that holds no text keeps.
int ColumnShowingWhole(const QWidget* view, const QFont& font, const QString& widest, int designWidth);

}  // namespace bv
