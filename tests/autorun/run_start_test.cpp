/*
 * Tests for starting an auto-purchase run from the setup window. Each test writes a day of venues,
 * picks the date and some venue boxes or single races, then calls StartAutoPurchase and checks the
 * runner tables, venue notes, caption and window state. Columns 3 to 14 of a venue table hold
 * races 1 to 12. Chosen races get a course code. Every other column is marked done, so the timers
 * pass over it. The run is created stopped, with no timer on and only the start button enabled.
 */
#include "autorun_fixture.h"

namespace bv::test {
namespace {

class RunStart : public AutorunTest {
 protected:
  void SetUp() override {
    AutorunTest::SetUp();
    // Venue 0 has races 1 to 11 and venue 1 has races 1 to 12; choose(1) picks this written date.
    writeDay(QStringLiteral("20240525"), VenueDay(QStringLiteral("05"), 1, 11, QTime(10, 0)) +
                                             VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 15)));
    choose(1);
  }
  const AutoRaceTable& table(int v) { return runner().venues[v].table; }
};

TEST_F(RunStart, ChosenRacesGetTheirCourseCodesAndOthersAreNotRun) {
  ClickVenueBox(0, true);
  setup().raceSlots[RaceSlot(1, 12)].Check2 = true;
  setup().raceSlots[RaceSlot(1, 12)].Combo2 = QStringLiteral("枠連：ﾋﾞｸﾄﾘｰ");
  setup().raceSlots[RaceSlot(0, 2)].Combo2 = QStringLiteral("馬連：ｽﾃﾃﾞｨ");
  StartAutoPurchase();
  // Race 12 of venue 1 sits in column 14, so the slot set just above decides this code.
  EXPECT_EQ(table(1).text(kCourseCodeRow, 14), QStringLiteral("13"));
  EXPECT_EQ(table(0).text(kCourseCodeRow, 4), QStringLiteral("21"));
  EXPECT_TRUE(table(0).text(kRaceStateRow, 3).isEmpty());
  // Venue 0 has races 1-11: column 14 is a column not chosen.
  EXPECT_TRUE(table(0).text(kPostTimeRow, 14).isEmpty());
  EXPECT_EQ(table(0).text(kRaceStateRow, 14), kRaceDone);
  // Venue 1: only race 12 runs.
  EXPECT_EQ(table(1).text(kRaceStateRow, 3), kRaceDone);
  EXPECT_TRUE(table(1).text(kBetTimeRow, 3).isEmpty());
  EXPECT_TRUE(table(1).text(kConfirmTimeRow, 3).isEmpty());
  // Venue 1 starts at 10:15, and race 12 is eleven 30-minute steps later: 10:15 + 330 minutes =
  // 15:45.
  EXPECT_EQ(table(1).text(kPostTimeRow, 14), QStringLiteral("15:45"));
  EXPECT_TRUE(table(1).text(kRaceStateRow, 14).isEmpty());
  // Course notes, start amounts, caption, windows.
  EXPECT_EQ(runner().venues[0].C_D, QStringLiteral("基本コース：枠連：ﾋﾞｸﾄﾘｰｺｰｽ"));
  EXPECT_EQ(runner().venues[1].C_D, QStringLiteral("個別にコース選択中"));
  EXPECT_EQ(runner().venues[2].C_D, kVenueNotChosen);
  EXPECT_EQ(runner().caption, QStringLiteral("BrevantⅡ 自動プログラム　シミュレーションモード作動中"));
  EXPECT_FALSE(setup().visible);
  EXPECT_TRUE(setup().loaded);
  EXPECT_TRUE(runner().visible);
  EXPECT_FALSE(windows.menuButtonVisible);
  EXPECT_EQ(runner().Command1Enabled, (std::array<bool, 2>{true, false}));
  EXPECT_FALSE(runner().anyTimerOn());
}

TEST_F(RunStart, RacesTickedByHandCountTheirVenue) {
  setup().raceSlots[RaceSlot(0, 3)].Check2 = true;
  setup().raceSlots[RaceSlot(0, 4)].Check2 = true;
  setup().venues[1].Text2 = QStringLiteral("500");
  // Counts set before starting must be cleared by the start.
  runner().hitMiss.HitCount[0] = 3;
  runner().hitMiss.MissCount[6] = 2;
  StartAutoPurchase();
  EXPECT_EQ(runner().venues[0].C_D, QStringLiteral("個別にコース選択中"));
  EXPECT_EQ(runner().venues[1].C_D, kVenueNotChosen);
  // Hand-ticked races 3 and 4 land in columns 5 and 6; the other ten columns must be empty of
  // codes and marked done.
  for (int c = 3; c <= 14; ++c) {
    const bool chosen = c == 5 || c == 6;
    EXPECT_EQ(table(0).text(kCourseCodeRow, c).isEmpty(), !chosen) << c;
    EXPECT_EQ(table(0).text(kRaceStateRow, c) == kRaceDone, !chosen) << c;
  }
  // The setup's start amount for venue 1 is copied to the runner even though that venue is not
  // chosen.
  EXPECT_EQ(runner().venues[1].Text2, QStringLiteral("500"));
  EXPECT_EQ(runner().hitMiss.HitCount[0], 0);
  EXPECT_EQ(runner().hitMiss.MissCount[6], 0);
}

