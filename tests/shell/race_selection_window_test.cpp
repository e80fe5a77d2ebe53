// Choosing a race in the main window: the venue's race list, the race's lines, the race
// header, the per-race driver's three branches and its course lines, with the analyses
// replaced by steps that record what the driver asked of them.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "analysis/snapshots/snapshot_services.h"
#include "analysis/snapshots/work_tables.h"
#include "kit/gui/form_registry.h"
#include "planners/planner_services.h"
#include "platform/app_paths.h"
#include "racedata/race_titles.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/gui/race_analysis_driver.h"
#include "shell/race_analysis_steps.h"
#include "race_day_fixture.h"
#include "support/qt_printers.h"
#include "views/view_services.h"

using namespace bv;

using namespace bv::test;


TEST_F(RaceSelection, VenueListsItsRacesAndRacesOneAndElevenTakeOnlyTheirOwnLines) {
  RP1010& main = openVenue(dayLines());
  ASSERT_EQ(main.List3->count(), 3);
  EXPECT_EQ(main.List3->item(0)->text(), QStringLiteral("1R"));
  EXPECT_EQ(main.List3->item(1)->text(), QStringLiteral("11R"));
  EXPECT_TRUE(main.List3->isEnabled());
  EXPECT_FALSE(main.Image1(26)->isHidden());
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  EXPECT_EQ(entry->venues[0].raceFlags[0], 1);
  EXPECT_EQ(entry->venues[0].raceFlags[10], 1);
  EXPECT_EQ(entry->venues[0].raceFlags[2], 0);

  chooseRace(main, QStringLiteral("1R"));
  const SelectedRace& race = selectedRace();
  EXPECT_EQ(race.RaceLineFlags, (std::array<int, 7>{-1, -1, -1, 0, 0, -1, -1}));
  EXPECT_EQ(race.OddsLines, QStringList{QStringLiteral("entry1,")});
  EXPECT_EQ(runTables().raceHeader.lines[0], QStringLiteral("2024年05月26日   東京1R   1600m   "));
  EXPECT_TRUE(main.Image1(25)->isHidden());  // the race has its payouts
  EXPECT_EQ(runTables().trioPurchases.count(), 1);
  EXPECT_EQ(runTables().weather.code(5, WeatherTable::TurfGoing), QStringLiteral("2"));

  chooseRace(main, QStringLiteral("11R"));
  EXPECT_EQ(race.RaceLineFlags, (std::array<int, 7>{-1, -1, -1, 0, 0, -1, 0}));
  EXPECT_EQ(race.OddsLines, (QStringList{QStringLiteral("entry11a,"), QStringLiteral("entry11b,")}));
  EXPECT_EQ(race.QuinellaOddsLines.size(), 2);
  EXPECT_EQ(race.SelectedRaceFields[28], QStringLiteral("15:45:00"));
  const RaceHeaderTexts& header = runTables().raceHeader;
  EXPECT_EQ(header.lines[0], QStringLiteral("2024年05月26日   東京11R   1600m   "));
  EXPECT_EQ(header.lines[1], QStringLiteral("レース11        特別競走"));
  EXPECT_TRUE(header.lines[2].endsWith(QStringLiteral("出走時刻15:45")));
  EXPECT_EQ(header.weather, QStringLiteral("天気：晴　芝：稍重"));
  EXPECT_EQ(main.Label4->text(),
            QStringLiteral("2024年05月26日 東京 11 R (出走頭数:18頭/登録頭数:18頭)     出走時刻 15:45"
                           "      出走パターン AABB"));
  EXPECT_EQ(main.L_Time(0)->text(), QStringLiteral("(15:10)"));
  EXPECT_EQ(main.L_Time(3)->text(), QStringLiteral("(15:40)"));
  EXPECT_TRUE(main.Opt_Kai(0)->isChecked());
  EXPECT_FALSE(runState().busyFlag);
  EXPECT_TRUE(main.List1->isEnabled() && main.List2->isEnabled() && main.List3->isEnabled());
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RaceSelection, CourseLinesNeedOddsFromNineteenMinutesBeforePostOutsideTheAutomaticRun) {
  struct Case {
    const char* name;
    bool autoRun;
    const char* latest;
    bool written;
  };
  const Case cases[] = {
      {"15:26 before post 15:45", false, "152600", false},
      {"15:27", false, "152700", true},
      {"automatic run, 15:26", true, "152600", true},
  };
  for (const Case& c : cases) {
    SetUp();
    runState().autoRunFlag = c.autoRun;
    steps.latestOdds = QString::fromLatin1(c.latest);
    RP1010& main = openVenue(dayLines());
    chooseRace(main, QStringLiteral("11R"));
    const QStringList kt = linesStartingWith(QStringLiteral("KT,0511,"));
    const QStringList ko = linesStartingWith(QStringLiteral("KO,0511,"));
    EXPECT_EQ(kt.size(), c.written ? 1 : 0) << c.name;
    EXPECT_EQ(ko.size(), c.written ? 1 : 0) << c.name;
    if (c.written) {
      EXPECT_TRUE(kt.first().startsWith(QStringLiteral("KT,0511,1-2,"))) << c.name;
      EXPECT_EQ(runTables().dayStore.lines().filter(QStringLiteral("KT,0511,")).size(), 1) << c.name;
      // The bet list is built quietly after the analysis and once more after the new KO line.
      EXPECT_EQ(steps.log.filter(QStringLiteral("bet list quiet=1")).size(), 2) << c.name;
    }
    EXPECT_EQ(runState().autoRunFlag, c.autoRun) << c.name;  // restored after the quiet builds
    EXPECT_TRUE(messages.shown().isEmpty()) << c.name;
    TearDown();
  }
}

