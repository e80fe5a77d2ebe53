/*
 * Sets the link store's folder picker to a folder chooser owned by the window DialogOwner gives,
 * starting at the current folder. It returns an empty string when the user cancels.
 */
#include "platform/gui/link_folder_dialog.h"

#include <QFileDialog>

#include "platform/gui/dialog_owner.h"
#include "platform/link_store.h"

namespace bv {

void installLinkFolderDialog() {
  linkstore::setFolderPicker([](const QString& current) {
    return QFileDialog::getExistingDirectory(DialogOwner(),
                                             QStringLiteral("JRA-VAN データの保管フォルダ"),
                                             current);
  });
}

}  // namespace bv
