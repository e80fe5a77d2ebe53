// The race views' windows on a fixture day, the race chosen through the main window's
// lists: the race card with the payout panel, the odds display after a change of time, and
// the trio/trifecta window's set-up, re-activation and reset, and its purchase (against the
// stand-in betting service) with the window closed by the user while it waits; the windows
// whose edited boxes run handlers on them (the trio window, the odds display, the automatic
// purchase's set-up) deleted by the program with such a box holding the focus and an edit;
// the windows that go once closed, closed and opened again in one turn of the event loop.
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>

#include "../betting/standin_fixture.h"
#include "../shell/shell_window_fixture.h"
#include "analysis/snapshots/snapshot_services.h"
#include "autorun/auto_settings.h"
#include "autorun/autorun_session.h"
#include "autorun/gui/setup_window.h"
#include "intake/record_samples.h"
#include "platform/link_store.h"
#include "platform/link_store_layout.h"
#include "planners/planner_model.h"
#include "planners/planner_services.h"
#include "shell/race_analysis_steps.h"
#include "view_lines.h"
#include "kit/gui/colour_painting.h"
#include "kit/gui/twips.h"
#include "views/gui/odds_display_window.h"
#include "views/gui/race_card_window.h"
#include "views/gui/results_sheet_window.h"
#include "views/gui/screen_print_dialog.h"
#include "views/gui/trio_window.h"
#include "views/gui/view_grid.h"
#include "views/view_colours.h"
#include "views/view_services.h"
#include "handover/purchase_journal.h"
#include "platform/work_scope.h"
#include "run/run_state.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/main_window_procedures.h"
#include "support/program_end.h"
#include "support/user_input.h"
#include "support/while_dialog_open.h"

using namespace bv;
using bv::test::O1Entry;
using bv::test::O2Entry;
using bv::test::seLine;
using bv::test::trifectaLine;
using bv::test::trioLine;

namespace {

const QString kKey = QStringLiteral("202405260511");

QStringList dayLines() {
  QStringList lines;
  lines << QStringLiteral("RA,05,11,,,日本ダービー,,,0,A,,,,,,,,,,,,,,,,,,,15:40:00,,,,,1,2,3,,");
  for (int h = 1; h <= 12; ++h)
    lines << seLine(QString::number((h + 1) / 2), QString::number(h), QStringLiteral("ホース%1").arg(h),
                    QStringLiteral("1"), QStringLiteral("+002"), QString::number(h), QStringLiteral("99"));
  for (int i = 0; i < 3; ++i) {
    O1Entry e;
    e.time = QStringLiteral("1%1").arg(i) + QStringLiteral("0000");
    for (int h = 1; h <= 12; ++h) e.win[h] = bv::test::tenths(10 * h + i, 4);
    e.bracket[1] = QStringLiteral("0048");
    lines << QStringLiteral("O1,2024052605031211,") + e.text();
    O2Entry q;
    q.time = e.time;
    q.quinella[1] = bv::test::tenths(200 + i, 5);
    lines << QStringLiteral("O2,2024052605031211,") + q.text();
  }
  QList<bv::test::TrioEntry> trios, trifectas;
  int rank = 0;
  for (int a = 1; a <= 12; ++a)
    for (int b = a + 1; b <= 12; ++b)
      for (int c = b + 1; c <= 12; ++c)
        trios.append({a, b, c, bv::test::tenths(a * 100 + b * 10 + c, 6), bv::test::tenths(++rank, 3)});
  for (int f = 1; f <= 12; ++f)
    for (int s = 1; s <= 12; ++s)
      for (int t = 1; t <= 12; ++t)
        if (f != s && s != t && f != t) trifectas.append({f, s, t, bv::test::tenths(f * 10000 + s * 100 + t, 7), QStringLiteral("0001")});
  lines << trioLine(kKey, trios) << trifectaLine(kKey, trifectas);
  QString hr = QStringLiteral("HR,2024052605031211,03,000000250,  ,         ,");
  for (int i = 0; i < 4; ++i) hr += QStringLiteral("  ,         ,");
  hr += QStringLiteral("2-3,000000900, - ,         ,");
  for (int i = 0; i < 6; ++i) hr += QStringLiteral("  -  ,         ,");
  hr += QStringLiteral("01-02-03,000012300,  -  -  ,         ,05-03-01,000123400,  -  -  ,         ,");
  lines << hr;
  return lines;
}

// The driver's steps: the odds snapshots stand for a race of 12 registered horses; of the
// analyses only the views' own set-ups run.
class ViewSteps : public RaceAnalysisSteps {
 public:
  int analysed = 0;  // the races analysed
  int loadOddsSnapshots() override {
    ++analysed;
    AnalysedRace& r = CurrentRace();
    r.Date = QStringLiteral("20240526");
    r.VenueCode = QStringLiteral("05");
    r.RaceNumber = 11;
    r.RegisteredCount = 12;
    r.StarterCount = 12;
    return 0;
  }
  void computeBracketShares(int) override {}
  void analyseRacePattern(int) override {}
  QString snapshotTime(int) override { return QStringLiteral("120000"); }
  void setUpAnalysisWindows() override { SetupLoadedOddsDisplay(); }
  void showSnapshot(int) override {}
  void setUpPlanners() override { ResetTrioWindow(); }
  void runCourses() override {}
  void runWinOnly() override { SetupLoadedOddsDisplay(); }
  void setUpBracketPlanner() override {}
  void buildBetList() override {}
};

class ViewsWindowTest : public test::ShellWindows {
 protected:
  ViewSteps steps;

