#include "analysis/snapshots/gui/result_label_painting.h"

namespace bv {

std::vector<int> ColumnWidthsShowingWhole(const QWidget& w, const FontScaledRows& rows,
                                          const std::vector<PaintedColumn>& columns, int widest) {
  std::vector<int> designed, wanted;
  int room = widest;
  for (const PaintedColumn& c : columns) {
    const int width = rows.pxs(w, c.twips);
    int needs = WidthShowingWhole(w.font(), c.widest, kResultLabelMargins, width);
    for (const QString& line : c.heading.split(QLatin1Char('\n')))
      needs = std::max(needs, WidthShowingWhole(w.font(), line, kResultLabelMargins, width));
    room -= width;
    designed.push_back(width);
    wanted.push_back(needs);
  }
  return WidthsWithin(designed, wanted, room);
}

}  // namespace bv
