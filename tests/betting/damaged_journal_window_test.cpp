// The start's message of a journal holding a damaged line, as the user sees it: its box
// shows every line whole and legible, the folder that holds the journal among them, also
// when that folder's path is long, and inside the screen, also when a part of the path has
// no break point and is wider than the screen (the path wraps anywhere); what the user selects
// of it with the mouse is the message, the folder as it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "betting/unfinished_purchases.h"
#include "handover/purchase_journal.h"
#include "kit/gui/window_frame.h"
#include "platform/app_paths.h"
#include "platform/gui/dialog_messages.h"
#include "platform/messages.h"
#include "support/box_text_selection.h"
#include "support/legible_windows.h"
#include "support/one_order.h"
#include "support/temp_home.h"
#include "support/while_dialog_open.h"

namespace bv::test {
namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// The damaged line in the journal itself (a line changed, or the line before its first one
// deleted: the longest mend; or two lines copied, the one before its original, each named),
// or in the file beside it (read while the journal holds a purchase without its outcome).
enum class DamagedFile { Journal, JournalLineDeleted, JournalLinesCopied, BesideTheJournal };

void writeDamagedLine(DamagedFile where) {
  if (where == DamagedFile::Journal) {
    writeBytes(journal::path(), "DONE,x,BOUGXT,0,\n");  // an outcome of no name
    return;
  }
  QFile::remove(journal::path());
  TicketOrderList orders = OneOrder(QStringLiteral("3"), QStringLiteral("11"), QStringLiteral("3-4"), 600);
  orders.OrderDateKey = QStringLiteral("20260510");
  const JournalRecord record = journal::recordOf(orders);
  ASSERT_TRUE(journal::writeSent(record));
  if (where == DamagedFile::JournalLineDeleted) {
    ASSERT_TRUE(journal::writeOutcome(record.id, JournalOutcome::Bought, 12));
    const QByteArray bytes = readBytes(journal::path());
    writeBytes(journal::path(), bytes.mid(bytes.indexOf('\n') + 1));
    return;
  }
  if (where == DamagedFile::JournalLinesCopied) {
    ASSERT_TRUE(journal::writeOutcome(record.id, JournalOutcome::Bought, 12));
    const QByteArray bytes = readBytes(journal::path());
    const qsizetype second = bytes.indexOf('\n') + 1;
    writeBytes(journal::path(), bytes.mid(second) + bytes + bytes.left(second));  // DONE SENT DONE SENT
    return;
  }
  writeBytes(QFileInfo(journal::path()).dir().filePath(QStringLiteral("purchase-journal-unwritten.txt")),
             "UNWRITTEN,nosuchrecord,REFUSED,0,\n");  // an answer of no record of the journal
}

// A box wider or taller than the screen it stands on, its window manager's frame included.
QStringList faultsOnItsScreen(const QMessageBox& box) {
  QStringList faults;
  const QRect screen = box.screen()->availableGeometry();
  const QSize outer = OuterRect(&box).size();
  if (outer.width() > screen.width() || outer.height() > screen.height())
    faults << QStringLiteral("the box is %1x%2 on a screen of %3x%4")
                  .arg(outer.width()).arg(outer.height()).arg(screen.width()).arg(screen.height());
  return faults;
}

TEST(DamagedJournalBox, ShowsTheLineTheFolderAndTheMendWhole) {
  const TempHome home;
  // The tests' screen is 800 pixels wide: a part of a path of 250 characters needs more than
  // twice that.
  ASSERT_LE(QGuiApplication::primaryScreen()->availableGeometry().width(), 800);
  const QString longParts = QStringLiteral("/ブレバント2の購入記録").repeated(3) +
                            QStringLiteral("/brevant2programfolderoftheracedays").repeated(3);
  const QString unbroken = QStringLiteral("/") + QStringLiteral("brevant2programfolder").repeated(12).left(250);
  const struct {
    const char* name;
    DamagedFile where;
    QString below;  // the program folder below the test's home
    const char* file;
  } cases[] = {
      {"the journal in a short folder", DamagedFile::Journal, QString(), "purchase-journal.txt"},
      {"the journal in a folder of long parts", DamagedFile::Journal, longParts, "purchase-journal.txt"},
      {"the journal below a part without break points", DamagedFile::Journal, unbroken, "purchase-journal.txt"},
      {"the journal's first line deleted, in a folder of long parts", DamagedFile::JournalLineDeleted, longParts,
       "purchase-journal.txt"},
      {"two lines of the journal copied, in a folder of long parts", DamagedFile::JournalLinesCopied, longParts,
       "purchase-journal.txt"},
      {"the file beside the journal below a part without break points", DamagedFile::BesideTheJournal, unbroken,
       "purchase-journal-unwritten.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = home.path() + c.below;
    ASSERT_TRUE(QDir().mkpath(folder));
    paths::setAppFolder(folder);
    writeDamagedLine(c.where);
    const QString message = UnreadableJournalMessage();

    DialogMessages dialogs;
    messages::setHandler(&dialogs);
    const DesktopFrame frame(kOpenboxFrame);
    QString shown;
    QStringList faults;
    const bool opened = WhileModalOpen<QMessageBox>(
        [&](QMessageBox& box) {
          shown = box.text();
          faults = faultsOf(&box) + illegibleLabels(&box) + faultsOnItsScreen(box);
          box.button(QMessageBox::Ok)->click();
        },
        [] { ReportUnfinishedPurchases(); });
    messages::setHandler(nullptr);
    ASSERT_TRUE(opened);
    // The text as the message gives it, every character of the folder; the box may have
    // given the folder's long part a zero-width break point between its characters.
    EXPECT_EQ(QString(shown).remove(QChar(0x200B)), message);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("購入記録（%1）の1行目は").arg(QLatin1String(c.file))))
        << shown.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\r\nフォルダ：") + folder + QStringLiteral("\r\n"))) << message.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  }
  paths::setAppFolder(home.path());
}

// The folder that the box names has a part of 79 characters, which the box breaks between
// every two of them to show it whole; selected with the mouse, the text names the folder
// itself, to be pasted into a terminal or a file manager.
TEST(DamagedJournalBox, WhatTheMouseSelectsNamesTheFolderItself) {
  const TempHome home;
  ASSERT_LE(QGuiApplication::primaryScreen()->availableGeometry().width(), 800);
  const QString folder = FolderWithALongPart(home.path(), 79);
  paths::setAppFolder(folder);
  writeDamagedLine(DamagedFile::Journal);
  const QString message = UnreadableJournalMessage();
  const BoxTaken box = TakeTextOfTheBoxShownBy([] { ReportUnfinishedPurchases(); });
  paths::setAppFolder(home.path());
  ASSERT_TRUE(box.opened);
  EXPECT_EQ(box.shown.count(QChar(0x200B)), 78);  // the box shows the part broken anywhere
  ExpectTakenAs(box.taken, message);
  EXPECT_TRUE(box.taken.copied.contains(QStringLiteral("\r\nフォルダ：") + folder + QStringLiteral("\r\n")))
      << box.taken.copied.toStdString();
}

}  // namespace
}  // namespace bv::test