  void SetUp() override {
    test::ShellWindows::SetUp();
    resetViewsState();
    CurrentRace() = AnalysedRace{};
    setAnalysisSteps(&steps);
    test::writeCp932Lines(home.file(QStringLiteral("Data/20240526.data")), dayLines());
  }
  void TearDown() override {
    setAnalysisSteps(nullptr);
    test::ShellWindows::TearDown();
  }

  // Chooses 2024-05-26, 東京, 11R in the main window's lists; the shell's race choice runs
  // the race analysis and hands the race to the views.
  RP1010& chooseRace() {
    RP1010& main = MainWindow();
    LoadMainSchedule(main);
    messages.answer(MsgAnswer::No);  // a day of one race is no damaged day file
    main.List1->setCurrentRow(0);    // loads the day
    main.List2->setCurrentRow(0);    // lists the venue's races
    for (int i = 0; i < main.List3->count(); ++i)
      if (main.List3->item(i)->text() == QStringLiteral("11R")) main.List3->setCurrentRow(i);
    messages.clear();
    return main;
  }

  // The race chosen, the main window shown at its designed size for the user's clicks.
  RP1010& shownRace() {
    RP1010& main = chooseRace();
    placeWindowTwips(&main, 0, 0, main.outerWidthTwips(), RP1010::kOuterHeightTwips);
    main.show();
    return main;
  }

  static RP3300& trioWindow() { return *forms::loadAs<RP3300>(QStringLiteral("RP3300")); }

  // The folder of the link's files.
  QString linkFolder() const { return home.file(QStringLiteral("link")); }
  // 速報's day: the race line written before the weather was announced (its weather and
  // goings "0"), and the link's quick reports of the day: a horse weight, and 東京's weather
  // (曇, 良, 良). Returns the day's lines as written.
  QStringList writeQuickReportsDay() {
    QStringList lines = dayLines();
    lines[0].replace(QStringLiteral(",1,2,3,,"), QStringLiteral(",0,0,0,,"));
    test::writeCp932Lines(home.file(QStringLiteral("Data/20240526.data")), lines);
    test::WeatherFields announcement;
    announcement.head.date = QStringLiteral("20240526");
    announcement.head.venue = QStringLiteral("05");
    announcement.now = QStringLiteral("211");
    EXPECT_TRUE(linkstore::writeRealtimeFile(linkFolder(), QStringLiteral("0B11"), QStringLiteral("20240526"),
                                             {test::HorseWeightRecord({})}));
    EXPECT_TRUE(linkstore::writeRealtimeFile(linkFolder(), QStringLiteral("0B14"), QStringLiteral("20240526"),
                                             {test::WeatherRecord(announcement)}));
    return lines;
  }
};

}  // namespace

TEST_F(ViewsWindowTest, RaceCardAndPayoutPanel) {
  RP1010& main = chooseRace();
  auto* card = qobject_cast<RP1011*>(forms::loaded(QStringLiteral("RP1011")));
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isVisible());
  EXPECT_EQ(card->windowTitle(), QStringLiteral("馬柱"));
  EXPECT_EQ(card->MSFx->rowCount(), 21);
  EXPECT_EQ(card->MSFx->columnCount(), 12);
  EXPECT_TRUE(card->MSFx->isRowHidden(1) && card->MSFx->isColumnHidden(1));
  EXPECT_EQ(card->MSFx->item(2, 4)->text(), QStringLiteral("馬名"));
  EXPECT_EQ(card->MSFx->item(5, 4)->text(), QStringLiteral("ホース3"));
  EXPECT_EQ(card->MSFx->item(5, 8)->text(), QStringLiteral("2kg"));
  EXPECT_EQ(card->MSFx->item(5, 11)->text(), QStringLiteral("3.2"));  // the latest time
  // The time the win planner used for the race, when it used one.
  const qint16 used = WinPlanner().WinOddsSnapshotIndex;
  WinPlanner().WinOddsSnapshotIndex = 1;
  FillRaceCard(QStringLiteral("1"));
  EXPECT_EQ(card->MSFx->item(5, 11)->text(), QStringLiteral("3.1"));
  WinPlanner().WinOddsSnapshotIndex = used;
  FillRaceCard(QStringLiteral("1"));
  EXPECT_EQ(card->MSFx->item(5, 10)->text(), QStringLiteral("3"));
  EXPECT_EQ(viewCellBack(card->MSFx, 5, 2), colourValue(173, 173, 173));
  EXPECT_TRUE(card->MSFx->item(20, 4) == nullptr || card->MSFx->item(20, 4)->text().isEmpty());
  // The shell's weather line from the race line.
  EXPECT_EQ(card->TenkiB1->text(), QStringLiteral("天気：晴　芝：稍重　ﾀﾞｰﾄ：重"));
  // Without one, the race card writes it from the weather table.
  runTables().raceHeader.weather.clear();
  runTables().weather.setCode(5, WeatherTable::Weather, QStringLiteral("1"));
  runTables().weather.setCode(5, WeatherTable::TurfGoing, QStringLiteral("2"));
  runTables().weather.setCode(5, WeatherTable::DirtGoing, QStringLiteral("3"));
  FillRaceCard(QStringLiteral("1"));
  EXPECT_EQ(card->TenkiB1->text(), QStringLiteral("天気：晴　芝：稍重　ダート：重"));
  // The payout panel of the main window.
  EXPECT_EQ(main.L_Tan(0)->text(), QStringLiteral("3番"));
  EXPECT_EQ(main.L_TanH(0)->text(), QStringLiteral("250"));
  EXPECT_TRUE(main.L_Tan(1)->text().isEmpty());
  EXPECT_EQ(main.L_3RenT(0)->text(), QStringLiteral("05-03-01"));
  EXPECT_EQ(main.L_3RenTH(0)->text(), QStringLiteral("123,400"));
  // The odds display's horse cells, once it is opened: runners in bracket colours, 13 to 18
  // empty and white.
  SetupOddsDisplay();
  auto* odds = qobject_cast<RP3100*>(forms::loaded(QStringLiteral("RP3100")));
  ASSERT_NE(odds, nullptr);
  EXPECT_EQ(odds->L_Umaban(2)->text(), QStringLiteral("3"));
  EXPECT_EQ(odds->L_UmabanColor(2)->palette().color(QPalette::Window), QColor(173, 173, 173));
  EXPECT_TRUE(odds->L_Umaban(12)->text().isEmpty());
  EXPECT_EQ(odds->L_UmabanColor(12)->palette().color(QPalette::Window), QColor(Qt::white));
  // A weather line written by the shell stays.
  runTables().raceHeader.weather = QStringLiteral("天気：曇");
  FillRaceCard(QStringLiteral("1"));
  EXPECT_EQ(card->TenkiB1->text(), QStringLiteral("天気：曇"));
  // "速報" answered No changes nothing.
  messages.answer(MsgAnswer::No);
  TenkiB2_Click(*card);
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("速報情報を読み込みますか？\r\n")});
  EXPECT_EQ(card->TenkiB1->text(), QStringLiteral("天気：曇"));
}

