#pragma once
// Positions and sizes of the windows are given in twips, 15 twips to a pixel.
#include <QRect>
#include <QWidget>

namespace bv {

constexpr int px(int twips) { return (twips + 7) / 15; }
constexpr int twipsOf(int pixels) { return pixels * 15; }

// Places a child control at (left, top) with the size (width, height), all in twips.
inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(px(left), px(top), px(width), px(height));
}

// A top-level window's outer rectangle (frame included) in twips terms: Top, Left,
// Height and Width as the windows' own placement rules use them.
inline int topOf(const QWidget* w) { return twipsOf(w->frameGeometry().top()); }
inline int heightOf(const QWidget* w) { return twipsOf(w->frameGeometry().height()); }

// Moves and sizes a top-level window so that its outer rectangle, frame included, is
// (left, top, width, height) in twips.
inline void placeWindowTwips(QWidget* w, int left, int top, int width, int height) {
  const QSize frameExtra = w->frameGeometry().size() - w->geometry().size();
  w->move(px(left), px(top));
  w->resize(px(width) - frameExtra.width(), px(height) - frameExtra.height());
}

}  // namespace bv
