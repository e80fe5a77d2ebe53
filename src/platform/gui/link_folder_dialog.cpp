#include "platform/gui/link_folder_dialog.h"

#include <QApplication>
#include <QFileDialog>

#include "platform/link_store.h"

namespace bv {

void installLinkFolderDialog() {
  linkstore::setFolderPicker([](const QString& current) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(),
                                             QStringLiteral("JRA-VAN データの保管フォルダ"),
                                             current);
  });
}

}  // namespace bv