// 速報 on a race whose race line was written before the weather was announced: the race
// keeps the announced weather and going in its line, and shows them whenever it is chosen.
TEST_F(ViewsWindowTest, TheWeatherThatQuickReportsReadIsKeptInTheRaceLine) {
  const QString dayPath = home.file(QStringLiteral("Data/20240526.data"));
  const QStringList lines = writeQuickReportsDay();
  link::setCurrent(std::make_unique<LinkStore>(linkFolder()));
  struct LinkReset {
    ~LinkReset() { link::setCurrent(nullptr); }
  } linkReset;

  RP1010& main = chooseRace();
  auto* card = qobject_cast<RP1011*>(forms::loaded(QStringLiteral("RP1011")));
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->TenkiB1->text().isEmpty());
  messages.answer(MsgAnswer::Yes);
  TenkiB2_Click(*card);
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("速報情報を読み込みますか？\r\n")});
  messages.clear();

  const auto weatherFields = [](const QString& line) { return line.split(QLatin1Char(',')).mid(33, 3); };
  const QStringList announced = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")};
  const QStringList file = test::readCp932Lines(dayPath);
  ASSERT_EQ(file.size(), lines.size());
  EXPECT_EQ(weatherFields(file[0]), announced);
  EXPECT_EQ(file.mid(1), lines.mid(1));  // no other line is touched
  EXPECT_EQ(runTables().dayStore.lines(), file);
  const QString shown = QStringLiteral("天気：曇　芝：良　ﾀﾞｰﾄ：良");
  EXPECT_EQ(card->TenkiB1->text(), shown);
  EXPECT_EQ(runTables().raceHeader.weather, shown);  // the bet list's weather line too

  // Another date, which empties the weather table, then the race again.
  for (const QString& date : {QStringLiteral("2024年05月25日"), QStringLiteral("2024年05月26日")}) {
    messages.answer(MsgAnswer::No);
    for (int i = 0; i < main.List1->count(); ++i)
      if (main.List1->item(i)->text() == date) main.List1->setCurrentRow(i);
  }
  main.List2->setCurrentRow(0);
  for (int i = 0; i < main.List3->count(); ++i)
    if (main.List3->item(i)->text() == QStringLiteral("11R")) main.List3->setCurrentRow(i);
  EXPECT_EQ(selectedRace().SelectedRaceFields[33], QStringLiteral("2"));
  EXPECT_EQ(card->TenkiB1->text(), shown);
}

namespace {

// The link as 速報 reads it, and the user who asks for the program's end (EXIT clicked
// while the read lets events through) once its first record has been read.
class EndAskedAtTheFirstRecord : public LinkStore {
 public:
  using LinkStore::LinkStore;
  bool armed = false;
  int ReadRecord(QByteArray& record, int bufferSize, QString& fileName) override {
    if (armed) {
      armed = false;
      QTimer::singleShot(0, [] { EndProgram(); });
    }
    return LinkStore::ReadRecord(record, bufferSize, fileName);
  }
};

}  // namespace

// The end asked for during 速報's first read (the horse weights): the weather is not read,
// the race line is not rewritten, the race is not chosen (nor analysed) again, and the
// program ends once 速報 is done.
TEST_F(ViewsWindowTest, AnEndAskedDuringTheQuickReportsFirstReadReadsNoMoreAndChoosesNoRace) {
  const QString dayPath = home.file(QStringLiteral("Data/20240526.data"));
  const QStringList lines = writeQuickReportsDay();
  auto owned = std::make_unique<EndAskedAtTheFirstRecord>(linkFolder());
  EndAskedAtTheFirstRecord& link = *owned;
  link::setCurrent(std::move(owned));
  struct LinkReset {
    ~LinkReset() { link::setCurrent(nullptr); }
  } linkReset;

  chooseRace();
  auto* card = qobject_cast<RP1011*>(forms::loaded(QStringLiteral("RP1011")));
  ASSERT_NE(card, nullptr);
  const int analysed = steps.analysed;
  link.recordCalls(true);
  link.armed = true;
  messages.answer(MsgAnswer::Yes);
  TenkiB2_Click(*card);
  EXPECT_TRUE(work::endAsked());
  EXPECT_FALSE(runState().programEnding);  // not in the middle of 速報
  const QStringList opens = link.calls().filter(QStringLiteral("OpenRealtimeData("));
  ASSERT_EQ(opens.size(), 1) << link.calls().join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(opens[0].startsWith(QStringLiteral("OpenRealtimeData(0B11,"))) << opens[0].toStdString();
  EXPECT_EQ(steps.analysed, analysed);
  const QStringList file = test::readCp932Lines(dayPath);
  ASSERT_FALSE(file.isEmpty());
  EXPECT_EQ(file[0], lines[0]);  // the race line as it was
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("速報情報を読み込みますか？\r\n")});
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
}

