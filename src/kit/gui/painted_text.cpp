#include "kit/gui/painted_text.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include "kit/gui/window_scrolling.h"

namespace bv {

void PaintTextPlace(QPainter& g, const TextPlace& place) {
  const ShownText shown = place.shown();
  g.setFont(shown.font);
  g.setPen(place.pen);
  g.drawText(place.room, (place.align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, shown.text);
}

void ShowTextPlaceTip(QWidget* window, const QHelpEvent& event, const QList<TextPlace>& places) {
  for (const TextPlace& place : places) {
    // Rooms are compared at the event's position plus ScrollOffset; the tip's rectangle is moved
    // back by the same offset.
    if (!place.room.contains(event.pos() + ScrollOffset(window))) continue;
    if (!place.shown().whole) {
      QToolTip::showText(event.globalPos(), place.text, window, place.room.translated(-ScrollOffset(window)));
      return;
    }
    // Only the first place under the pointer counts: one that shows its text whole hides any tip.
    break;
  }
  QToolTip::hideText();
}

}  // namespace bv
