#pragma once
// Painting a result window's model: one label in its cell, rows designed in twips that grow
// with the window's font (every other measure of such a window scales with them), and the
// columns of such a table laid out for its font, each wide enough to show the widest caption
// its labels can hold whole (kit/gui/whole_text.h).
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "analysis/snapshots/result_labels.h"
#include "kit/gui/colour_painting.h"
#include "kit/gui/painted_text.h"
#include "kit/gui/twips.h"

namespace bv {

// The room of a label's caption (or a heading) in its cell: 2 pixels from the cell's left
// edge and 3 from its right.
inline constexpr int kResultLabelMargins = 5;
inline QRect ResultLabelRoom(const QRect& cell) { return cell.adjusted(2, 0, -3, 0); }

// The label's back colour in its cell, unless white.
inline void PaintResultLabelBack(QPainter& g, const QRect& cell, const ResultLabel& l) {
  if (l.BackColor != colour::kWhite) g.fillRect(cell.adjusted(1, 1, 0, 0), ColourOf(l.BackColor));
}

// The label's caption in its cell, in its fore colour and bold when the label is; nothing
// for an empty or hidden caption.
inline std::optional<TextPlace> ResultLabelText(const QRect& cell, const ResultLabel& l, Qt::Alignment align,
                                                const QFont& font) {
  if (l.Caption.isEmpty() || !l.Visible) return std::nullopt;
  QFont f = font;
  f.setBold(l.Bold);
  return TextPlace{ResultLabelRoom(cell), l.Caption, f, ColourOf(l.ForeColor), align};
}

// Rows designed rowTwips high, at least the font's line height and two pixels.
struct FontScaledRows {
  int rowTwips;
  int rowHeightPx(const QWidget& w) const {
    return std::max(px(rowTwips), w.fontMetrics().height() + 2);
  }
  // A measure in twips as pixels, scaled as the rows are.
  int pxs(const QWidget& w, int twips) const {
    return static_cast<int>(twips * rowHeightPx(w) / double(px(rowTwips)) / 15.0 + 0.5);
  }
};

// A heading of one line, or of two, the second under the first.
inline QString HeadingText(const char* line1, const char* line2) {
  return *line2 ? QString::fromUtf8(line1) + QLatin1Char('\n') + QString::fromUtf8(line2) : QString::fromUtf8(line1);
}

// A column of a painted table: its width as designed (twips), its heading (lines separated by
// "\n") and the widest caption its labels can hold.
struct PaintedColumn {
  int twips;
  QString heading;
  QString widest;
};

// The columns of a painted table as laid out for the window's font: each column's left and
// width in window pixels.
struct PaintedColumns {
  std::vector<int> left, width;
  int right(int c) const { return left[c] + width[c]; }
  // The width of `count` columns side by side from `first`, the gaps between them included.
  int span(int first, int count) const { return right(first + count - 1) - left[first]; }
  // Column c's place from `top`, `height` pixels high.
  QRect place(int c, int top, int height) const { return QRect(left[c], top, width[c], height); }
};

// Lays the columns out from the window's left: each as designed, scaled as the rows are, or
// as wide as its widest caption and its heading need at the legible size (with the margins
// of ResultLabelRoom), as far as the window stays kWidestWindowPixels wide (WidthsWithin).
// `gapBefore[c]` pixels stand left of column c (the first column's from the window's left
// edge; columns beyond the list have none), `after` pixels right of the last.
PaintedColumns LayOutPaintedColumns(const QWidget& w, const FontScaledRows& rows,
                                    const std::vector<PaintedColumn>& columns,
                                    const std::vector<int>& gapBefore, int after);

}  // namespace bv