TEST_F(ViewsWindowTest, OddsDisplayFollowsTheChosenTimes) {
  chooseRace();
  // The race analysis does not build the odds display; the odds picture button builds it,
  // sets it up with the race card's horse colours and shows it.
  EXPECT_EQ(forms::loaded(QStringLiteral("RP3100")), nullptr);
  SetupOddsDisplay();
  auto* w = qobject_cast<RP3100*>(forms::loaded(QStringLiteral("RP3100")));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("オッズ表示"));
  EXPECT_TRUE(w->isHidden());
  const RaceCardGrid& card = viewsState().raceCardGrid;
  for (int h = 1; h <= 18; ++h) {
    EXPECT_EQ(w->L_Umaban(h - 1)->text(), card.hasBracket[h - 1] ? QString::number(h) : QString()) << h;
    EXPECT_EQ(w->L_UmabanColor(h - 1)->palette().color(QPalette::Window),
              ColourOf(card.hasBracket[h - 1] ? card.bracketColour[h - 1] : kViewWhite)) << h;
  }
  EXPECT_EQ(w->L_Umaban(11)->text(), QStringLiteral("12"));
  w->show();
  ASSERT_EQ(w->Combo1->count(), 3);
  EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("12:00"));
  EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("12:00"));
  EXPECT_EQ(w->L_Tan(0)->text(), QStringLiteral("1.2"));
  EXPECT_EQ(w->L_Uma(0)->text(), QStringLiteral("20.2"));
  EXPECT_EQ(w->L_Waku(0)->text(), QStringLiteral("4.8"));
  EXPECT_EQ(w->L_Waku(0)->palette().color(QPalette::WindowText), QColor(243, 0, 0));
  EXPECT_EQ(w->L_Tan(4)->palette().color(QPalette::WindowText), QColor(29, 5, 214));  // 5.2
  w->Combo1->setCurrentIndex(0);
  EXPECT_EQ(w->L_Tan(0)->text(), QStringLiteral("1"));
  EXPECT_EQ(w->L_Uma(0)->text(), QStringLiteral("20.2"));  // the quinella time stays
  w->Combo2->setCurrentIndex(1);
  EXPECT_EQ(w->L_Uma(0)->text(), QStringLiteral("20.1"));
  w->Combo1->setEditText(QStringLiteral("13:00"));
  EXPECT_TRUE(w->L_Tan(0)->text().isEmpty());
  // While the race analysis sets up its windows the lists do not refresh.
  runState().noRefreshFlag = true;
  w->Combo1->setCurrentIndex(2);
  EXPECT_TRUE(w->L_Tan(0)->text().isEmpty());
  runState().noRefreshFlag = false;
  // Closing hides; the window stays loaded with its lists.
  w->show();
  w->close();
  EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(forms::loaded(QStringLiteral("RP3100")), w);
  EXPECT_EQ(w->Combo1->count(), 3);
}

