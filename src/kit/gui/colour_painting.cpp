/*
 * Sets colour roles on a copy of a widget's palette and skips setPalette when the widget already
 * has its own palette with equal colours and resolve mask.
 */
#include "kit/gui/colour_painting.h"

#include <QWidget>

namespace bv {

void SetPaletteColours(QWidget* w,
                       std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
  const QPalette& current = w->palette();
  QPalette p = current;
  for (const auto& [role, colour] : colours) p.setColor(role, colour);
  if (w->testAttribute(Qt::WA_SetPalette) && p == current && p.resolveMask() == current.resolveMask())
    return;
  w->setPalette(p);
}

}  // namespace bv
