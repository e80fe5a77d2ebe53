#pragma once
// A colour value of the core (red in the low byte) as the QColor a widget paints with.
#include <QColor>

namespace bv {

inline QColor ColourOf(unsigned value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace bv