TEST_F(ViewsWindowTest, TrioWindowSetUpActivationAndReset) {
  chooseRace();
  RP3300& w = trioWindow();
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("枠分析"));
  EXPECT_EQ(w.SSTab1->count(), 4);
  EXPECT_EQ(w.SSTab1->tabText(2), QStringLiteral("３連　人気順位オッズ表示"));
  EXPECT_EQ(w.SSTab1->widget(3)->objectName(), QStringLiteral("Picture1_0"));
  RP3300_Activate(w);
  EXPECT_EQ(viewCellText(w.MSFx(0), 0, 0), QStringLiteral("OK"));
  EXPECT_EQ(viewCellText(w.MSFx(1), 0, 0), QStringLiteral("OK"));
  EXPECT_EQ(viewCellText(w.MSFx(0), 15, 2), QStringLiteral("12番"));  // by the race card
  EXPECT_TRUE(viewCellText(w.MSFx(0), 16, 2).isEmpty());
  ASSERT_EQ(w.Combo2(0)->count(), 12);
  EXPECT_EQ(w.Combo2(1)->itemText(4), QStringLiteral("5番 ホース5"));
  EXPECT_EQ(w.Combo2(0)->currentText(), kAxisPrompt);
  EXPECT_EQ(viewCellText(w.K_MSHF(0), 0, 0), QStringLiteral("1"));
  EXPECT_EQ(w.K_MSHF(2)->rowCount(), 51);
  EXPECT_EQ(viewCellText(w.K_MSHF(1), 2, 2), QStringLiteral("開催レース"));

  // Axis 5 on the trio tab, then a bet clicked.
  w.Combo2(0)->setCurrentIndex(4);
  Combo2_Click(w, 0);
  EXPECT_EQ(viewCellText(w.MSFx(0), 2, 3), QStringLiteral("5番"));
  EXPECT_EQ(viewCellText(w.MSFx(0), 6, 6), QStringLiteral("34.5"));  // 3-4-5
  EXPECT_EQ(viewCellBack(w.MSFx(0), 4, 4), kViewWhite);
  w.MSFx(0)->setCurrentCell(6, 6);
  MSFx_Click(w, 0);
  ASSERT_EQ(viewsState().pending.count(), 1);
  EXPECT_EQ(viewsState().pending.entries[0].combination, QStringLiteral("05-04-03"));
  EXPECT_EQ(viewsState().pending.entries[0].kind, QStringLiteral("1"));
  EXPECT_EQ(viewsState().pending.entries[0].amount, QStringLiteral("100"));
  EXPECT_EQ(viewCellBack(w.MSFx(0), 6, 6), kPendingBack);
  EXPECT_EQ(viewCellBack(w.MSFx(0), 7, 5), kPendingBack);  // 4 and 3 the other way round
  MSFx_Click(w, 0);  // a cell painted as pending is not added twice
  EXPECT_EQ(viewsState().pending.count(), 1);
  // The purchase tab shows the pending bet.
  w.SSTab1->setCurrentIndex(3);
  EXPECT_EQ(viewCellText(w.K_MSHF(2), 2, 2), QStringLiteral("３連複"));
  EXPECT_EQ(viewCellText(w.K_MSHF(2), 2, 3), QStringLiteral("05-04-03"));
  EXPECT_EQ(viewCellText(w.K_MSHF(2), 2, 5), QStringLiteral("100"));
  w.SSTab1->setCurrentIndex(0);

  // Activation again (after a message box, say) keeps the axis and the pending bets.
  RP3300_Activate(w);
  EXPECT_EQ(viewCellText(w.MSFx(0), 6, 6), QStringLiteral("34.5"));
  EXPECT_EQ(viewsState().pending.count(), 1);

  // A bought bet; new trio odds downloaded; the window opened again: odds reloaded,
  // axis grids and pending bets emptied, the bought bet kept.
  runTables().trioPurchases.entries.append({QStringLiteral("1"), QStringLiteral("03-05-04"),
                                             QStringLiteral("34.5"), QStringLiteral("0000100"),
                                             QStringLiteral("東京11R 0012")});
  runTables().dayStore.AppendDayLine(
      QStringLiteral("20240526"),
      trioLine(kKey, {{3, 4, 5, QStringLiteral("000999"), QStringLiteral("001")}}), false);
  ResetTrioWindow();
  EXPECT_TRUE(viewCellText(w.MSFx(0), 0, 0).isEmpty());
  EXPECT_TRUE(viewCellText(w.MSFx(0), 6, 6).isEmpty());
  EXPECT_EQ(w.Combo2(0)->count(), 0);
  RP3300_Activate(w);
  EXPECT_EQ(viewsState().pending.count(), 0);
  EXPECT_EQ(runTables().trioPurchases.count(), 1);
  EXPECT_EQ(trioOddsTables().cell(5, 4, 3, TrioOddsTables::TrioOdds), QStringLiteral("99.9"));
  EXPECT_TRUE(trioOddsTables().cell(1, 2, 3, TrioOddsTables::TrioOdds).isEmpty());
  w.Combo2(0)->setCurrentIndex(4);
  Combo2_Click(w, 0);
  EXPECT_EQ(viewCellText(w.MSFx(0), 6, 6), QStringLiteral("99.9"));
  EXPECT_EQ(viewCellBack(w.MSFx(0), 6, 6), kBoughtBack);  // 3-4-5 bought in 東京11
  EXPECT_TRUE(viewCellText(w.MSFx(0), 9, 9).isEmpty());   // 5-6-7 has no odds now
}

TEST_F(ViewsWindowTest, TrioWindowWinningMarksAndTabsThatAreNotPainted) {
  chooseRace();
  RP3300& w = trioWindow();
  RP3300_Activate(w);
  w.SSTab1->setCurrentIndex(1);
  w.Combo2(1)->setCurrentIndex(4);
  emit w.Combo2(1)->activated(4);  // as the user's choice: the box shows the number first
  EXPECT_EQ(w.Combo2(1)->lineEdit()->cursorPosition(), 0);
  // Trifecta 5-3-1 won: row horse 1, column horse 3.
  EXPECT_EQ(viewCellText(w.MSFx(1), 4, 5), QStringLiteral("5030.1"));
  EXPECT_EQ(viewCellBack(w.MSFx(1), 4, 5), kWinningBack);
  EXPECT_EQ(viewCellBack(w.MSFx(1), 6, 3), kViewWhite);
  // With the rank-list tab in front the axis grids are not painted.
  w.SSTab1->setCurrentIndex(2);
  runTables().trioPurchases.entries.append({QStringLiteral("0"), QStringLiteral("05-03-01"),
                                             QString(), QStringLiteral("100"), QStringLiteral("東京11R 0001")});
  ColourAxisGrid(w);
  EXPECT_EQ(viewCellBack(w.MSFx(1), 4, 5), kWinningBack);
  w.SSTab1->setCurrentIndex(1);
  EXPECT_EQ(viewCellBack(w.MSFx(1), 4, 5), kBoughtBack);
}

