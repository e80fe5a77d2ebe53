// The picture menu of the main window: pictures after the window buttons and switches, the
// day-file change check, and the downloads of buttons 14, 25 and 26 with what follows them.
#include <QApplication>
#include <QTimer>

#include "autorun/auto_setup_procedures.h"
#include "autorun/autorun_services.h"
#include "platform/line_file.h"
#include "platform/work_scope.h"
#include "racedata/day_file.h"
#include "race_day_fixture.h"
#include "run/options_state.h"
#include "shell/gui/main_window_procedures.h"
#include "support/program_end.h"

using namespace bv;
using namespace bv::test;

namespace {

class PictureMenu : public RaceSelection {
 protected:
  // Date row 0, venue 0 and the race chosen, messages and records of the choice emptied.
  RP1010& withRace(const QString& race = QStringLiteral("11R"), const QStringList& extra = {}) {
    RP1010& main = openVenue(dayLines(extra));
    chooseRace(main, race);
    messages.clear();
    steps.log.clear();
    downloads.clear();
    return main;
  }
  static QList<int> pressed(RP1010& main) {
    QList<int> out;
    for (int i = 29; i <= 57; ++i)
      if ((i <= 51 || i == 57) && !main.Image1(i)->isHidden()) out << i;
    return out;
  }
  static QWidget* registerWindow(const QString& name) {
    forms::registerForm(name, [name] {
      auto* w = new QWidget;
      w->setObjectName(name);
      return w;
    });
    return forms::load(name);
  }
};

}  // namespace

TEST_F(PictureMenu, WindowButtonsPressTheirPicturesAndShowTheirWindow) {
  struct Case {
    int button;
    const char* window;
    QList<int> pressed;  // of 29..51 and 57, after all were shown
  };
  const Case cases[] = {
      {17, "RP1011", {}},
      {28, "RP4300", {29, 30, 31, 33}},
      {30, "RP3100", {29, 30, 31, 32}},
      {27, "RP4100", {34, 35, 36, 37, 38, 39, 43}},
      {40, "RP1600", {34, 35, 36, 37, 38, 39, 40}},
      {35, "RP1200", {34, 35, 36, 37, 38, 39, 41}},
      {42, "RP1700", {34, 35, 36, 37, 38, 39, 42}},
      {44, "RP3100", {34, 35, 36, 37, 38, 39, 44}},
      {19, "RP4200", {45, 46, 47, 48}},
      {49, "RP3100", {45, 46, 47, 49}},
      {18, "RP3300", {50, 51, 57}},
  };
  RP1010& main = withRace();
  for (const Case& c : cases) {
    QWidget* window = registerWindow(QString::fromLatin1(c.window));
    for (int i = 29; i <= 51; ++i) main.Image1(i)->show();
    main.Image1(57)->show();
    Image1_Click(main, c.button);
    EXPECT_EQ(pressed(main), c.pressed) << c.button;
    window = forms::loaded(QString::fromLatin1(c.window));
    EXPECT_TRUE(window && !window->isHidden()) << c.button;
    EXPECT_TRUE(main.List1->isEnabled() && main.List3->isEnabled()) << c.button;
  }
}

TEST_F(PictureMenu, SwitchesAndTheWindowsTheyLeaveOpen) {
  RP1010& main = withRace();
  QWidget* database = registerWindow(QStringLiteral("RP1200"));
  QWidget* odds = registerWindow(QStringLiteral("RP3100"));
  Image1_Click(main, 72);  // several windows at once
  EXPECT_TRUE(main.Image1(72)->isHidden());
  EXPECT_FALSE(main.Image1(73)->isHidden());
  Image1_Click(main, 35);
  Image1_Click(main, 38);
  EXPECT_FALSE(database->isHidden());
  EXPECT_FALSE(odds->isHidden());
  Image1_Click(main, 73);  // off again: the windows are hidden
  EXPECT_TRUE(database->isHidden() && odds->isHidden());
  EXPECT_FALSE(main.Image1(72)->isHidden());
  // With the switch off a window button hides the others first.
  Image1_Click(main, 35);
  Image1_Click(main, 38);
  EXPECT_TRUE(database->isHidden());
  EXPECT_FALSE(odds->isHidden());

  Image1_Click(main, 76);
  EXPECT_TRUE(main.Image1(76)->isHidden());
  EXPECT_FALSE(main.Image1(77)->isHidden());
  Image1_Click(main, 77);
  EXPECT_FALSE(main.Image1(76)->isHidden());
  EXPECT_TRUE(main.Image1(77)->isHidden());
}

