/*
 * Lays out painted columns in two passes: the first takes each column's designed width and the
 * width its caption and heading lines need, and takes gaps and designed widths off the widest
 * window's room; the second gets the final widths from WidthsWithin and places the columns left to
 * right.
 */
#include "analysis/snapshots/gui/result_label_painting.h"

namespace bv {

PaintedColumns LayOutPaintedColumns(const QWidget& w, const FontScaledRows& rows,
                                    const std::vector<PaintedColumn>& columns,
                                    const std::vector<int>& gapBefore, int after) {
  auto gap = [&gapBefore](size_t c) { return c < gapBefore.size() ? gapBefore[c] : 0; };
  std::vector<int> designed, wanted;
  // The room starts at kWidestWindowPixels less the space right of the last column, and each
  // column's gap and designed width comes off it.
  int room = kWidestWindowPixels - after;
  for (size_t c = 0; c < columns.size(); ++c) {
    const PaintedColumn& column = columns[c];
    const int width = rows.pxs(w, column.twips);
    int needs = WidthShowingWhole(w.font(), column.widest, kResultLabelMargins, width);
    // Each heading line is measured on its own, and the widest line counts.
    for (const QString& line : column.heading.split(QLatin1Char('\n')))
      needs = std::max(needs, WidthShowingWhole(w.font(), line, kResultLabelMargins, width));
    room -= gap(c) + width;
    designed.push_back(width);
    wanted.push_back(needs);
  }
  PaintedColumns laid;
  laid.width = WidthsWithin(designed, wanted, room);
  int x = 0;
  for (size_t c = 0; c < columns.size(); ++c) {
    // Example: gaps {4, 2} and widths {50, 60} give lefts 4 and 56.
    x += gap(c);
    laid.left.push_back(x);
    x += laid.width[c];
  }
  return laid;
}

}  // namespace bv