TEST_F(ViewsWindowTest, RankListTab) {
  chooseRace();
  RP3300& w = trioWindow();
  RP3300_Activate(w);
  w.SSTab1->setCurrentIndex(2);
  ASSERT_EQ(w.Combo1->count(), 6);  // 220 ranks: 全表示 and five ranges
  EXPECT_EQ(w.Combo1->itemText(5), QStringLiteral("201～220番目"));
  EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("全表示"));
  EXPECT_EQ(viewCellText(w.MSFs(1), 2, 3), QStringLiteral("01-02-03"));
  EXPECT_EQ(viewCellText(w.MSFs(1), 221, 3), QStringLiteral("10-11-12"));
  EXPECT_EQ(viewCellText(w.MSFs(0), 2, 4), QStringLiteral("オッズ"));
  w.Combo1->setCurrentIndex(1);
  EXPECT_EQ(viewCellText(w.MSFs(1), 51, 3).isEmpty(), false);
  EXPECT_TRUE(viewCellText(w.MSFs(1), 52, 3).isEmpty());  // the longer list's rows stay, empty
  EXPECT_EQ(w.MSFs(1)->rowCount(), 223);
  // The trifecta option: the full trifecta list, then a range empties and disables it.
  w.Option1(1)->click();
  EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("全表示"));
  EXPECT_EQ(viewCellText(w.MSFs(1), 2, 2), QStringLiteral("３単"));
  EXPECT_TRUE(w.MSFs(1)->isEnabled());
  w.Combo1->setCurrentIndex(2);
  EXPECT_TRUE(viewCellText(w.MSFs(1), 2, 3).isEmpty());
  EXPECT_FALSE(w.MSFs(1)->isEnabled());
  // A click into the list reports the current cell.
  w.MSFs(1)->setCurrentCell(5, 3);
  MSFs_Click(w);
  EXPECT_EQ(messages.texts().last(), QStringLiteral("5,3"));
}

namespace {

void typeInto(QWidget* box, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(box, &press);
}

}  // namespace

TEST_F(ViewsWindowTest, TrioPurchaseTabForwardsItsClicksAndKeys) {
  chooseRace();
  RP3300& w = trioWindow();
  RP3300_Activate(w);
  w.Combo2(0)->setCurrentIndex(4);  // axis horse 5
  Combo2_Click(w, 0);
  // Row horse 3, column horse 12, clicked twice: one pending bet, painted as pending.
  w.MSFx(0)->setCurrentCell(6, 14);
  MSFx_Click(w, 0);
  MSFx_Click(w, 0);
  EXPECT_EQ(viewsState().pending.count(), 1);
  EXPECT_EQ(viewCellBack(w.MSFx(0), 6, 14), kPendingBack);
  // The base amount takes digits only.
  typeInto(w.Text1, Qt::Key_A, QStringLiteral("a"));
  typeInto(w.Text1, Qt::Key_0, QStringLiteral("0"));
  EXPECT_EQ(w.Text1->text(), QStringLiteral("1000"));

  w.SSTab1->setCurrentIndex(3);  // the refresh
  QTableWidget* pending = w.K_MSHF(2);
  EXPECT_EQ(viewCellText(pending, 2, 2), QStringLiteral("３連複"));
  EXPECT_EQ(viewCellText(pending, 2, 3), QStringLiteral("05-12-03"));
  EXPECT_EQ(viewCellText(pending, 2, 5), QStringLiteral("100"));
  pending->setCurrentCell(2, 3);
  K_MSHF_Click(w, 2);
  EXPECT_EQ(w.Label4(0)->text(), QStringLiteral("種類 ３連複"));
  EXPECT_EQ(viewCellBack(pending, 2, 6), kPendingBack);
  w.Text2->clear();
  for (const char* k : {"1", "2", "a", "5", "0"}) typeInto(w.Text2, 0, QString::fromLatin1(k));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("1250"));
  typeInto(w.Text2, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(w.Text2->text(), QStringLiteral("1200"));
  EXPECT_EQ(viewCellText(pending, 2, 5), QStringLiteral("1200"));

  // The buy button on the day after the race.
  clock::setFixed(QDateTime(QDate(2024, 5, 27), QTime(12, 0)));
  Picture2_Click(w, 0);
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("当日ではないので購入できません"));
  // The move, the save and the clearing of the bought list.
  Picture2_Click(w, 1);
  EXPECT_TRUE(viewCellText(pending, 2, 3).isEmpty());
  EXPECT_EQ(viewCellText(w.K_MSHF(3), 2, 2), QStringLiteral("東京11R 確定処理"));
  EXPECT_EQ(viewCellText(w.K_MSHF(3), 2, 6), QStringLiteral("1200"));
  EXPECT_EQ(w.L_AT_Tousi->text(), QStringLiteral("1200"));
  if (qEnvironmentVariableIsSet("BV_SHOT")) w.grab().save(qEnvironmentVariable("BV_SHOT"));
  Picture2_Click(w, 2);
  EXPECT_EQ(messages.shown().last().text, QStringLiteral("保存しました"));
  const QStringList file = test::readCp932Lines(home.file(QStringLiteral("Data/20240526.data")));
  EXPECT_EQ(file.last(), QStringLiteral("3K,東京11R 確定処理105-12-03000120036.2,"));
  Picture2_Click(w, 3);
  EXPECT_EQ(w.L_AT_Tousi->text(), QStringLiteral("0"));
  EXPECT_EQ(w.L_AT_KRitu->text(), QStringLiteral("0.0%"));
  EXPECT_TRUE(viewCellText(w.K_MSHF(3), 2, 2).isEmpty());
  EXPECT_EQ(test::readCp932Lines(home.file(QStringLiteral("Data/20240526.data"))), file);
}