TEST_F(PictureMenu, ADayFileChangedBehindTheProgramReselectsTheRaceExceptForExemptButtons) {
  RP1010& main = withRace();
  const QString extra = QStringLiteral("KL,単勝,07,500,,確定処理,東京11R,");
  for (int button : {76, 6, 12, 25, 26}) {
    ASSERT_TRUE(linefile::appendLine(paths::dayFilePath(kDate), extra + QString::number(button)));
    messages.answer(MsgAnswer::No);
    Image1_Click(main, button);
    EXPECT_FALSE(runTables().dayStore.lines().contains(extra + QString::number(button))) << button;
  }
  forms::unload(QStringLiteral("IPAT_D"));  // the deposit dialog that button 6 opened
  // A placeholder runs the check (and so does 77): the date is read again, the race analysed.
  steps.log.clear();
  ASSERT_TRUE(linefile::appendLine(paths::dayFilePath(kDate), extra));
  Image1_Click(main, 16);
  EXPECT_TRUE(runTables().dayStore.lines().contains(extra));
  EXPECT_EQ(main.List3->currentItem()->text(), QStringLiteral("11R"));
  EXPECT_TRUE(steps.log.contains(QStringLiteral("load")));
  steps.log.clear();
  Image1_Click(main, 16);  // nothing changed since: nothing reloaded
  EXPECT_TRUE(steps.log.isEmpty());
  EXPECT_EQ(runTables().dayStore.fileStamp(), FileStamp(paths::dayFilePath(kDate)));
}

TEST_F(PictureMenu, ResultsUseMode6OnTheRaceDayAnd5OtherwiseAndShowTheNewPayout) {
  RP1010& main = withRace();
  onDownload = [](int, const QString& key) {
    runTables().dayStore.AppendDayLine(kDate, QStringLiteral("HR,") + key + QStringLiteral(",02,000000410,"), false);
  };
  main.Image1(25)->show();
  Image1_Click(main, 25);
  EXPECT_EQ(downloads.first(), QStringLiteral("6 20240526 2024052605031211"));
  EXPECT_TRUE(main.Image1(25)->isHidden());
  EXPECT_EQ(selectedRace().RaceLineFlags[SelectedRace::HR], -1);
  EXPECT_TRUE(steps.log.contains(QStringLiteral("load")));  // selected and analysed again
  EXPECT_FALSE(runState().busyFlag);

  // On another date (the computer's clock a day later) mode 5; a payout already held adds
  // no line and shows nothing.
  clock::setFixed(QDateTime(QDate(2024, 5, 27), QTime(9, 0)));
  downloads.clear();
  steps.log.clear();
  onDownload = nullptr;
  main.Image1(25)->show();
  Image1_Click(main, 25);
  EXPECT_EQ(downloads, QStringList{QStringLiteral("5 20240526 2024052605031211")});
  EXPECT_FALSE(main.Image1(25)->isHidden());
  EXPECT_TRUE(steps.log.isEmpty());
}

TEST_F(PictureMenu, ResultsNotOutYetAreSaidAndTheAnalysisWindowsStay) {
  RP1010& main = withRace();
  QWidget* database = registerWindow(QStringLiteral("RP1200"));
  database->show();
  onDownload = nullptr;  // the download brings no payout line
  main.Image1(25)->show();
  Image1_Click(main, 25);
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("このレースの払戻金データはまだ発表されていません。\r\n"
                                       "発表後にもう一度『結果読込』をクリックしてください。")});
  EXPECT_FALSE(database->isHidden()) << "the analysis windows stay in view";
  EXPECT_FALSE(main.Image1(25)->isHidden());
  EXPECT_TRUE(steps.log.isEmpty());
  EXPECT_FALSE(runState().busyFlag);
  EXPECT_TRUE(main.List1->isEnabled() && main.List3->isEnabled());
  // The automatic purchase is not told.
  messages.clear();
  runState().autoRunFlag = true;
  Image1_Click(main, 25);
  runState().autoRunFlag = false;
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(PictureMenu, ResultsOfARaceWithoutOddsAskForTheOdds) {
  RP1010& main = withRace(QStringLiteral("2R"));
  onDownload = [](int, const QString& key) {
    runTables().dayStore.AppendDayLine(kDate, QStringLiteral("HR,") + key + QStringLiteral(",02,"), false);
  };
  Image1_Click(main, 25);
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("オッズデータが存在していません。\r\nオッズデータを読み込んで下さい。")});
  EXPECT_FALSE(main.Image1(17)->isHidden());
  EXPECT_TRUE(steps.log.isEmpty());
}

