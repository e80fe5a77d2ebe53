#pragma once
// Painting a result window's model: a colour value as a QColor, one label in its cell, and
// rows designed in twips that grow with the window's font (every other measure of such a
// window scales with them).
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "analysis/snapshots/result_labels.h"
#include "kit/gui/colour_painting.h"
#include "kit/gui/twips.h"

namespace bv {

// The label in its cell: its back colour unless white, then its caption (bold when the
// label is) in its fore colour, unless empty or hidden.
inline void PaintResultLabel(QPainter& g, const QRect& cell, const ResultLabel& l,
                             Qt::Alignment align, const QFont& font) {
  if (l.BackColor != colour::kWhite) g.fillRect(cell.adjusted(1, 1, 0, 0), ColourOf(l.BackColor));
  if (l.Caption.isEmpty() || !l.Visible) return;
  QFont f = font;
  f.setBold(l.Bold);
  g.setFont(f);
  g.setPen(ColourOf(l.ForeColor));
  g.drawText(cell.adjusted(2, 0, -3, 0), align | Qt::AlignVCenter, l.Caption);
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

}  // namespace bv