// The user closes the trio window (deleted on close) by its close box as the service takes
// the vote of its 購入, while the purchase waits for the answer: the purchase runs to its
// end and is recorded, the window shows the bets bought, and it closes only after it.
TEST_F(ViewsWindowTest, TheTrioWindowClosedWhileItsPurchaseWaitsClosesAfterThePurchase) {
  chooseRace();
  standin::BettingStandin standin(test::loopbackTls().serverConfiguration);
  ASSERT_TRUE(standin.listen());
  test::UseStandin(standin, home);
  const QPointer<RP3300> w = &trioWindow();
  RP3300_Activate(*w);
  w->show();
  w->Combo2(0)->setCurrentIndex(4);  // axis horse 5, row horse 3, column horse 12: 05-12-03
  Combo2_Click(*w, 0);
  w->MSFx(0)->setCurrentCell(6, 14);
  MSFx_Click(*w, 0);
  MSFx_Click(*w, 0);
  ASSERT_EQ(viewsState().pending.count(), 1);
  w->SSTab1->setCurrentIndex(3);
  standin.setNextReceipt(7);
  test::CloseWhenTheServiceTakesIt(standin, w);
  test::UserClicks(w->Picture2(0));  // 購入
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(standin.votes().size(), 1);
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].outcome, JournalOutcome::Bought);
  ASSERT_FALSE(messages.shown().isEmpty());
  EXPECT_EQ(messages.shown().last().text, QStringLiteral("投票番号：7　にて無事に投票が完了しました。"));
  EXPECT_EQ(viewCellText(w->K_MSHF(3), 2, 2), QStringLiteral("東京11R 0007"));

  QCoreApplication::processEvents();  // the close asked for, now that the purchase is done
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  test::LeaveStandin();
}

namespace {

// How the program deletes a window: unloaded by the form registry, the registry reset (the
// restart), or closed by its close box when the close unloads it.
enum class Deletion { Unload, Reset, CloseBox };

// A window whose editable box's handlers read the window: the box on an item the user chose
// (its text typed, then Enter), then the next item's text typed without Enter, the window
// active with the focus in the box. The focus leaving such a box chooses the item it holds.
struct UnsavedEdit {
  const char* window;
  int openedBy;  // the main window's picture that opens it
  void (*showsTheBox)(QWidget* window);  // what the user does first (nullptr: nothing)
  const char* box;
  Deletion deletion;
  // Checks that what the box's handler would have stored, once the window has gone, is not
  // there (nullptr: the handler keeps nothing outside its window).
  void (*keeps)(const QString& chosen);
};

// The day before, whose file is not there (its download brings nothing): its venues shown.
void ChoosesTheSetupsDate(QWidget* window) {
  autorun::setDayDownload([](const QString&, const QString&) {});
  QListWidget* dates = qobject_cast<RP7100*>(window)->List1;
  const QList<QListWidgetItem*> day = dates->findItems(QStringLiteral("2024年05月25日"), Qt::MatchExactly);
  ASSERT_EQ(day.size(), 1);
  dates->setCurrentItem(day[0]);
}

void KeepsTheSavedBaseCourse(const QString& chosen) {
  AutoSetupState saved;
  LoadAutoProgramSettings(saved);
  EXPECT_EQ(saved.venues[0].Combo3, chosen);
}

std::string UnsavedEditName(const ::testing::TestParamInfo<UnsavedEdit>& info) {
  const char* const deletions[] = {"Unloaded", "Reset", "ClosedByItsCloseBox"};
  return std::string(info.param.window) + "_" + info.param.box + "_" +
         deletions[static_cast<int>(info.param.deletion)];
}

class WindowDeletedWithAnUnsavedEdit : public ViewsWindowTest,
                                       public ::testing::WithParamInterface<UnsavedEdit> {
 protected:
  void TearDown() override {
    autorun::setDayDownload(nullptr);
    resetAutoRun();
    ViewsWindowTest::TearDown();
  }
  static void typeOver(QComboBox* box, const QString& text) {
    box->lineEdit()->selectAll();
    test::UserTypes(box, text);
  }
};

}  // namespace

