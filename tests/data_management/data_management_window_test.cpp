// The data management window DATA_K opened from the main window's menu: its two calendar
// lists, the folder browsing that fills R_List, its buttons (the box of the save naming the
// folder chosen as it is, to be selected with the mouse) and its closing.
#include "data_management/gui/data_management_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "platform/app_paths.h"
#include "platform/gui/dialog_messages.h"
#include "shell/shell_window_fixture.h"
#include "support/box_text_selection.h"
#include "support/user_input.h"
#include "support/while_dialog_open.h"

namespace bv::test {
namespace {

QStringList rows(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

void touch(const QString& path) { writeCp932Lines(path, {QStringLiteral("RA,")}); }

class DataManagementWindow : public ShellWindows {
 protected:
  void SetUp() override {
    ShellWindows::SetUp();
    runTables().schedule = ScheduleTable::fromLines(kCalendar);
    touch(paths::dayFilePath(QStringLiteral("20240525")));
    // A day file in the program folder itself, where the folder tree opens.
    touch(home.file(QStringLiteral("20230101.data")));
  }
  // Opens the window as the menu does.
  DATA_K* open() {
    RP1010& main = MainWindow();
    main.show();
    main.M_DataK->trigger();
    return qobject_cast<DATA_K*>(forms::loaded(QStringLiteral("DATA_K")));
  }
  static bool unloaded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return forms::loaded(QStringLiteral("DATA_K")) == nullptr;
  }
};

TEST_F(DataManagementWindow, TheMenuHidesTheMainWindowAndShowsBothCalendarLists) {
  DATA_K* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(MainWindow().isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("BrevantⅡ　データ管理ウインドウ"));
  EXPECT_EQ(w->Frame1(0)->title(), QStringLiteral("現存データリスト"));
  EXPECT_EQ(rows(w->T_List), QStringList{QStringLiteral("2024年05月25日のデータ")});
  EXPECT_EQ(rows(w->N_List),
            (QStringList{QStringLiteral("2024年06月01日のまだ開催していない開催情報"),
                         QStringLiteral("2024年05月26日のJRA-Vanから取得していない開催情報"),
                         QStringLiteral("2024年05月25日の開催情報")}));
}

TEST_F(DataManagementWindow, RListStaysEmptyUntilTheFolderChanges) {
  DATA_K* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(QDir(w->dir1Path()), QDir(home.path()));
  EXPECT_EQ(w->R_List->count(), 0);

  touch(paths::dataFolder() + QStringLiteral("/abc.DATA"));
  w->setDir1Path(paths::dataFolder());
  EXPECT_EQ(rows(w->R_List), (QStringList{QStringLiteral("2024年05月25日のデータ"),
                                          QStringLiteral("abc.年DA月TA日のデータ")}));
  EXPECT_EQ(rows(w->File1),
            (QStringList{QStringLiteral("20240525.data"), QStringLiteral("abc.DATA")}));

  w->setDir1Path(home.path());
  EXPECT_EQ(rows(w->R_List), QStringList{QStringLiteral("2023年01月01日のデータ")});
  w->setDir1Path(home.file(QStringLiteral("Data/missing")));  // no such folder: Dir1 stays
  EXPECT_EQ(rows(w->R_List), QStringList{QStringLiteral("2023年01月01日のデータ")});
}

TEST_F(DataManagementWindow, ButtonsAnnounceOrDoNothing) {
  DATA_K* w = open();
  ASSERT_NE(w, nullptr);
  w->setDir1Path(paths::dataFolder());
  for (int i : {0, 1, 2, 3}) w->Co_M(i)->click();
  EXPECT_TRUE(messages.texts().isEmpty());
  w->Co_M(5)->click();
  w->Co_M(7)->click();
  EXPECT_EQ(messages.texts(),
            (QStringList{QDir::toNativeSeparators(paths::dataFolder()) +
                             QStringLiteral("に選択された日のデータを保存します。"),
                         QStringLiteral("年間データから選択された日のデータ表示を削除します。")}));
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(QFile::exists(paths::dayFilePath(QStringLiteral("20240525"))));
  EXPECT_EQ(w->Co_M(4)->text(), QStringLiteral("データ管理を終了する"));
  EXPECT_FALSE(w->Co_M.has(6));
}

// The save's box names the folder chosen, which has a part of 200 characters, wider than the
// box on a screen of 1600 pixels, that the box breaks between every two of them to show it whole; selected with the mouse, the text names
// the folder itself.
TEST_F(DataManagementWindow, TheSavesBoxSelectedWithTheMouseNamesTheFolderItself) {
  const QString folder = FolderWithALongPart(home.path(), 200);
  DATA_K* w = open();
  ASSERT_NE(w, nullptr);
  w->setDir1Path(folder);
  ASSERT_EQ(QDir(w->dir1Path()), QDir(folder));
  const QString message = QDir::toNativeSeparators(w->dir1Path()) + QStringLiteral("に選択された日のデータを保存します。");
  const BoxTaken box = TakeTextOfTheBoxShownBy([&] { UserClicksOnWindow(w->Co_M(5)); });
  ASSERT_TRUE(box.opened);
  EXPECT_EQ(box.shown.count(QChar(0x200B)), 199);  // the part broken anywhere
  ExpectTakenAs(box.taken, message);
  EXPECT_TRUE(box.taken.copied.startsWith(QDir::toNativeSeparators(folder))) << box.taken.copied.toStdString();
}

TEST_F(DataManagementWindow, ClosingShowsTheMainWindowAgain) {
  DATA_K* w = open();
  ASSERT_NE(w, nullptr);
  w->Co_M(4)->click();
  EXPECT_TRUE(MainWindow().isVisible());
  EXPECT_TRUE(unloaded());

  w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(MainWindow().isVisible());
  w->close();  // the window's own close box
  EXPECT_TRUE(MainWindow().isVisible());
  EXPECT_TRUE(unloaded());
}

// Closed by its button or by its close box and chosen again from the menu in the same turn of
// the event loop (the user's close and click reaching the program at once), the new window
// stays in front, active: the old one going afterwards leaves the main window, which the new
// one now stands for, hidden.
TEST_F(DataManagementWindow, ChosenAgainInTheTurnOfItsCloseTheNewWindowStaysInFront) {
  const struct {
    const char* name;
    std::function<void(DATA_K*)> close;
  } closes[] = {
      {"by its button", [](DATA_K* w) { UserClicksOnWindow(w->Co_M(4)); }},
      {"by its close box", [](DATA_K* w) { UserClosesWindow(w); }},
  };
  for (const auto& c : closes) {
    SCOPED_TRACE(c.name);
    const QPointer<DATA_K> old = open();
    ASSERT_FALSE(old.isNull());
    c.close(old);
    EXPECT_TRUE(MainWindow().isVisible());
    DATA_K* chosen = open();
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(chosen, old.data());
    WindowSystemActivates(chosen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    QCoreApplication::processEvents();  // what the old one's going asked of the window system
    EXPECT_TRUE(chosen->isVisible());
    EXPECT_FALSE(MainWindow().isVisible());
    EXPECT_EQ(QApplication::activeWindow(), chosen);
    chosen->close();
    EXPECT_TRUE(unloaded());
    EXPECT_TRUE(MainWindow().isVisible());
  }
}

}  // namespace
}  // namespace bv::test