TEST_F(RaceSelection, HeldKtLineBlocksANewOneWhileAMissingKoIsAdded) {
  steps.latestOdds = QStringLiteral("154000");
  RP1010& main = openVenue(dayLines({QStringLiteral("KT,0511,old,")}));
  chooseRace(main, QStringLiteral("11R"));
  EXPECT_EQ(linesStartingWith(QStringLiteral("KT,0511,")), QStringList{QStringLiteral("KT,0511,old,")});
  ASSERT_EQ(linesStartingWith(QStringLiteral("KO,0511,")).size(), 1);
  EXPECT_TRUE(linesStartingWith(QStringLiteral("KO,0511,")).first().startsWith(QStringLiteral("KO,0511,12.5,")));
  EXPECT_EQ(steps.log.filter(QStringLiteral("bet list")).size(), 2);
  // The same race again adds nothing.
  chooseRace(main, QStringLiteral("1R"));
  const int before = static_cast<int>(fileLines().size());
  chooseRace(main, QStringLiteral("11R"));
  EXPECT_EQ(linesStartingWith(QStringLiteral("KO,0511,")).size(), 1);
  EXPECT_EQ(fileLines().size(), before);
}

TEST_F(RaceSelection, StarterCountTakesOneOfThreeBranches) {
  struct Case {
    int starters;
    QString message;
    QString headerEnd;
    QList<int> buttons;
    bool fullAnalysis;
  };
  const Case cases[] = {
      {7, QStringLiteral("枠連データはありません。単勝のみの表示になります。"),
       QStringLiteral("     出走時刻 15:45      出走パターン：07DD"), {17, 28}, false},
      {8, QStringLiteral("枠連データはありません。単勝・馬連のみの表示になります。"),
       QStringLiteral("     出走時刻 15:45      出走パターン：08DD"), {17, 19, 28}, true},
      {18, QString(), QStringLiteral("     出走時刻 15:45      出走パターン AABB"),
       {17, 19, 20, 21, 22, 23, 24, 27, 28}, true},
  };
  for (const Case& c : cases) {
    SetUp();
    steps.starters = c.starters;
    RP1010& main = openVenue(dayLines());
    chooseRace(main, QStringLiteral("11R"));
    EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message})
        << c.starters;
    EXPECT_TRUE(main.Label4->text().endsWith(c.headerEnd)) << c.starters;
    EXPECT_EQ(visibleButtons(main), c.buttons) << c.starters;
    EXPECT_EQ(steps.log.contains(QStringLiteral("windows")), c.fullAnalysis) << c.starters;
    EXPECT_EQ(steps.log.contains(QStringLiteral("win only")), !c.fullAnalysis) << c.starters;
    if (c.fullAnalysis) {
      EXPECT_EQ(steps.log.mid(1, 10).join(QLatin1Char(',')),
                QStringLiteral("shares 0,shares 1,shares 2,shares 3,shares 4,"
                               "pattern 0,pattern 1,pattern 2,pattern 3,pattern 4"));
      EXPECT_EQ(steps.log.mid(11, 4).join(QLatin1Char(',')),
                QStringLiteral("windows,show 4,planners,courses"));
    }
    // Course lines in every branch; with only the win planner the first two blocks are empty.
    const QStringList kt = linesStartingWith(QStringLiteral("KT,0511,"));
    ASSERT_EQ(kt.size(), 1) << c.starters;
    const QStringList fields = kt.first().split(QLatin1Char(','));
    EXPECT_EQ(fields[218], QStringLiteral("07")) << c.starters;
    EXPECT_EQ(fields[2], c.fullAnalysis ? QStringLiteral("1-2") : QString()) << c.starters;
    EXPECT_FALSE(runState().busyFlag);
    TearDown();
  }
}

