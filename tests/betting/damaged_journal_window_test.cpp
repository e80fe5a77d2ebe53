// The start's message of a journal holding a damaged line, as the user sees it: its box
// shows every line whole and legible, the folder that holds the journal among them, also
// when that folder's path is long.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include "betting/unfinished_purchases.h"
#include "handover/purchase_journal.h"
#include "platform/app_paths.h"
#include "platform/gui/dialog_messages.h"
#include "platform/messages.h"
#include "support/legible_windows.h"
#include "support/temp_home.h"
#include "support/while_dialog_open.h"

namespace bv::test {
namespace {

TEST(DamagedJournalBox, ShowsTheLineTheFolderAndTheMendWhole) {
  const TempHome home;
  for (const QString& below : {QString(), QStringLiteral("/ブレバント2の購入記録").repeated(3) +
                                               QStringLiteral("/brevant2programfolderoftheracedays").repeated(3)}) {
    SCOPED_TRACE(below.toStdString());
    const QString folder = home.path() + below;
    ASSERT_TRUE(QDir().mkpath(folder));
    paths::setAppFolder(folder);
    QFile journal(journal::path());
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly | QIODevice::Truncate));
    journal.write("DONE,x,BOUGXT,0,\n");  // an outcome of no name
    journal.close();

    DialogMessages dialogs;
    messages::setHandler(&dialogs);
    const DesktopFrame frame(kOpenboxFrame);
    QString shown;
    QStringList faults;
    const bool opened = WhileModalOpen<QMessageBox>(
        [&](QMessageBox& box) {
          shown = box.text();
          faults = faultsOf(&box) + illegibleLabels(&box);
          box.button(QMessageBox::Ok)->click();
        },
        [] { ReportUnfinishedPurchases(); });
    messages::setHandler(nullptr);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("購入記録（purchase-journal.txt）の1行目は"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("フォルダ：") + folder)) << shown.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  }
  paths::setAppFolder(home.path());
}

}  // namespace
}  // namespace bv::test