TEST_F(PictureMenu, OddsButtonAsksByWhatIsSelected) {
  struct Case {
    const char* name;
    int venue;  // -1: only the date
    bool race;
    QList<MsgAnswer> answers;
    QStringList downloads;
    int questions;
  };
  const Case cases[] = {
      {"date, Yes", -1, false, {MsgAnswer::Yes}, {"19 20240526 20240526"}, 1},
      {"date, No then Yes", -1, false, {MsgAnswer::No, MsgAnswer::Yes}, {"0 20240526"}, 2},
      {"date, No then No", -1, false, {MsgAnswer::No, MsgAnswer::No}, {}, 2},
      {"venue, Yes", 0, false, {MsgAnswer::Yes}, {"29 20240526 20240526050312"}, 1},
      {"venue, No", 0, false, {MsgAnswer::No}, {}, 1},
      {"race", 0, true, {}, {"2 20240526 2024052605031211"}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    RP1010* chosen = nullptr;
    if (c.venue < 0) {  // only the date chosen
      writeCp932Lines(paths::dayFilePath(kDate), dayLines());
      chosen = &MainWindow();
      LoadMainSchedule(*chosen);
      chosen->List1->setCurrentRow(0);
    } else {
      chosen = &openVenue(dayLines());
    }
    RP1010& main = *chosen;
    if (c.race) chooseRace(main, QStringLiteral("11R"));
    messages.clear();
    downloads.clear();
    steps.log.clear();
    QWidget* betList = registerWindow(QStringLiteral("RP4999"));
    ASSERT_TRUE(betList);
    for (MsgAnswer a : c.answers) messages.answer(a);
    Image1_Click(main, 26);
    EXPECT_EQ(downloads, c.downloads) << c.name;
    EXPECT_EQ(messages.shown().size(), c.questions) << c.name;
    EXPECT_EQ(forms::loaded(QStringLiteral("RP4999")), nullptr) << c.name;
    EXPECT_FALSE(runState().busyFlag) << c.name;
    if (c.venue < 0) {
      EXPECT_FALSE(main.List3->isEnabled()) << c.name;
    }
    if (c.race) {
      EXPECT_TRUE(steps.log.contains(QStringLiteral("load"))) << c.name;
    }
    TearDown();
  }
}

TEST_F(PictureMenu, OddsButtonOfTheTrioWindowReadsItsTrioAndTrifectaOdds) {
  RP1010& main = withRace();
  registerWindow(QStringLiteral("RP3300"));
  Image1_Click(main, 18);
  ASSERT_FALSE(main.Image1(57)->isHidden());
  const QString stamp = runTables().dayStore.fileStamp();
  onDownload = [](int mode, const QString& key) {
    if (mode != 8) return;
    runTables().dayStore.AppendDayLine(kDate, QStringLiteral("3H,") + key + QStringLiteral(",010203001234005"), false);
  };
  Image1_Click(main, 26);
  EXPECT_EQ(downloads, QStringList{QStringLiteral("8 20240526 202405260511")});
  EXPECT_EQ(trioOddsTables().cell(3, 1, 2, TrioOddsTables::TrioOdds), QStringLiteral("123.4"));
  QWidget* trio = forms::loaded(QStringLiteral("RP3300"));
  EXPECT_TRUE(trio && !trio->isHidden());
  EXPECT_FALSE(runState().busyFlag);
  // The closing steps did not run: the stamp is the one from before the download.
  EXPECT_EQ(runTables().dayStore.fileStamp(), stamp);
}

TEST_F(PictureMenu, CalendarButtonReadsTheCalendarAgain) {
  RP1010& main = withRace();
  onDownload = [this](int, const QString&) {
    writeCp932Lines(home.file(QStringLiteral("Race.scH")),
                    kCalendar + QStringList{QStringLiteral("20240519,05,3,10,")});
  };
  Image1_Click(main, 14);
  EXPECT_EQ(downloads, QStringList{QStringLiteral("99 20050105")});
  EXPECT_EQ(main.List1->count(), 3);
}

TEST_F(PictureMenu, BusyRefusesEveryClickAndTheEndWaitsForRunningWork) {
  RP1010& main = withRace();
  main.Timer->stop();
  runState().busyFlag = true;
  Image1_Click(main, 72);
  EXPECT_FALSE(main.Timer->isActive());
  EXPECT_FALSE(main.Image1(72)->isHidden());
  runState().busyFlag = false;

  // EXIT during the calendar download (which lets events through) ends the program only
  // once the download and its refresh are done, from the event loop after the action.
  bool requestedDuringDownload = false;
  onDownload = [&](int, const QString&) {
    Image1_Click(main, 15);
    requestedDuringDownload = work::endAsked();
  };
  Image1_Click(main, 14);
  EXPECT_TRUE(requestedDuringDownload);
  EXPECT_FALSE(runState().programEnding);
  EXPECT_EQ(main.List1->count(), 2);  // the refresh after the download ran
  // The end asks the application to leave its event loop: one runs here, so that the later
  // tests of this process get working event loops again.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  EXPECT_TRUE(runState().programEnding);
  EXPECT_FALSE(work::endAsked());
}

TEST_F(PictureMenu, AutomaticPurchaseListsTheDatesLikeTheMainWindow) {
  RP1010& main = withRace();
  multiDayTotals().fields[0] = 5;
  Image1_Click(main, 13);
  QWidget* setup = forms::loaded(QStringLiteral("RP7100"));
  ASSERT_TRUE(setup);
  EXPECT_TRUE(setup->isVisible());
  auto* dates = setup->findChild<QListWidget*>(QStringLiteral("List1"));
  ASSERT_TRUE(dates);
  ASSERT_EQ(dates->count(), main.List1->count());
  for (int r = 0; r < dates->count(); ++r) EXPECT_EQ(dates->item(r)->text(), main.List1->item(r)->text());
  EXPECT_TRUE(main.Image1(13)->isHidden());
  EXPECT_EQ(multiDayTotals().fields[0], 0);
  CancelAutoPurchase();
  QApplication::processEvents();
  EXPECT_FALSE(main.Image1(13)->isHidden());
}

// EXIT clicked during the first download of a menu action or of a date's load: the download
// under way ends as without it, no further download begins and no race is chosen again
// (none analysed), and the program ends once the action is done.
TEST_F(PictureMenu, AnEndAskedDuringTheFirstDownloadBeginsNoFurtherStep) {
  struct Case {
    const char* name;
    bool onRace;  // else only the date is chosen, without its day file
    std::function<void(RP1010&, ScriptedMessages&)> act;
    QStringList downloads;
  };
  const Case cases[] = {
      {"26 on a date without venues, はい", false,
       [](RP1010& main, ScriptedMessages& m) {
         m.answer(MsgAnswer::Yes);
         Image1_Click(main, 26);
       },
       {"0 20240526"}},
      {"a date chosen, the whole day read", false,
       [](RP1010& main, ScriptedMessages&) {
         liveOptions().Option1 = 3;
         List1_Click(main);
       },
       {"0 20240526"}},
      {"25 on a race", true, [](RP1010& main, ScriptedMessages&) { Image1_Click(main, 25); },
       {"6 20240526 2024052605031211"}},
      {"26 on a race", true, [](RP1010& main, ScriptedMessages&) { Image1_Click(main, 26); },
       {"2 20240526 2024052605031211"}},
  };
  for (const Case& c : cases) {
    SetUp();
    RP1010* chosen = nullptr;
    if (c.onRace) {
      chosen = &withRace();
    } else {
      QFile::remove(paths::dayFilePath(kDate));
      chosen = &MainWindow();
      LoadMainSchedule(*chosen);
      const QSignalBlocker quiet(chosen->List1);  // no venue listed
      chosen->List1->setCurrentRow(0);
    }
    RP1010& main = *chosen;
    onDownload = [&main](int, const QString& key) {
      const WorkScope download;  // the download lets events through
      Image1_Click(main, 15);
      if (key.size() == 16)  // a race's payouts (the results), as the service gives them
        runTables().dayStore.AppendDayLine(kDate, QStringLiteral("HR,") + key + QStringLiteral(",02,000000410,"), false);
    };
    c.act(main, messages);
    EXPECT_EQ(downloads, c.downloads) << c.name;
    EXPECT_TRUE(work::endAsked()) << c.name;
    EXPECT_FALSE(steps.log.contains(QStringLiteral("load"))) << c.name;  // no race chosen again
    EXPECT_TRUE(ProgramEndsInEventLoop()) << c.name;
    TearDown();
  }
}