TEST_F(RaceSelection, TheTrioButtonOnlyWithQuickTrioOdds) {
  liveOptions().P2_Check1[0] = true;
  RP1010& main = openVenue(dayLines());
  chooseRace(main, QStringLiteral("11R"));
  EXPECT_FALSE(main.Image1(18)->isHidden());
  EXPECT_TRUE(main.Image1(25)->isHidden());
  EXPECT_TRUE(main.Image1(26)->isHidden() == false);
}

TEST_F(RaceSelection, RaceWithoutOddsShowsTheRaceCardAndAsksForTheOdds) {
  RP1010& main = openVenue(dayLines());
  chooseRace(main, QStringLiteral("2R"));
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("オッズデータが存在していません。\r\nオッズデータを読み込んで下さい。")});
  EXPECT_TRUE(steps.log.isEmpty());  // not analysed
  EXPECT_EQ(visibleButtons(main), QList<int>{17});
  EXPECT_EQ(runTables().raceHeader.lines[0], QStringLiteral("2024年05月26日   東京2R   1600m   "));
  EXPECT_TRUE(linesStartingWith(QStringLiteral("KT")).isEmpty());
  EXPECT_FALSE(runState().busyFlag);
  EXPECT_TRUE(main.List3->isEnabled());
}

TEST_F(RaceSelection, SnapshotsThatCannotBeLoadedOfferOnlyTheRaceCard) {
  steps.loadResult = -3;
  RP1010& main = openVenue(dayLines());
  chooseRace(main, QStringLiteral("11R"));
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("時系列オッズの読み込みに失敗しました。馬柱のみ表示します。")});
  EXPECT_EQ(steps.log, QStringList{QStringLiteral("load")});
  EXPECT_EQ(visibleButtons(main), QList<int>{17});
  EXPECT_TRUE(main.Label4->text().contains(QStringLiteral("     出走時刻 15:45      ")));
  EXPECT_TRUE(linesStartingWith(QStringLiteral("KT")).isEmpty());
  EXPECT_FALSE(runState().busyFlag);
}

TEST_F(RaceSelection, ARaceWithoutARaceLineKeepsNothingOfThePreviousRace) {
  RP1010& main = openVenue(dayLines());
  chooseRace(main, QStringLiteral("11R"));
  {
    const QSignalBlocker quiet(main.List3);
    main.List3->addItem(QStringLiteral("9R"));
  }
  chooseRace(main, QStringLiteral("9R"));
  EXPECT_EQ(selectedRace().SelectedRaceFields[28], QString());
  EXPECT_EQ(selectedRace().RaceLineFlags, (std::array<int, 7>{}));
  // The timer has no post time to go by.
  main.Image1(25)->hide();
  clock::setFixed(QDateTime(QDate(2024, 5, 26), QTime(17, 0)));
  MainTimerTick(main);
  EXPECT_TRUE(main.Image1(25)->isHidden());
}

TEST_F(RaceSelection, NoUserInputReachesTheWindowsWhileARaceIsAnalysed) {
  QLineEdit field;
  field.show();
  auto type = [&field] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&field, &press);
  };
  RP1010* mainWindow = nullptr;
  steps.duringSetUp = [&] {
    type();
    mainWindow->Opt_Kai(2)->click();  // the snapshot options do nothing meanwhile
    MainTimerTick(*mainWindow);
  };
  RP1010& main = openVenue(dayLines());
  mainWindow = &main;
  chooseRace(main, QStringLiteral("11R"));
  EXPECT_EQ(field.text(), QString());
  EXPECT_FALSE(steps.log.contains(QStringLiteral("show 2")));
  // Afterwards the input is the user's again, and a snapshot option redisplays its snapshot.
  type();
  EXPECT_EQ(field.text(), QStringLiteral("a"));
  steps.log.clear();
  main.Opt_Kai(2)->click();
  EXPECT_EQ(steps.log, (QStringList{QStringLiteral("show 2"), QStringLiteral("bracket planner")}));
}

