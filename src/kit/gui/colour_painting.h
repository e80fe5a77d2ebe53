#pragma once
// A colour value of the core (red in the low byte) as the QColor a widget paints with, and
// the palette colours a window sets on its controls.
#include <QColor>
#include <QPalette>
#include <initializer_list>
#include <utility>

class QWidget;

namespace bv {

inline QColor ColourOf(unsigned value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Sets colour roles of a widget's own palette. A widget that already has them is left as it
// is: a palette set anew is resolved against the style's and propagated to every child, which
// is most of what repainting a window's coloured cells costs.
void SetPaletteColours(QWidget* w,
                       std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);

}  // namespace bv
