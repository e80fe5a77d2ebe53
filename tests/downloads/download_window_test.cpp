// The running program: a date chosen without a day file, with the whole-day reading set,
// is downloaded through modes 0 and 19 into the same lines that the demo folder's
// preparation makes; the download window's Cancel button ends a wait; the quick reports
// take the race shown in the main window.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "demo_world/prepare_home.h"
#include "demo_world/world_writer.h"
#include "download_fixture.h"
#include "intake/gui/download_window.h"
#include "intake/setup_download.h"
#include "platform/settings_store.h"
#include "platform/work_scope.h"
#include "scripted_link.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_procedures.h"
#include "support/user_input.h"

using namespace bv;
using namespace bv::test;

namespace {

class DownloadWindows : public DownloadTest {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    forms::reset();
    progress::setView(&DownloadWindowView());
  }
  void TearDown() override {
    forms::reset();
    progress::setView(nullptr);
    DownloadTest::TearDown();
  }
};

TEST_F(DownloadWindows, ChoosingADateWithoutItsFileRebuildsItAsThePreparedFolderHasIt) {
  // The prepared demo folder of a weekend.
  QTemporaryDir prepared;
  const QString world = storeDir.filePath(QStringLiteral("world"));
  ASSERT_TRUE(demo::writeWorld(world, {QDate(2024, 3, 9), QDate(2024, 3, 10), 5,
                                       QDateTime(QDate(2024, 3, 11), QTime(9, 0))})
                  .error.isEmpty());
  const demo::HomeSummary summary =
      demo::prepareHome(prepared.path(), world, QStringLiteral("20240310"));
  ASSERT_TRUE(summary.error.isEmpty());
  const QString day = QStringLiteral("Data/20240309.data");
  const QStringList expected = readCp932Lines(QDir(prepared.path()).filePath(day));
  ASSERT_GT(expected.size(), 100);
  ASSERT_FALSE(Tagged(expected, QStringLiteral("O1")).isEmpty());

  // The same folder without its day files, in the running program.
  paths::setAppFolder(home.path());
  settings::setStore(std::make_unique<SettingsStore>(home.file(QStringLiteral("settings.ini"))));
  ASSERT_TRUE(QFile::copy(QDir(prepared.path()).filePath(QStringLiteral("Race.scH")),
                          home.file(QStringLiteral("Race.scH"))));
  link::setCurrent(std::make_unique<LinkStore>(world));
  resetRunState();
  runState().downloadStepDelay = 0;
  runState().lineSaveDelay = 0;
  clock::setFixed(QDateTime(QDate(2024, 3, 11), QTime(12, 0)));
  liveOptions().Option1 = 3;  // read the odds of the whole day at once

  RP1010& main = MainWindow();
  LoadMainSchedule(main);
  const QString text = QStringLiteral("2024年03月09日");
  int row = -1;
  for (int i = 0; i < main.List1->count(); ++i)
    if (main.List1->item(i)->text().startsWith(text)) row = i;
  ASSERT_GE(row, 0);
  main.List1->setCurrentRow(row);

  EXPECT_EQ(readCp932Lines(home.file(day)), expected);
  EXPECT_EQ(runTables().dayStore.lines(), expected);
  EXPECT_GE(main.List2->count(), 1);
  EXPECT_TRUE(main.List2->isEnabled());
  EXPECT_FALSE(runTables().dayStore.fileStamp().isEmpty());
  EXPECT_FALSE(forms::loaded(QStringLiteral("RP9000"))->isVisible());
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(DownloadWindows, TheCancelButtonShowsWhileAWaitRunsAndEndsIt) {
  auto scripted = std::make_unique<ScriptedProgressLink>(store());
  ScriptedProgressLink* l = scripted.get();
  l->progress = {1};
  l->planOpen({.downloadCount = 5});
  bool shownDuringWait = false;
  bool clickedDuringWork = false;
  QTimer user;  // the user's click, taken while the wait lets events through
  user.setSingleShot(true);
  // The fetch never completes and the test's clock stands: a click that is not taken would
  // keep the wait polling for ever. After this many polls the link fails the wait instead,
  // and the test with it.
  constexpr int kMostPolls = 50;
  l->eachPoll = [&] {
    if (l->polls + 1 == kMostPolls) {
      ADD_FAILURE() << "the wait polled " << kMostPolls << " times: the click on キャンセル was not taken";
      l->progress = {linkcode::kNotOpen};
      return;
    }
    auto* w = qobject_cast<RP9000*>(forms::loaded(QStringLiteral("RP9000")));
    if (!w || !w->Cancel->isVisible() || shownDuringWait) return;
    shownDuringWait = true;
    QObject::connect(&user, &QTimer::timeout, w->Cancel, [&clickedDuringWork, w] {
      clickedDuringWork = work::running();
      UserClicks(w->Cancel);
    });
    user.start(0);
  };
  link::setCurrent(std::move(scripted));
  stored(QStringLiteral("YS"), QStringLiteral("20240101000000"), {ScheduleRecord({})});
  RP9000_DStart(99, home.file(QStringLiteral("race.sch")), QStringLiteral("20050105"), QString());
  EXPECT_TRUE(shownDuringWait);
  EXPECT_TRUE(clickedDuringWork);  // the button serves the work: the input guard lets it through
  EXPECT_LE(l->polls, 2);
  auto* w = qobject_cast<RP9000*>(forms::loaded(QStringLiteral("RP9000")));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Cancel->isVisible());
  ASSERT_EQ(messages.texts().size(), 1);
  EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("-902")));
}

