// The box that names the file a page went to when no printer takes it, as the user sees it:
// below a program folder with a part of 79 characters, which the box breaks between every two
// of them to show the file's path whole, what the user selects of it with the mouse is the
// message, the file's path as it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "platform/app_paths.h"
#include "platform/gui/dialog_messages.h"
#include "platform/gui/printing_service.h"
#include "platform/messages.h"
#include "support/box_text_selection.h"
#include "support/temp_home.h"
#include "support/while_dialog_open.h"

namespace bv::test {
namespace {

TEST(PrintedPageBox, WhatTheMouseSelectsNamesTheFileItself) {
  const TempHome home;
  ASSERT_LE(QGuiApplication::primaryScreen()->availableGeometry().width(), 800);
  const QString folder = FolderWithALongPart(home.path(), 79);
  paths::setAppFolder(folder);
  QPixmap page(40, 30);
  page.fill(Qt::white);
  printing::PrintResult printed;
  const BoxTaken box = TakeTextOfTheBoxShownBy([&] { printed = printing::PrintImage(page, QStringLiteral("RP1010")); });
  paths::setAppFolder(home.path());
  ASSERT_TRUE(box.opened);
  ASSERT_EQ(printed.outcome, printing::PrintOutcome::SavedToFile);
  EXPECT_TRUE(QFile::exists(printed.filePath));
  EXPECT_TRUE(printed.filePath.startsWith(folder + QStringLiteral("/Print/"))) << printed.filePath.toStdString();
  const QString message = QStringLiteral("プリンターが見つからないため、印刷内容をファイルに保存しました。\r\n") +
                          QDir::toNativeSeparators(printed.filePath);
  EXPECT_EQ(box.shown.count(QChar(0x200B)), 79);  // the part with the slash after it broken anywhere
  ExpectTakenAs(box.taken, message);
}

}  // namespace
}  // namespace bv::test
