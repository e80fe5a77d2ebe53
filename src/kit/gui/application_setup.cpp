#include "kit/gui/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "kit/gui/design_font.h"
#include "kit/gui/wheel_guard.h"
#include "kit/gui/window_scrolling.h"
#include "platform/gui/application_event_filter.h"
#include "platform/gui/work_activation_deferral.h"
#include "platform/gui/work_close_deferral.h"
#include "platform/gui/work_input_guard.h"

namespace bv {

namespace {

// Qt's own texts (a line edit's context menu, the standard dialogs) in Japanese, from Qt's
// translation when it is installed (Debian's qt6-translations-l10n); without it they stay
// in English. The message boxes name their buttons themselves.
void LoadQtTranslation() {
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void SetApplicationAttributes() {
  // The windows are laid out to the pixel (15 twips a pixel) for their design font, so a
  // larger font setting (QT_FONT_DPI, the desktop's font DPI) neither scales the interface
  // nor enlarges the texts past their controls or the windows past the screen: only whole
  // scale factors (a 2x screen) scale it, and every text keeps the design pixel size.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  QApplication::setAttribute(Qt::AA_Use96Dpi);
}

void SetApplicationDefaults() {
  UseDesignFontForApplication();
  QApplication::setApplicationName(QStringLiteral("brevant2"));
  LoadQtTranslation();
  InstallInputRules();
}

void InstallInputRules() {
  ApplicationFilterOnce<UnfocusedWheelGuard>();
  InstallWindowScrolling();
  InstallWorkInputGuard();
  InstallWorkCloseDeferral();
  InstallWorkActivationDeferral();
}

}  // namespace bv