// The main timer's tick that comes while a race is loaded and analysed looks at the race
// only once the load has ended, also where work within the load has cleared the busy flag
// meanwhile (the automatic run's analysis child clears it as it ends).
TEST_F(RaceSelection, TheMainTimerLooksAtTheRaceOnlyOnceItsLoadHasEnded) {
  clock::setFixed(QDateTime(QDate(2024, 5, 26), QTime(17, 0)));  // race 11's results are due
  RP1010* mainWindow = nullptr;
  bool shownDuringTheLoad = false;
  steps.duringSetUp = [&] {
    runState().busyFlag = false;
    MainTimerTick(*mainWindow);
    shownDuringTheLoad = !mainWindow->Image1(25)->isHidden();
  };
  RP1010& main = openVenue(dayLines());
  mainWindow = &main;
  main.Image1(25)->hide();
  chooseRace(main, QStringLiteral("11R"));
  EXPECT_FALSE(shownDuringTheLoad);
  EXPECT_TRUE(main.Image1(25)->isHidden());
  QCoreApplication::processEvents();  // the event loop turns once the load has ended
  EXPECT_FALSE(main.Image1(25)->isHidden());
}

TEST_F(RaceSelection, VenueWithoutDayLinesListsNothingAndAsksNothing) {
  test::writeCp932Lines(paths::dayFilePath(kDate), {});
  RP1010& main = MainWindow();
  LoadMainSchedule(main);
  messages.answer(MsgAnswer::No);  // the empty file is not read anew
  main.List1->setCurrentRow(0);
  messages.clear();
  ASSERT_EQ(main.List2->count(), 2);
  main.List2->setCurrentRow(1);
  EXPECT_EQ(main.List3->count(), 0);
  EXPECT_TRUE(main.List1->isEnabled() && main.List2->isEnabled() && main.List3->isEnabled());
  EXPECT_FALSE(main.Image1(26)->isHidden());
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RaceSelection, AnalysisDatabaseFailureLeavesTheRaceNotAnalysed) {
  for (const bool autoRun : {false, true}) {
    SCOPED_TRACE(autoRun);
    messages.clear();
    steps.log.clear();
    runState().autoRunFlag = autoRun;
    steps.duringSetUp = [] { throw AnalysisDatabaseError(QStringLiteral("disk I/O error")); };
    RP1010& main = openVenue(dayLines());
    chooseRace(main, QStringLiteral("11R"));
    runState().autoRunFlag = false;
    const QStringList shown =
        autoRun ? QStringList{}
                : QStringList{QStringLiteral(
                      "分析データベースの処理に失敗しました。このレースは分析されていません。")};
    EXPECT_EQ(messages.texts(), shown);
    EXPECT_FALSE(steps.log.contains(QStringLiteral("planners")));
    EXPECT_TRUE(visibleButtons(main).isEmpty());
    EXPECT_FALSE(runState().busyFlag);
    EXPECT_FALSE(runState().noRefreshFlag);
  }
}

