#include "kit/gui/application_setup.h"

#include <QApplication>

#include "kit/gui/twips.h"

namespace bv {

void SetApplicationAttributes() {
  // The windows are laid out to the pixel (15 twips a pixel) for their design font, so a
  // larger font setting (QT_FONT_DPI, the desktop's font DPI) neither scales the interface
  // nor enlarges the texts past their controls or the windows past the screen: only whole
  // scale factors (a 2x screen) scale it, and every text keeps the design pixel size.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  QApplication::setAttribute(Qt::AA_Use96Dpi);
}

void SetApplicationDefaults() {
  QFont font = QApplication::font();
  font.setPixelSize(kDesignFontPixels);
  QApplication::setFont(font);
  QApplication::setApplicationName(QStringLiteral("brevant2"));
}

}  // namespace bv
