#include "kit/gui/design_font.h"

#include <QApplication>

namespace bv {

QStringList DesignFamilies() {
  return {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP")};
}

QStringList DesignFixedFamilies() {
  return {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK JP")};
}

QFont DesignFont(int pixels) {
  QFont font;
  font.setFamilies(DesignFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

QFont DesignFixedFont(int pixels) {
  QFont font;
  font.setFamilies(DesignFixedFamilies());
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(pixels);
  return font;
}

void UseDesignFontForApplication() {
  // Without a class name the font replaces the application's and clears the fonts a
  // platform theme set for kinds of widgets.
  QApplication::setFont(DesignFont());
}

}  // namespace bv
