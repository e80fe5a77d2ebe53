#pragma once
// Small helpers of the automatic-purchase windows' controls.
#include <QLabel>
#include <QLineEdit>

#include "kit/gui/twips.h"

namespace bv {

// A label placed in twips.
inline QLabel* PlacedLabel(QWidget* parent, const QString& text, int left, int top, int width,
                           int height) {
  auto* l = new QLabel(text, parent);
  placeTwips(l, left, top, width, height);
  return l;
}

// Shows a text in a box unless it is there already (the cursor stays where it is).
inline void ShowText(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

}  // namespace bv