TEST_F(RaceSelection, AnotherDateVenueCalendarOrRaceShowsNothingOfTheLastRace) {
  struct Case {
    const char* choice;
    void (*choose)(RP1010&);
    QList<int> buttons;  // the analysis buttons left (payout and odds-reading aside)
  };
  const Case cases[] = {
      {"venue", [](RP1010& m) { List2_Click(m); }, {}},
      {"date", [](RP1010& m) { List1_Click(m); }, {}},
      {"calendar (年間データ)", [](RP1010& m) { Image1_Click(m, 14); }, {}},
      {"race without odds", [](RP1010& m) { chooseRace(m, QStringLiteral("2R")); }, {17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    RP1010& main = openVenue(dayLines());
    chooseRace(main, QStringLiteral("11R"));
    ASSERT_TRUE(main.Label4->text().startsWith(QStringLiteral("2024年05月26日 東京 11 R")));
    ASSERT_EQ(main.L_PTN(5)->text(), QStringLiteral("出走パターン AABB"));
    ASSERT_EQ(main.L_Time(0)->text(), QStringLiteral("(15:10)"));
    c.choose(main);
    EXPECT_EQ(main.Label4->text(), QStringLiteral("表示日無し"));
    EXPECT_TRUE(main.L_PTN(5)->text().isEmpty());
    EXPECT_TRUE(main.L_PTN(5)->isHidden());
    for (int k = 0; k <= 3; ++k) EXPECT_TRUE(main.L_Time(k)->text().isEmpty()) << k;
    EXPECT_EQ(visibleButtons(main), c.buttons);
  }
}

namespace {

// The race line with the weather, turf and dirt codes given.
QString withWeatherCodes(const QString& raceLine, const QString& weather, const QString& turf, const QString& dirt) {
  QStringList f = raceLine.split(QLatin1Char(','));
  f[33] = weather;
  f[34] = turf;
  f[35] = dirt;
  return f.join(QLatin1Char(','));
}

// Race 11 of venue 05 reports 曇, turf 良 and dirt 重; race 3 of venue 05 and race 1 of
// venue 08 (meeting 2, day 8) report no weather (codes "0"); the day's last "WE" line
// gives venue 05 晴, 稍重, 良 and venue 08 雨, 良, 良.
QStringList weatherDay() {
  const QString race3 = raceKey(3);
  QStringList venue08 = withWeatherCodes(raceLine(1, QStringLiteral("16:10:00")), "0", "0", "0").split(QLatin1Char(','));
  venue08[1] = QStringLiteral("08");
  venue08[3] = QStringLiteral("2");
  venue08[4] = QStringLiteral("8");
  QStringList lines = dayLines({withWeatherCodes(raceLine(3, QStringLiteral("16:05:00")), "0", "0", "0"),
                                QStringLiteral("O1,%1,entry3,").arg(race3), QStringLiteral("O2,%1,quinella3,").arg(race3),
                                venue08.join(QLatin1Char(',')), QStringLiteral("O1,2024052608020801,entry1,"),
                                QStringLiteral("O2,2024052608020801,quinella1,"),
                                QStringLiteral("WE,5121,8311,202405261100,")});
  for (QString& line : lines)
    if (line.startsWith(QStringLiteral("RA,05,11,"))) line = withWeatherCodes(line, "2", "1", "3");
  return lines;
}

}  // namespace

// The weather line is the chosen race's own: a race whose race line gives no weather shows,
// after a race with weather at its venue or at another, what it shows when chosen first
// (the venue's weather, which the race card writes), and its bet list's "DD" line records
// that weather, never the race's before it.
TEST_F(RaceSelection, ARaceShowsItsOwnWeatherWhicheverRaceWasChosenBefore) {
  const struct {
    const char* name;
    int venueRow;
    const char* race;
    const char* ddKey;
    const char* weather;
  } cases[] = {
      {"the same venue", 0, "3R", "DD,202405260503,", "天気：晴　芝：稍重　ダート：良"},
      {"another venue", 1, "1R", "DD,202405260801,", "天気：雨　芝：良　ダート：良"},
  };
  // The race chosen, its weather line as the window and the header show it, and the "DD"
  // line its bet list writes.
  const auto choose = [](RP1010& main, int venueRow, const QString& race, const QString& ddKey) {
    if (main.List2->currentRow() != venueRow) main.List2->setCurrentRow(venueRow);
    chooseRace(main, race);
    K_Click();
    const QWidget* card = forms::loaded(QStringLiteral("RP1011"));
    const auto* label = card ? card->findChild<QLabel*>(QStringLiteral("TenkiB1")) : nullptr;
    EXPECT_TRUE(label && label->text() == runTables().raceHeader.weather);
    return std::pair{runTables().raceHeader.weather, linesStartingWith(ddKey)};
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RP1010& first = openVenue(weatherDay());
    const auto alone = choose(first, c.venueRow, c.race, c.ddKey);
    EXPECT_EQ(alone.first, QString::fromUtf8(c.weather));
    ASSERT_EQ(alone.second.size(), 1);

    RP1010& main = openVenue(weatherDay());
    const auto before = choose(main, 0, QStringLiteral("11R"), QStringLiteral("DD,202405260511,"));
    EXPECT_EQ(before.first, QStringLiteral("天気：曇　芝：良　ﾀﾞｰﾄ：重"));
    ASSERT_EQ(before.second.size(), 1);
    EXPECT_TRUE(before.second[0].contains(QStringLiteral(",曇,良　ﾀﾞｰﾄ：重,")));
    const auto after = choose(main, c.venueRow, c.race, c.ddKey);
    EXPECT_EQ(after.first, alone.first);
    EXPECT_EQ(after.second, alone.second);
    EXPECT_FALSE(after.second.join(QString()).contains(QStringLiteral("曇")));
    EXPECT_TRUE(messages.shown().isEmpty());
  }
}