TEST_F(RunStart, AVenueBoxWithoutChainedRacesStillCounts) {
  writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 1, QTime(9, 0)));
  ChooseAutoDate(0);
  ChooseAccounting(1);
  ClickVenueBox(0, true);
  ClickVenueBox(1, true);
  // 0-1 confirms 10:10 and sends the chain to venue 1, whose only race is bet at 08:45.
  EXPECT_TRUE(setup().raceSlots[0].Check2);
  EXPECT_FALSE(setup().raceSlots[RaceSlot(1, 1)].Check2);
  StartAutoPurchase();
  // The ticked box alone counts venue 1 as chosen, yet with its slot unticked no column is left to
  // run.
  EXPECT_EQ(runner().venues[1].C_D, QStringLiteral("基本コース：枠連：ﾋﾞｸﾄﾘｰｺｰｽ"));
  for (int c = 3; c <= 14; ++c) EXPECT_EQ(table(1).text(kRaceStateRow, c), kRaceDone) << c;
  EXPECT_FALSE(table(1).hasRaceToRun());
}

TEST_F(RunStart, TheStatusCellIsStyledByTheAccounting) {
  ClickVenueBox(0, true);
  StartAutoPurchase();
  // In per-venue accounting, the status title cell is painted in stopped colours, including its
  // selection colour.
  const TableCell& perVenue = table(0).cells[kStatusRow][kTitleColumn];
  EXPECT_TRUE(perVenue.painted);
  EXPECT_EQ(perVenue.back, kStoppedBack);
  EXPECT_EQ(perVenue.selectionBack, kStoppedBack);
  EXPECT_EQ(perVenue.fore, colour::kWhite);
  EXPECT_EQ(table(0).cells[kPostTimeRow][kTitleColumn].back, kHeadingBack);
  // Heading colour runs down the title column to row 10; row 11 is not painted.
  EXPECT_EQ(table(0).cells[10][kTitleColumn].back, kHeadingBack);
  EXPECT_FALSE(table(0).cells[11][kTitleColumn].painted);
  EXPECT_EQ(table(0).cells[kStatusRow][14].back, kHeadingBack);
  EXPECT_TRUE(table(1).cells[kStatusRow][kTitleColumn].painted);

  resetAutoRun();
  choose(1);
  ChooseAccounting(1);
  ClickVenueBox(0, true);
  StartAutoPurchase();
  // Per-date accounting (1) leaves the status title cell in heading colour.
  EXPECT_EQ(table(0).cells[kStatusRow][kTitleColumn].back, kHeadingBack);
}

TEST_F(RunStart, PurchaseModeCaption) {
  setup().Option1 = 1;
  ClickVenueBox(1, true);
  StartAutoPurchase();
  EXPECT_EQ(runner().caption, QStringLiteral("BrevantⅡ 自動プログラム　購入モード作動中"));
}

TEST_F(RunStart, NothingChosenClosesBothWindows) {
  StartAutoPurchase();
  EXPECT_FALSE(setup().loaded);
  EXPECT_FALSE(runner().loaded);
  // With no race chosen, the start unloads the setup and runner windows and gives the menu button
  // and main window back.
  EXPECT_TRUE(windows.unloaded.contains(QStringLiteral("RP7100")));
  EXPECT_TRUE(windows.unloaded.contains(QStringLiteral("RP7200")));
  EXPECT_TRUE(windows.menuButtonVisible);
  EXPECT_GE(windows.mainWindowShown, 1);
}

TEST_F(RunStart, WithoutADateNothingHappens) {
  // After the reset no date is chosen, so the start must leave the setup window as it is.
  resetAutoRun();
  open();
  StartAutoPurchase();
  EXPECT_TRUE(setup().loaded);
  EXPECT_TRUE(setup().visible);
  EXPECT_TRUE(windows.unloaded.isEmpty());
}

TEST_F(RunStart, CancelAndClosingUnloadBothWindows) {
  for (auto end : {&CancelAutoPurchase, &CloseAutoSetup}) {
    resetAutoRun();
    // The fake window log persists across iterations, so it is cleared before each end function is
    // tried.
    windows.unloaded.clear();
    windows.menuButtonVisible = false;
    choose(1);
    end();
    EXPECT_FALSE(setup().loaded);
    EXPECT_FALSE(runner().loaded);
    EXPECT_EQ(windows.unloaded, QStringList({"RP7100", "RP7200", "RP7300"}));
    EXPECT_TRUE(windows.menuButtonVisible);
  }
}

}  // namespace
}  // namespace bv::test
