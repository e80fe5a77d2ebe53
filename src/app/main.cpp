// The program entry: a normal start, or the automatic run of one race ("/A,...").
#include <QApplication>

#include "kit/gui/application_setup.h"
#include "platform/gui/dialog_messages.h"
#include "platform/gui/link_folder_dialog.h"
#include "platform/heap_settings.h"
#include "platform/messages.h"
#include "shell/gui/startup.h"

int main(int argc, char* argv[]) {
  bv::ApplyProgramHeapSettings();
  bv::SetApplicationAttributes();
  QApplication app(argc, argv);
  bv::SetApplicationDefaults();
  bv::DialogMessages dialogs;
  bv::messages::setHandler(&dialogs);
  bv::installLinkFolderDialog();
  return bv::Main(QApplication::arguments().mid(1));
}
