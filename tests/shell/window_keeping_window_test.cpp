// The program always has a window: the data management window stands for the main window,
// which comes back when it goes away, here unloaded by a race chosen again (the race card's
// 速報) or by the calendar read anew (年間データ) while the data window was opened; and the
// program runs on when the user closes the last window left, ending only by its own end.
#include <QTimer>
#include <functional>

#include "race_day_fixture.h"
#include "shell/gui/window_keeping.h"
#include "views/gui/race_card_window.h"

namespace bv::test {
namespace {

constexpr int kStillRunning = 7;

class WindowKeeping : public RaceSelection {
 protected:
  // Runs the steps in the program's event loop, as the user's clicks run, and ends that
  // loop itself a moment later: kStillRunning when nothing else ended it meanwhile.
  static int runInEventLoop(const std::function<void()>& steps) {
    QTimer::singleShot(0, [&] {
      steps();
      QTimer::singleShot(50, [] { QCoreApplication::exit(kStillRunning); });
    });
    return QCoreApplication::exec();
  }
  static bool dataWindowShown() {
    const QWidget* w = forms::loaded(QStringLiteral("DATA_K"));
    return w && w->isVisible();
  }
};

TEST_F(WindowKeeping, TheRaceCardsQuickReportBringsTheMainWindowBack) {
  RP1010& main = openVenue(dayLines());
  main.show();
  KeepAWindowShown(main);
  chooseRace(main, QStringLiteral("11R"));
  auto* card = qobject_cast<RP1011*>(forms::loaded(QStringLiteral("RP1011")));
  ASSERT_TRUE(card && card->isVisible());
  bool mainBackWithTheCard = false;
  const int end = runInEventLoop([&] {
    main.M_DataK->trigger();
    EXPECT_FALSE(main.isVisible());
    messages.answer(MsgAnswer::Yes);  // 速報情報を読み込みますか？
    card->TenkiB2->click();
    mainBackWithTheCard = main.isVisible() && !dataWindowShown();
    card->close();  // the user closes the race card, the window left beside the main one
  });
  EXPECT_TRUE(mainBackWithTheCard);
  EXPECT_EQ(end, kStillRunning);
  EXPECT_TRUE(main.isVisible());
}

TEST_F(WindowKeeping, TheDataWindowOpenedWhileTheCalendarIsReadLeavesAWindowShown) {
  RP1010& main = openVenue(dayLines());
  main.show();
  KeepAWindowShown(main);
  onDownload = [&](int mode, const QString&) {
    if (mode == 99) main.M_DataK->trigger();  // データ管理 chosen while the calendar downloads
  };
  const int end = runInEventLoop([&] { Image1_Click(main, 14); });
  EXPECT_EQ(end, kStillRunning);
  EXPECT_TRUE(main.isVisible() || dataWindowShown());
  EXPECT_FALSE(main.isVisible() && dataWindowShown());
}

TEST_F(WindowKeeping, TheMainWindowComesBackWhenNoWindowIsLeft) {
  RP1010& main = openVenue(dayLines());
  main.show();
  KeepAWindowShown(main);
  QWidget other;
  const int end = runInEventLoop([&] {
    other.show();
    main.hide();  // the window left in its place goes too
    other.close();
  });
  EXPECT_EQ(end, kStillRunning);
  EXPECT_TRUE(main.isVisible());
}

}  // namespace
}  // namespace bv::test
