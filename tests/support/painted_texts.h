#pragma once
// The texts a window paints in its places (kit/gui/painted_text.h), as the tests look at them:
// which ones a window does not show whole and legible, the place of a text, and the tooltip
// over a point of the window.
#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QList>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

#include "kit/gui/painted_text.h"

namespace bv::test {

// The texts shown by their stand-in or in a font below the legible size, each described.
inline QStringList NotShownWhole(const QList<TextPlace>& texts) {
  QStringList faults;
  for (const TextPlace& t : texts) {
    const ShownText shown = t.shown();
    const int pixels = QFontInfo(shown.font).pixelSize();
    if (!shown.whole || pixels < kLegiblePixelSize)
      faults << QStringLiteral("\"%1\" shows \"%2\" in %3 pixels, %4 wide")
                    .arg(t.text, shown.text).arg(pixels).arg(t.room.width());
  }
  return faults;
}

// The place of the first text that is `text`; nullptr when none is.
inline const TextPlace* PlaceOf(const QList<TextPlace>& texts, const QString& text) {
  for (const TextPlace& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

// The tooltip that the window shows when asked for one at a point of it.
inline QString TipAt(QWidget& window, QPoint at) {
  QHelpEvent tip(QEvent::ToolTip, at, window.mapToGlobal(at));
  QApplication::sendEvent(&window, &tip);
  return QToolTip::text();
}

}  // namespace bv::test
