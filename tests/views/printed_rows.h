#pragma once
// The rows of a grid as a printed picture shows them, read from its pixels alone. A grid draws
// its lines under each row, and shows its first row from the top of its view (it scrolls by
// whole rows): a row is whole where the area's top or a grid line (a run of grey across the
// area) stands above it and a grid line below it, and it holds something where dark pixels
// (its text) lie between them. Dark pixels under the last line belong to a row cut at the
// area's foot. The page's compression blends a line with a coloured cell beside it, so a
// line's grey may lean a little towards the cell's colour.
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <algorithm>

namespace bv::test {

struct PrintedRows {
  QList<QRect> whole;  // whole rows that hold text, top to bottom
  int cut = 0;         // rows that hold text, cut at the area's edge
};

inline bool isGridLinePixel(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  const int grey = (r + g + b) / 3;
  return std::max({r, g, b}) - std::min({r, g, b}) < 48 && grey > 90 && grey < 232;
}

inline bool isInk(QRgb p) { return qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110; }

inline PrintedRows RowsOfPrintedGrid(const QImage& picture, const QRect& area) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const QRect a = area.intersected(image.rect());
  QList<int> lines;
  QList<bool> ink;
  for (int y = a.top(); y <= a.bottom(); ++y) {
    int grey = 0, dark = 0;
    for (int x = a.left(); x <= a.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      grey += isGridLinePixel(p) ? 1 : 0;
      dark += isInk(p) ? 1 : 0;
    }
    if (grey * 10 >= a.width() * 8) lines.append(y);
    ink.append(dark > 0);
  }
  auto inkBetween = [&](int from, int to) {  // rows of the picture, exclusive
    for (int y = from + 1; y < to; ++y)
      if (ink[y - a.top()]) return true;
    return false;
  };
  PrintedRows rows;
  lines.prepend(a.top() - 1);
  for (qsizetype i = 1; i < lines.size(); ++i)
    if (inkBetween(lines[i - 1], lines[i]))
      rows.whole.append(QRect(a.left(), lines[i - 1] + 1, a.width(), lines[i] - lines[i - 1] - 1));
  if (inkBetween(lines.last(), a.bottom() + 1)) ++rows.cut;
  return rows;
}

}  // namespace bv::test
