// The program entry: a normal start, or the automatic run of one race ("/A,...").
#include <QApplication>

#include "kit/gui/twips.h"
#include "platform/gui/dialog_messages.h"
#include "platform/gui/link_folder_dialog.h"
#include "platform/heap_settings.h"
#include "platform/messages.h"
#include "shell/gui/startup.h"

int main(int argc, char* argv[]) {
  bv::ApplyProgramHeapSettings();
  // The windows are laid out to the pixel (15 twips a pixel) for their design font, so a
  // larger font setting (QT_FONT_DPI, the desktop's font DPI) neither scales the interface
  // nor enlarges the texts past their controls or the windows past the screen: only whole
  // scale factors (a 2x screen) scale it, and every text keeps the design pixel size.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  QApplication::setAttribute(Qt::AA_Use96Dpi);
  QApplication app(argc, argv);
  QFont font = QApplication::font();
  font.setPixelSize(bv::kDesignFontPixels);
  QApplication::setFont(font);
  QApplication::setApplicationName(QStringLiteral("brevant2"));
  bv::DialogMessages dialogs;
  bv::messages::setHandler(&dialogs);
  bv::installLinkFolderDialog();
  return bv::Main(QApplication::arguments().mid(1));
}