TEST_P(WindowDeletedWithAnUnsavedEdit, RunsNoHandlerOfTheWindow) {
  const UnsavedEdit& c = GetParam();
  RP1010& main = chooseRace();
  Image1_Click(main, c.openedBy);
  const QPointer<QWidget> window = forms::loaded(QString::fromLatin1(c.window));
  ASSERT_TRUE(window && window->isVisible());
  test::WindowSystemActivates(window);
  if (c.showsTheBox) c.showsTheBox(window);
  auto* box = window->findChild<QComboBox*>(QString::fromLatin1(c.box));
  ASSERT_TRUE(box && box->isVisible());
  ASSERT_GE(box->count(), 2);
  const int chosenItem = (box->currentIndex() + 1) % box->count();
  const QString chosen = box->itemText(chosenItem);
  const QString typed = box->itemText((chosenItem + 1) % box->count());
  for (QWidget* w = box; w; w = w->parentWidget())  // scrolled into view, as the user scrolls
    if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(box);
  test::UserClicksOnWindow(box);
  typeOver(box, chosen);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(box, &enter);
  typeOver(box, typed);
  ASSERT_EQ(QApplication::focusWidget(), box);
  ASSERT_EQ(box->currentIndex(), chosenItem);
  ASSERT_EQ(box->currentText(), typed);
  if (c.keeps) c.keeps(chosen);

  // Whatever the box would say as its window goes (its edit finished, the item typed chosen)
  // would reach the window's handlers.
  int said = 0;
  QObject listener;
  const auto heard = [&said] { ++said; };
  QObject::connect(box, &QComboBox::activated, &listener, heard);
  QObject::connect(box, &QComboBox::currentIndexChanged, &listener, heard);
  QObject::connect(box, &QComboBox::currentTextChanged, &listener, heard);
  QObject::connect(box, &QComboBox::editTextChanged, &listener, heard);
  QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, &listener, heard);
  switch (c.deletion) {
    case Deletion::Unload: forms::unload(QString::fromLatin1(c.window)); break;
    case Deletion::Reset: test::ResetProgramState(); break;
    case Deletion::CloseBox: test::UserClosesWindow(window); break;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(said, 0);
  if (c.keeps) c.keeps(chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowDeletedWithAnUnsavedEdit,
    ::testing::Values(
        // The trio window's axis box on one horse, another horse's name typed.
        UnsavedEdit{"RP3300", 18, nullptr, "Combo2_0", Deletion::Unload, nullptr},
        UnsavedEdit{"RP3300", 18, nullptr, "Combo2_0", Deletion::Reset, nullptr},
        UnsavedEdit{"RP3300", 18, nullptr, "Combo2_0", Deletion::CloseBox, nullptr},
        // The odds display's win odds time (it stays loaded: only the restart deletes it).
        UnsavedEdit{"RP3100", 30, nullptr, "Combo1", Deletion::Reset, nullptr},
        // The automatic purchase's set-up, its first venue's base course: its close box
        // unloads it once the setup is forgotten, the saved settings kept as they were.
        UnsavedEdit{"RP7100", 13, ChoosesTheSetupsDate, "Combo3_0", Deletion::CloseBox, KeepsTheSavedBaseCourse},
        UnsavedEdit{"RP7100", 13, ChoosesTheSetupsDate, "Combo3_0", Deletion::Reset, KeepsTheSavedBaseCourse}),
    UnsavedEditName);

namespace {

// A window that goes once closed, and the control whose click opens it.
struct OpenedByAClick {
  const char* window;
  QWidget* (*opener)(RP1010& main);
};

// The program's windows of that name that are shown.
int ShownWindowsNamed(const QString& name) {
  int shown = 0;
  for (const QWidget* w : QApplication::topLevelWidgets())
    shown += w->objectName() == name && w->isVisible() ? 1 : 0;
  return shown;
}

}  // namespace

// The user closes the window by its close box, and a click that opens it again reaches the
// program in the same turn of the event loop (the program was busy for a moment): the click
// gets a window of its own, shown, and the closed one goes. Several windows at once, so
// that no window button unloads the others first.
TEST_F(ViewsWindowTest, AWindowClosedAndOpenedAgainInOneTurnIsShown) {
  const OpenedByAClick cases[] = {
      {"RP3300", [](RP1010& main) -> QWidget* { return main.Image1(18); }},
      {"RP4300", [](RP1010& main) -> QWidget* { return main.Image1(28); }},
      {"RP4200", [](RP1010& main) -> QWidget* { return main.Image1(19); }},
      // The results sheet's print confirmation, opened by a click on the sheet.
      {"RP0900",
       [](RP1010& main) -> QWidget* {
         if (!forms::loaded(QStringLiteral("RP4500"))) Y_Keka_Click(main);
         return forms::loadAs<RP4500>(QStringLiteral("RP4500"))->MSMI(0)->viewport();
       }},
  };
  liveOptions().P2_Check1[0] = true;  // the trio odds read with the odds: the trio picture shown
  RP1010& main = shownRace();
  test::UserClicksOnWindow(main.Image1(72));
  ASSERT_FALSE(main.Image1(73)->isHidden());
  for (const OpenedByAClick& c : cases) {
    SCOPED_TRACE(c.window);
    const QString name = QString::fromLatin1(c.window);
    test::UserClicksOnWindow(c.opener(main));
    const QPointer<QWidget> closed = forms::loaded(name);
    ASSERT_TRUE(closed && closed->isVisible());
    test::UserClosesWindow(closed);
    test::UserClicksOnWindow(c.opener(main));  // in the same turn: nothing ran in between
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    const QWidget* shown = forms::loaded(name);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(ShownWindowsNamed(name), 1);
  }
}

// The print selection, a dialog in its own event loop, closed by ｷｬﾝｾﾙ or by its close box,
// and 印刷 chosen again in the same turn of the event loop, before the closed dialog's loop
// has returned: a dialog of its own opens, the only one shown, and both go once closed.
TEST_F(ViewsWindowTest, ThePrintSelectionClosedAndChosenAgainInOneTurnOpensAnew) {
  RP1010& main = shownRace();
  const QString name = QStringLiteral("RP1020");
  for (const bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "ｷｬﾝｾﾙ");
    QPointer<RP1020> closed, again;
    int shownThen = 0;
    const bool opened = test::WhileDialogOpen<RP1020>(
        name,
        [&](RP1020& dialog) {
          closed = &dialog;
          if (byCloseBox) test::UserClosesWindow(&dialog);
          else test::UserClicksOnWindow(dialog.Command2);
          const bool reopened = test::WhileShown<RP1020>(
              [&]() -> QWidget* {
                QWidget* loaded = forms::loaded(name);
                return loaded == closed ? nullptr : loaded;
              },
              [&](RP1020& next) {
                again = &next;
                shownThen = ShownWindowsNamed(name);
                test::UserClicksOnWindow(next.Command2);
              },
              [&] { test::UserChoosesMenuBarItem(main.menuBar(), main.M_Ins); });
          EXPECT_TRUE(reopened);
        },
        [&] { test::UserChoosesMenuBarItem(main.menuBar(), main.M_Ins); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(shownThen, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(again.isNull());
    EXPECT_EQ(forms::loaded(name), nullptr);
  }
}