TEST_F(DownloadWindows, TheSetupDownloadKeepsTimer1WhenAnotherTaskPutsTheWindowAway) {
  stored(QStringLiteral("YS"), QStringLiteral("20240101000000"), {ScheduleRecord({})});
  link->planOpen({.dataId = QStringLiteral("RACEYSCH"), .downloadCount = 3});
  DLabsOLD();
  ASSERT_TRUE(progress::pollTimer().isActive());
  ShowProgress(0, QString(), QString(), -1, -1);  // a date chosen meanwhile
  EXPECT_TRUE(progress::pollTimer().isActive());
  for (int tick = 0; tick < 3; ++tick) Timer1_Timer();
  EXPECT_FALSE(progress::pollTimer().isActive());
  EXPECT_FALSE(forms::loaded(QStringLiteral("RP9000"))->isVisible());
}

TEST_F(DownloadWindows, TodayReadTakesTheRaceShownInTheMainWindow) {
  writeCp932Lines(home.file(QStringLiteral("Race.scH")), {QStringLiteral("20240526,05,2,12,")});
  RaceFields ra;
  ra.weather = QStringLiteral("1");
  const QString line = Converted({RaceRecord(ra)}, QStringLiteral("RA"), kDate).value(0);
  writeDayFile({line});
  days().load(kDate);
  WeatherFields we;
  we.now = QStringLiteral("311");
  realtime(QStringLiteral("0B11"), kDate, {});
  realtime(QStringLiteral("0B14"), kDate, {WeatherRecord(we)});

  RP1010& main = MainWindow();
  LoadMainSchedule(main);
  {
    const QSignalBlocker q1(main.List1), q2(main.List2), q3(main.List3);
    main.List1->setCurrentRow(0);
    main.List2->addItems({QStringLiteral("東京(2回12日)")});
    main.List2->setCurrentRow(0);
    main.List3->addItems({QStringLiteral("10R"), QStringLiteral("11R")});
    main.List3->setCurrentRow(1);
  }
  TodayRead();
  ASSERT_EQ(dayFile().size(), 1);
  EXPECT_EQ(dayFile()[0].split(QLatin1Char(','))[33], QStringLiteral("3"));
  EXPECT_EQ(runTables().weather.code(5, WeatherTable::Weather), QStringLiteral("3"));
  EXPECT_TRUE(messages.shown().isEmpty());
}

}  // namespace
