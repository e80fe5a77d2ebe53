#pragma once
// Positions and sizes of the windows are given in twips, 15 twips to a pixel.
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPainterPath>
#include <QRect>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "kit/gui/design_font.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/on_screen.h"
#include "kit/gui/titled_frame.h"
#include "kit/gui/window_frame.h"

namespace bv {

constexpr int px(int twips) { return (twips + 7) / 15; }
constexpr int twipsOf(int pixels) { return pixels * 15; }

// Places a child control at (left, top) with the size (width, height), all in twips.
inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(px(left), px(top), px(width), px(height));
}

// A top-level window's outer rectangle (frame included) in twips terms: Top, Left,
// Height and Width as the windows' own placement rules use them.
inline int topOf(const QWidget* w) { return twipsOf(OuterRect(w).top()); }
inline int heightOf(const QWidget* w) { return twipsOf(OuterRect(w).height()); }

// Places a top-level window designed with the outer size (width, height) in twips with its
// outer rectangle's top left at (left, top): its client takes the whole designed size, and
// the window manager's frame, whatever it is and whenever it is known, goes around the client
// and takes nothing from what the window shows. The window is kept whole on its screen.
inline void placeWindowTwips(QWidget* w, int left, int top, int width, int height) {
  LayOutAt(w, QSize(px(width), px(height)));
  MoveOnScreen(w, QPoint(px(left), px(top)));
}

// Gives a window laid out in twips its design font: the design families at the design pixel
// size, whatever the desktop's family and the screen's dpi, so that its texts stay inside
// their controls on every desktop. Children with a font of their own keep it.
inline void UseDesignFont(QWidget* window, int pixels = kDesignFontPixels) {
  QFont font = window->font();
  font.setFamilies(DesignFamilies());
  font.setPixelSize(pixels);
  window->setFont(font);
}

// The height of a text's ink, from its glyphs' outlines (the font metrics' boxes of the
// CJK glyphs are taller than what they draw).
inline int TextInkHeight(const QFont& font, const QString& text) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  return static_cast<int>(std::ceil(path.boundingRect().bottom())) -
         static_cast<int>(std::floor(path.boundingRect().top()));
}

// Where a frame's title text stands in the frame: the style's title place, with the text in
// the middle of its height.
inline QRect FrameTitleInk(const QGroupBox* box) {
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.textAlignment = box->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect place =
      box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  const QFontMetrics fm(box->font());
  QPainterPath path;
  path.addText(0, 0, box->font(), box->title());
  const QRectF ink = path.boundingRect();
  const int baseline = place.top() + (place.height() - fm.height()) / 2 + fm.ascent();
  const int top = baseline + static_cast<int>(std::floor(ink.top()));
  return QRect(place.left(), top, place.width(),
               baseline + static_cast<int>(std::ceil(ink.bottom())) - top);
}

// The controls of a frame that stand on its title's text.
inline QList<QWidget*> ControlsOnFrameTitle(const QGroupBox* box) {
  QList<QWidget*> on;
  const QRect title = FrameTitleInk(box);
  for (QWidget* c : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c->isVisibleTo(box) && c->geometry().intersects(title)) on << c;
  return on;
}

// The frames of a window laid out in twips have their controls close under the top edge,
// where the title stands: each title takes the largest font, up to the frame's own and down to
// the legible size, that keeps it clear of the controls; the controls keep the frame's own font.
inline void FitFrameTitles(QWidget* window) {
  for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
    if (auto* frame = dynamic_cast<TitledFrame*>(box)) frame->applyTitle();
    if (box->title().isEmpty()) continue;
    QFont font = box->font();
    for (QWidget* c : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!c->testAttribute(Qt::WA_SetFont)) c->setFont(font);
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    for (; pixels > kLegiblePixelSize && !ControlsOnFrameTitle(box).isEmpty(); --pixels) {
      font.setPixelSize(pixels - 1);
      box->setFont(font);
    }
  }
}

}  // namespace bv
