/*
 * Tests how ticking and unticking venue boxes ticks race slots and numbers the ticked venues. With
 * the default accounting a box ticks or unticks only its own venue's races. Per date
 * (ChooseAccounting(1)), the ticked venues' races are chained so that each race's bet time is not
 * before the last chained race's confirm time, and VenueTickOrder numbers the venues in the order
 * they were ticked. Each test writes the day's race lines, picks a list entry with choose, clicks
 * boxes, then reads the ticked slots and order back from the fixture's setup.
 */
#include "autorun_fixture.h"

namespace bv::test {
namespace {

class VenueBoxes : public AutorunTest {
 protected:
  // Ticked race slots, as "v-race" texts in slot order.
  QStringList ticked() const {
    QStringList list;
    // Slots run 12 per venue, so slot s is venue s / 12, race s % 12 + 1; slot 14 is written
    // "1-3".
    for (int s = 0; s < kRaceSlots; ++s) {
      if (autoRun().setup.raceSlots[s].Check2) list << QStringLiteral("%1-%2").arg(s / 12).arg(s % 12 + 1);
    }
    return list;
  }
  // Only the first three entries of the tick order are copied, one per venue box.
  std::array<int, 3> order() const {
    const auto& o = autoRun().setup.VenueTickOrder;
    return {o[0], o[1], o[2]};
  }
  void perDate() { ChooseAccounting(1); }
};

TEST_F(VenueBoxes, PerVenueTicksAndUnticksTheVenuesShownRaces) {
  writeDay(QStringLiteral("20240525"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 3, QTime(10, 5)));
  choose(1);
  ClickVenueBox(1, true);
  EXPECT_EQ(ticked(), QStringList({"1-1", "1-2", "1-3"}));
  // Slot 0 is venue 0's race 1, so the untick below must leave it alone.
  setup().raceSlots[0].Check2 = true;  // a race of venue 0 ticked by hand stays
  ClickVenueBox(1, false);
  EXPECT_EQ(ticked(), QStringList({"0-1"}));
  // After the untick every venue's tick number is back to zero.
  EXPECT_EQ(order(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(VenueBoxes, OneVenueChainsRacesWhoseBetTimeIsNotBeforeTheLastConfirmTime) {
  const struct {
    QStringList posts;
    QStringList expected;
  } cases[] = {
      {{"10:00:00", "10:30:00", "11:00:00"}, {"0-1", "0-2", "0-3"}},
      {{"10:00:00", "10:20:00", ""}, {"0-1"}},
      {{"10:00:00", "10:20:00", "10:40:00", "10:50:00"}, {"0-1", "0-3"}},
  };
  // The comments in this file show a race's bet time 15 minutes before its post time and its
  // confirm time 10 minutes after. In the third case 0-1 confirms 10:10, race 2 bets 10:05 and is
  // skipped, and race 3 bets 10:25 and follows. In the second case race 3 has no post time, so the
  // chain stops at 0-1.
  for (const auto& c : cases) {
    QStringList lines;
    for (int i = 0; i < c.posts.size(); ++i) lines << RaLine(QStringLiteral("05"), QString::number(i + 1), c.posts.at(i));
    writeDay(QStringLiteral("20240525"), lines);
    // The fixture is reset so that each case starts with no ticks.
    resetAutoRun();
    choose(1);
    perDate();
    ClickVenueBox(0, true);
    EXPECT_EQ(ticked(), c.expected) << c.posts.join(' ').toStdString();
  }
}

TEST_F(VenueBoxes, ThreeVenuesChainAcrossVenuesByConfirmTimes) {
  writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 4, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 4, QTime(10, 10)) +
                                           VenueDay(QStringLiteral("07"), 1, 4, QTime(10, 20)));
  choose(0);
  perDate();
  ClickVenueBox(0, true);
  ClickVenueBox(1, true);
  ClickVenueBox(2, true);
  EXPECT_EQ(order(), (std::array<int, 3>{1, 2, 3}));
  // 0-1 (confirm 10:10) goes to venue 2, whose race 2 (bet 10:35) follows; its confirm
  // 11:00 sends the chain back to venue 0, where race 4 (bet 11:15) is the next.
  EXPECT_EQ(ticked(), QStringList({"0-1", "0-4", "2-2"}));
}

TEST_F(VenueBoxes, TickNumbersFollowTheOrderOfTicking) {
  writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 3, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 3, QTime(9, 50)) +
                                           VenueDay(QStringLiteral("07"), 1, 3, QTime(10, 10)));
  choose(0);
  perDate();
  ClickVenueBox(1, true);
  ClickVenueBox(0, true);
  // Venue 1 was ticked first and gets 1, venue 0 gets 2, and the unticked venue 2 keeps 0.
  EXPECT_EQ(order(), (std::array<int, 3>{2, 1, 0}));
  EXPECT_TRUE(setup().raceSlots[RaceSlot(1, 1)].Check2);  // the chain starts at venue 1
  ClickVenueBox(1, false);
  // When venue 1 is unticked, venue 0 moves down to 1; alone, it chains all three of its races.
  EXPECT_EQ(order(), (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(ticked(), QStringList({"0-1", "0-2", "0-3"}));

  ClickVenueBox(2, true);
  ClickVenueBox(1, true);
  EXPECT_EQ(order(), (std::array<int, 3>{1, 3, 2}));
  ClickVenueBox(1, false);  // the third-ticked leaves 1 and 2
  // Removing the last-ticked number leaves the lower numbers unchanged.
  EXPECT_EQ(order(), (std::array<int, 3>{1, 0, 2}));
  ClickVenueBox(1, true);
  ClickVenueBox(0, false);  // the first-ticked: the others move down
  // Removing number 1 moves each higher number down by one: {1,3,2} becomes {0,2,1}.
  EXPECT_EQ(order(), (std::array<int, 3>{0, 2, 1}));
}

TEST_F(VenueBoxes, TwoVenuesNeverTickTheEmptyThirdVenue) {
  writeDay(QStringLiteral("20240525"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 15)));
  choose(1);
  perDate();
  ClickVenueBox(0, true);
  ClickVenueBox(1, true);
  // 0-1 confirms 10:10; venue 1's race 1 (bet 10:00) is skipped, race 2 (bet 10:30)
  // follows; venue 2 has no race, so the chain stays in venue 1.
  const QStringList t = ticked();
  EXPECT_EQ(t.first(), QStringLiteral("0-1"));
  EXPECT_EQ(t.at(1), QStringLiteral("1-2"));
  // No slot of the form "2-x" may appear, since venue 2 has no races on this day.
  for (const QString& slot : t) EXPECT_FALSE(slot.startsWith(QLatin1Char('2')));
}

TEST_F(VenueBoxes, ZeroMinuteOffsetsEndTheChain) {
  // With both offsets at zero, each race's times equal its post time. Race 1-1 at 10:00 is not
  // before 0-1's 10:00, so it follows, and 1-2 at 10:30 follows it.
  liveOptions().Combo1Text = {QStringLiteral("0分"), QStringLiteral("0分")};
  writeDay(QStringLiteral("20240525"), {RaLine(QStringLiteral("05"), QStringLiteral("1"), QStringLiteral("10:00:00")),
                                        RaLine(QStringLiteral("08"), QStringLiteral("1"), QStringLiteral("10:00:00")),
                                        RaLine(QStringLiteral("08"), QStringLiteral("2"), QStringLiteral("10:30:00"))});
  choose(1);
  perDate();
  ClickVenueBox(0, true);
  ClickVenueBox(1, true);
  EXPECT_EQ(ticked(), QStringList({"0-1", "1-1", "1-2"}));
}

TEST_F(VenueBoxes, SwitchingTheAccountingUnticksTheVenueBoxes) {
  writeDay(QStringLiteral("20240525"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 15)));
  choose(1);
  ClickVenueBox(0, true);
  ClickVenueBox(1, true);
  // Switching to per date clears both the boxes and every ticked slot.
  perDate();
  EXPECT_FALSE(setup().venues[0].Check3);
  EXPECT_FALSE(setup().venues[1].Check3);
  EXPECT_TRUE(ticked().isEmpty());
  ClickVenueBox(1, true);
  // Switching back clears the tick order and the slots as well.
  ChooseAccounting(0);
  EXPECT_EQ(order(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_TRUE(ticked().isEmpty());
}

TEST_F(VenueBoxes, RestartOnTheNextDateTicksItsVenuesAndStarts) {
  writeDay(QStringLiteral("20240525"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 15)));
  writeDay(QStringLiteral("20240519"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)));
  choose(2);
  ClickVenueBox(0, true);
  StartAutoPurchase();
  ASSERT_TRUE(runner().visible);
  // The reload moves the list from entry 2 to entry 1, ticks that date's two venues and fills
  // their course rows. Venue 2 has no races there, so it is left unticked and shown as not chosen.
  AutoReloadRace();
  EXPECT_EQ(setup().ListIndex, 1);
  EXPECT_TRUE(setup().venues[0].Check3);
  EXPECT_TRUE(setup().venues[1].Check3);
  EXPECT_FALSE(setup().venues[2].Check3);
  EXPECT_EQ(runner().venues[1].table.text(kCourseCodeRow, 3), QStringLiteral("13"));
  EXPECT_EQ(runner().venues[0].C_D, QStringLiteral("基本コース：枠連：ﾋﾞｸﾄﾘｰｺｰｽ"));
  EXPECT_EQ(runner().venues[2].C_D, kVenueNotChosen);
  // Per date: the shown venues get the numbers 1, 2 in index order.
  ChooseAccounting(1);
  setup().ListIndex = 2;
  // Under per date the shown venues are numbered in index order, not click order.
  AutoReloadRace();
  EXPECT_EQ(order(), (std::array<int, 3>{1, 2, 0}));
}

}  // namespace
}  // namespace bv::test
