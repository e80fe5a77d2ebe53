#pragma once
// Texts that a window paints itself (the cells, headings and marks of a painted table), shown
// whole as kit/gui/whole_text.h says: each in the largest font from its own down to the
// legible size in which it fits its place, else by its stand-in, and then whole in the
// window's tooltip over its place.
#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include "kit/gui/whole_text.h"

class QHelpEvent;
class QPainter;
class QWidget;

namespace bv {

// A text in its place: the room it may take, the whole text (lines separated by "\n"), the
// place's own font and colour, and where it stands across the room; it stands in the middle
// of the room's height.
struct TextPlace {
  QRect room;
  QString text;
  QFont font;
  QColor pen;
  Qt::Alignment align = Qt::AlignHCenter;

  // What the place shows of its text.
  ShownText shown() const { return TextShownWhole(font, text, room.width()); }
};

// Paints the text as its place shows it.
void PaintTextPlace(QPainter& g, const TextPlace& place);

// The tooltip that `event` asks for in a window painting `places`: over a place that shows
// its text's stand-in, the whole text; anywhere else none.
void ShowTextPlaceTip(QWidget* window, const QHelpEvent& event, const QList<TextPlace>& places);

}  // namespace bv
