#pragma once
// The rows of a grid that hold a text, as a printed picture shows them, read from its pixels
// alone. Each such row's text is a band of dark pixels, set apart from the next row's by the
// room around the text; the row is whole when its grid line (a run of grey across the area)
// stands under its text before the next row's text or the area's foot, and cut when the area
// ends first. The page's compression shares the colour of two pixel rows, so that a line beside
// a coloured cell takes some of its colour: a line is told by its lightness alone. A print's
// pages are read one after the other, each page's area on its own.
#include <QImage>
#include <QList>
#include <QRect>

namespace bv::test {

struct PrintedRows {
  QList<QRect> whole;  // the text bands of whole rows, top to bottom
  int cut = 0;         // rows holding text, cut at the area's foot
};

inline int lightness(QRgb p) { return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000; }

inline bool isInk(QRgb p) { return qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110; }

inline PrintedRows RowsOfPrintedGrid(const QImage& picture, const QRect& area) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const QRect a = area.intersected(image.rect());
  QList<bool> ink, line;
  for (int y = a.top(); y <= a.bottom(); ++y) {
    int grey = 0, dark = 0;
    for (int x = a.left(); x <= a.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int l = lightness(p);
      grey += l >= 165 && l <= 228 ? 1 : 0;
      dark += isInk(p) ? 1 : 0;
    }
    ink.append(dark > 0);
    line.append(grey * 10 >= a.width() * 7);
  }
  // The bands of text: rows of pixels with ink, gaps of up to 2 pixel rows inside a glyph.
  QList<std::pair<int, int>> bands;  // first and last pixel row, from the area's top
  for (int y = 0; y < ink.size(); ++y) {
    if (!ink[y]) continue;
    if (!bands.isEmpty() && y - bands.last().second <= 3) bands.last().second = y;
    else bands.append({y, y});
  }
  PrintedRows rows;
  for (qsizetype i = 0; i < bands.size(); ++i) {
    const int until = i + 1 < bands.size() ? bands[i + 1].first : static_cast<int>(line.size());
    bool lined = false;
    for (int y = bands[i].second + 1; y < until && !lined; ++y) lined = line[y];
    if (lined) rows.whole.append(QRect(a.left(), a.top() + bands[i].first, a.width(), bands[i].second - bands[i].first + 1));
    else ++rows.cut;
  }
  return rows;
}

// The rows of the grid's area on every page of a print, page after page.
inline PrintedRows RowsOfPrintedPages(const QList<QImage>& pages, const QRect& area) {
  PrintedRows all;
  for (const QImage& page : pages) {
    const PrintedRows rows = RowsOfPrintedGrid(page, area);
    all.whole.append(rows.whole);
    all.cut += rows.cut;
  }
  return all;
}

}  // namespace bv::test
