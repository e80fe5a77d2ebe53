/*
 * Tests for the runner window's controls once a run has started. The day has three venues, and
 * startRun ticks the first two. Accounting 0 gives each venue its own timer at index venue + 1,
 * while accounting 1 uses the single timer at index 0. The tests cover the start/stop buttons, the
 * status cell's emergency stop and resume, race cells opening the detail window, the loss boxes
 * and the end button. A fake message box records each dialog, and `messages.answer` presets the
 * reply the next dialog receives.
 */
#include "autorun_fixture.h"
#include "platform/settings_store.h"

namespace bv::test {
namespace {

class RunnerControls : public AutorunTest {
 protected:
  void SetUp() override {
    AutorunTest::SetUp();
    writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                             VenueDay(QStringLiteral("08"), 1, 12, QTime(9, 50)) +
                                             VenueDay(QStringLiteral("07"), 1, 12, QTime(10, 10)));
  }
  // Opens today, ticks venues 0 and 1 in the given accounting and starts.
  void startRun(int accounting) {
    // Date 0 is the day written in SetUp.
    choose(0);
    ChooseAccounting(accounting);
    ClickVenueBox(0, true);
    ClickVenueBox(1, true);
    StartAutoPurchase();
  }
  const AutoRaceTable& table(int v) { return runner().venues[v].table; }
  QString status(int v) { return table(v).status(); }
};

TEST_F(RunnerControls, StartAndStopPerVenue) {
  startRun(0);
  RunnerCommand1Click(0);
  EXPECT_EQ(status(0), kStatusRunning);
  EXPECT_EQ(status(1), kStatusRunning);
  EXPECT_TRUE(status(2).isEmpty());
  EXPECT_EQ(table(0).cells[kStatusRow][kTitleColumn].back, kRunningBack);
  // Per-venue accounting switches on timers 1 and 2 for venues 0 and 1 and leaves the unchosen
  // venue 2's timer off. Command1Enabled holds the start and stop button states.
  EXPECT_EQ(runner().timerOn, (std::array<bool, 4>{false, true, true, false}));
  EXPECT_EQ(runner().Command1Enabled, (std::array<bool, 2>{false, true}));
  RunnerCommand1Click(1);
  EXPECT_EQ(status(0), kStatusStopped);
  EXPECT_EQ(table(0).cells[kStatusRow][kTitleColumn].back, kStoppedBack);
  EXPECT_TRUE(status(2).isEmpty());
  EXPECT_FALSE(runner().anyTimerOn());
  EXPECT_EQ(runner().Command1Enabled, (std::array<bool, 2>{true, false}));
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RunnerControls, StartAndStopPerDate) {
  startRun(1);
  RunnerCommand1Click(0);
  // Per-date accounting runs one shared timer at index 0 and no per-venue timers.
  EXPECT_EQ(runner().timerOn, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(status(0), kStatusRunning);
  RunnerCommand1Click(1);
  EXPECT_FALSE(runner().anyTimerOn());
  EXPECT_EQ(runner().Command1Enabled, (std::array<bool, 2>{true, false}));
  EXPECT_EQ(status(1), kStatusStopped);
}

TEST_F(RunnerControls, AVenueWithoutRacesToRunGetsNoTimer) {
  choose(0);
  setup().raceSlots[RaceSlot(2, 5)].Check2 = true;
  ClickVenueBox(0, true);
  StartAutoPurchase();
  // Venue 1 is not chosen: its status stays empty and its timer off.
  RunnerCommand1Click(0);
  // Venue 0 counts through its box and venue 2 through one hand-ticked race, so timers 1 and 3
  // run.
  EXPECT_EQ(runner().timerOn, (std::array<bool, 4>{false, true, false, true}));
  EXPECT_TRUE(status(1).isEmpty());
}

TEST_F(RunnerControls, StatusCellStopsAndResumesOneVenue) {
  startRun(0);
  RunnerCommand1Click(0);
  // A No answer must leave the run untouched, so the status and timer are checked after this
  // click.
  messages.answer(MsgAnswer::No);
  RunnerTableClick(0, kStatusRow, kTitleColumn);
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_EQ(messages.shown().at(0).text,
            QStringLiteral("現在このレースは進行中です。\r\n緊急停止中しますか？\r\n\r\n注意！！このメッセージが出ているだけでは止まりません！！"));
  EXPECT_EQ(messages.shown().at(0).buttons, MsgButtons::YesNo);
  EXPECT_EQ(status(0), kStatusRunning);
  EXPECT_TRUE(runner().timerOn[1]);

  messages.answer(MsgAnswer::Yes);
  RunnerTableClick(0, kStatusRow, kTitleColumn);
  // A Yes stops only this venue: timer 1 goes off, venue 1's timer 2 keeps running, and the stop
  // button stays enabled.
  EXPECT_EQ(status(0), kStatusEmergency);
  EXPECT_EQ(table(0).cells[kStatusRow][kTitleColumn].back, kUserStoppedBack);
  EXPECT_FALSE(runner().timerOn[1]);
  EXPECT_TRUE(runner().timerOn[2]);
  EXPECT_EQ(runner().Command1Enabled, (std::array<bool, 2>{false, true}));

  messages.clear();
  // Clicking an emergency-stopped status resumes without a dialog and marks it as partly running.
  RunnerTableClick(0, kStatusRow, kTitleColumn);  // resumes without asking
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_EQ(status(0), kStatusResumed);
  EXPECT_EQ(table(0).cells[kStatusRow][kTitleColumn].back, kRunningBack);
  EXPECT_TRUE(runner().timerOn[1]);

  messages.answer(MsgAnswer::Yes);
  RunnerTableClick(0, kStatusRow, kTitleColumn);  // "部分実行中" asks as well
  EXPECT_EQ(status(0), kStatusEmergency);
  // Pressing start again restarts every counted venue and overwrites the emergency status.
  RunnerCommand1Click(0);  // the whole start overwrites the emergency stop
  EXPECT_EQ(status(0), kStatusRunning);
  EXPECT_TRUE(runner().timerOn[1]);

  // After stop, the status cell of a stopped venue resumes only that venue, and the buttons keep
  // the stopped state.
  RunnerCommand1Click(1);
  messages.clear();
  RunnerTableClick(1, kStatusRow, kTitleColumn);  // a stopped venue resumes
  EXPECT_EQ(status(1), kStatusResumed);
  EXPECT_TRUE(runner().timerOn[2]);
  EXPECT_EQ(runner().Command1Enabled, (std::array<bool, 2>{true, false}));
  // The unchosen venue has an empty status, so the click neither asks nor starts timer 3.
  RunnerTableClick(2, kStatusRow, kTitleColumn);  // an empty status: nothing
  EXPECT_TRUE(status(2).isEmpty());
  EXPECT_FALSE(runner().timerOn[3]);
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(RunnerControls, PerDateStatusCellOnlyShowsTheNote) {
  startRun(1);
  RunnerCommand1Click(0);
  // In per-date accounting, the status cell only shows an OK note and never stops the shared
  // timer.
  RunnerTableClick(0, kStatusRow, kTitleColumn);
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_EQ(messages.shown().at(0).text, QStringLiteral("1日集計の場合は上記ボタンで止めて下さい。"));
  EXPECT_EQ(messages.shown().at(0).buttons, MsgButtons::Ok);
  EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::None);
  EXPECT_EQ(status(0), kStatusRunning);
  EXPECT_TRUE(runner().timerOn[0]);
}

TEST_F(RunnerControls, ARaceCellHandsItsDetailToTheDetailWindow) {
  startRun(0);
  runner().venues[0].table.setText(kFirstTicketRow, 5, QStringLiteral("1-2:5.3:200"));
  // Row 12 of column 5 is a cell of venue 0's race 3, whose post time is 10:00 + 2 × 30 minutes =
  // 11:00.
  RunnerTableClick(0, 12, 5);
  ASSERT_EQ(windows.details.size(), 1);
  const QString text = windows.details.at(0);
  const QStringList parts = text.split(QLatin1Char(';'));
  ASSERT_EQ(parts.size(), 33);  // 32 parts, each ended by ";"
  EXPECT_TRUE(parts.last().isEmpty());
  EXPECT_EQ(parts.at(0), QStringLiteral("東京(3回12日) 3レース"));
  EXPECT_EQ(parts.at(1), QStringLiteral("11:00"));
  EXPECT_EQ(parts.at(2), QStringLiteral("10:45"));
  EXPECT_EQ(parts.at(3), QStringLiteral("11:10"));
  // The ticket text written into kFirstTicketRow comes back as part 6.
  EXPECT_EQ(parts.at(6), QStringLiteral("1-2:5.3:200"));
  EXPECT_EQ(parts.at(25), QStringLiteral("13"));  // row 27: the course code
  // The runner keeps the clicked venue and column for the detail window.
  EXPECT_EQ(runner().DetailVenue, 0);
  EXPECT_EQ(runner().DetailColumn, 5);

  // Headers, titles and columns without a race to run do nothing.
  for (auto cell : {std::pair{2, 5}, std::pair{5, 2}, std::pair{1, 5}, std::pair{3, 1}}) {
    RunnerTableClick(1, cell.first, cell.second);
  }
  // A race column whose post time is cleared counts as having no race, so clicking it opens
  // nothing.
  runner().venues[1].table.setText(kPostTimeRow, 7, QString());
  RunnerTableClick(1, 4, 7);
  EXPECT_EQ(windows.details.size(), 1);
}

TEST_F(RunnerControls, CumulativeLossBox) {
  startRun(0);
  const struct {
    const char* typed;
    const char* result;
    const char* warning;
  } cases[] = {{"100000", "100000", nullptr},
               {"100001", "0", "金額が大きすぎます。"},
               {"  ", "0", nullptr},
               {"12a", "1000", "数値のみ入力可能です。"},
               {"2500", "2500", nullptr}};
  for (const auto& c : cases) {
    messages.clear();
    runner().venues[1].Ruison = QString::fromUtf8(c.typed);
    qint16 enter = 13;
    RuisonKeyPress(1, enter);
    EXPECT_EQ(runner().venues[1].Ruison, QString::fromUtf8(c.result)) << c.typed;
    if (c.warning) {
      ASSERT_EQ(messages.shown().size(), 1) << c.typed;
      EXPECT_EQ(messages.shown().at(0).text, QString::fromUtf8(c.warning));
      EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::Exclamation);
    } else {
      EXPECT_TRUE(messages.shown().isEmpty()) << c.typed;
    }
  }
  const struct {
    qint16 key;
    qint16 after;
  } keys[] = {{'7', '7'}, {'a', 0}, {8, 8}, {'-', 0}, {3, 3}, {22, 22}, {' ', 0}};
  for (const auto& k : keys) {
    qint16 key = k.key;
    RuisonKeyPress(1, key);
    EXPECT_EQ(key, k.after) << k.key;
  }
}

TEST_F(RunnerControls, LossSplitOverTheCountedVenues) {
  const struct {
    const char* typed;
    const char* box;
    int added;
    const char* warning;
  } cases[] = {{"1000", "1000", 333, nullptr},
               {"200", "200", 67, nullptr},
               {"250", "200", 67, nullptr},
               {"99", "100", 33, "金額は100円からです"},
               {"1000001", "1000", 333, "金額が大きすぎます。"},
               {"", "1000", 333, nullptr},
               {"abc", "1000", 333, "数値のみ入力可能です。"},
               {"0", "0", 0, nullptr},
               {"150", "100", 33, nullptr}};
  choose(0);
  for (int v = 0; v < 3; ++v) ClickVenueBox(v, true);
  StartAutoPurchase();
  for (const auto& c : cases) {
    messages.clear();
    // Each case starts from 10 per venue, so the added share can be read off directly.
    for (RunnerVenue& v : runner().venues) v.Ruison = QStringLiteral("10");
    runner().Text1 = QString::fromUtf8(c.typed);
    qint16 enter = 13;
    LossSplitKeyPress(enter);
    EXPECT_EQ(runner().Text1, QString::fromUtf8(c.box)) << c.typed;
    for (const RunnerVenue& v : runner().venues) EXPECT_EQ(v.Ruison, QString::number(10 + c.added)) << c.typed;
    EXPECT_EQ(messages.shown().size(), c.warning ? 1 : 0) << c.typed;
    if (c.warning) {
      EXPECT_EQ(messages.shown().at(0).text, QString::fromUtf8(c.warning));
    }
  }
  // Each further Enter adds the same amount again; only counted venues take a share.
  runner().venues[2].C_D = kVenueNotChosen;
  runner().Text1 = QStringLiteral("1000");
  for (RunnerVenue& v : runner().venues) v.Ruison = QStringLiteral("0");
  qint16 enter = 13;
  LossSplitKeyPress(enter);
  // The key is passed by reference and may be rewritten by the handler, so Enter is set again
  // before each call.
  enter = 13;
  LossSplitKeyPress(enter);
  EXPECT_EQ(runner().venues[0].Ruison, QStringLiteral("1000"));
  EXPECT_EQ(runner().venues[2].Ruison, QStringLiteral("0"));
  // No counted venue: nothing is added.
  for (RunnerVenue& v : runner().venues) v.C_D = kVenueNotChosen;
  enter = 13;
  LossSplitKeyPress(enter);
  EXPECT_EQ(runner().venues[0].Ruison, QStringLiteral("1000"));
}

TEST_F(RunnerControls, EnterInAStartAmountHandsItToTheSetupAndRestartsTheLoss) {
  startRun(0);
  runner().venues[1].Ruison = QStringLiteral("4500");
  // Enter resets the venue's cumulative loss even when the start amount did not change.
  StartAmountKeyUp(1, 13);  // the amount did not change
  EXPECT_EQ(runner().venues[1].Ruison, QStringLiteral("0"));
  runner().venues[1].Ruison = QStringLiteral("4500");
  runner().venues[1].Text2 = QStringLiteral("300");
  // A key other than Enter does not pass the amount to the setup, which keeps its 100.
  StartAmountKeyUp(1, 65);  // not Enter
  EXPECT_EQ(setup().venues[1].Text2, QStringLiteral("100"));
  StartAmountKeyUp(1, 13);
  EXPECT_EQ(setup().venues[1].Text2, QStringLiteral("300"));
  EXPECT_EQ(runner().venues[1].Ruison, QStringLiteral("0"));
  EXPECT_EQ(runner().venues[0].Ruison, QStringLiteral("0"));
  // The new start amount is also saved in the settings store under the setup window's key.
  EXPECT_EQ(settings::store().get(QStringLiteral("BV2_AUTO"), QStringLiteral("RP7100.Text2"), QStringLiteral("01")),
            QStringLiteral("300"));
}

TEST_F(RunnerControls, EndUnloadsEverythingAndGivesTheMainWindowBack) {
  startRun(0);
  RunnerCommand1Click(0);
  // End stops every timer before unloading all three windows, then re-enables the main lists and
  // shows the main window once.
  RunnerEndClick();
  EXPECT_FALSE(runner().anyTimerOn());
  EXPECT_FALSE(runner().loaded);
  EXPECT_FALSE(setup().loaded);
  EXPECT_EQ(windows.unloaded, QStringList({"RP7100", "RP7200", "RP7300"}));
  EXPECT_EQ(windows.mainListsEnabled, 1);
  EXPECT_EQ(windows.mainWindowShown, 1);
  EXPECT_TRUE(windows.menuButtonVisible);
}

}  // namespace
}  // namespace bv::test
