/*
 * Tests how the planners build, filter, sort, page and tick their candidate lists from the race's
 * odds. Odds of −3.0 leave a combination out, so a test writes odds only for the pairs it wants.
 * After Setup, FilterCandidates or an Option3 click picks the entries, ChooseOption5 or
 * Option5Click orders them, VScroll1 pages eighteen lines, and line clicks or Command4 tick
 * entries. CandidateCount is the last entry's index, −1 for an empty list. Each test starts with
 * blank course tables and a fresh race in a temporary home.
 */
#include <gtest/gtest.h>

#include "analysis/judgement/judgement_services.h"
#include "planners/planner_fixture.h"

using namespace bv;
using namespace bv::test;

namespace {

class CandidateList : public ::testing::Test {
 protected:
  void SetUp() override { BlankCourseTables(); }
  // Only these quinella pairs have odds.
  void quinellaOdds(std::initializer_list<std::pair<int, float>> odds) {
    // Only the given pairs have odds; the rest get −3.0 and are left out of the list.
    race.Odds.Quinella.fill(-3.0f);
    for (const auto& [k, o] : odds) race.Odds.Quinella[static_cast<size_t>(k)] = o;
  }
  QStringList shown(const PlannerModel& m) {
    QStringList out;
    // Reads up to and including CandidateCount, the last index.
    for (int i = 0; i <= m.Candidates.CandidateCount; ++i)
      out << m.Candidates.Entries[static_cast<size_t>(i)].Combination;
    return out;
  }
  TempHome home;
  PlannerRace race;
};

}  // namespace

TEST_F(CandidateList, LinesShowOddsTheUnroundedExpectedOddsAndMarks) {
  quinellaOdds({{HorseIndex(3, 11), 12.3f}, {HorseIndex(1, 2), 10.0f}});
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  quinella.Setup();
  // Marks in tables 1 and 2 change the mark columns of the 03-11 line, compared with those of
  // 01-02.
  quinella.Table[1][static_cast<size_t>(HorseIndex(3, 11))].DbMark = 1;
  quinella.Table[2][static_cast<size_t>(HorseIndex(3, 11))].DbMark = 1;
  quinella.FilterCandidates(0);
  // Odds 12.3 give expected odds 10.1; the pair is repeated at the end of the line.
  EXPECT_EQ(quinella.Display.Candidates[1].Caption,
            QString(" 03-11   12.3   10.1 ■ 　　 03-11"));
  // Odds 10.0: the line shows 8.3 (8.25 rounded away from zero), the row 8.2.
  EXPECT_EQ(quinella.Display.Candidates[0].Caption, QString(" 01-02   10.0    8.3 　 　　 01-02"));
  EXPECT_EQ(quinella.Display.Candidates[0].Tag, "0");
  EXPECT_TRUE(quinella.Display.Candidates[0].Draggable);
  EXPECT_EQ(quinella.Display.Candidates[0].Tick, "□");
  EXPECT_FALSE(quinella.Display.Candidates[2].Draggable);
  EXPECT_TRUE(quinella.Display.Candidates[2].Tick.isEmpty());

  race.Odds.Bracket.fill(-3.0f);
  race.Odds.Bracket[static_cast<size_t>(BracketIndex(1, 2))] = 4.0f;
  // Designations 1 and 2 on brackets 1 and 2 show as "●○" on pair 1-2.
  race.Designations[1] = 1;
  race.Designations[2] = 2;
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  bracket.Setup();
  bracket.FilterCandidates(0);
  EXPECT_EQ(bracket.Display.Candidates[0].Caption, QString(" 1-2      4.0    3.3 　 ●○"));

  // The win planner takes its odds from an announcement: horse 01 at 3.0.
  race.AddAnnouncement("093000", {"3.0"});
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  win.Setup();
  EXPECT_EQ(win.Display.Candidates[0].Caption, QString(" 01       3.0    2.6 　 　　 01"));
}

TEST_F(CandidateList, FiltersAdmitByOddsMarksDesignationsAndNumbers) {
  race.Odds.Bracket.fill(5.0f);
  race.Odds.Bracket[static_cast<size_t>(BracketIndex(2, 2))] = -3.0f;
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  bracket.Setup();
  auto designate = [&](int b, quint8 d) { bracket.WriteBracketDesignation(b, d); };
  designate(1, 2);
  designate(2, 2);
  designate(3, 2);
  // Pair 2-2 has no odds, so it is missing from the five.
  bracket.FilterCandidates(2);  // 総合分析 with only ○: every pair of designated brackets
  EXPECT_EQ(shown(bracket), QStringList({"1-1", "1-2", "1-3", "2-3", "3-3"}));
  designate(3, 1);
  // With bracket 3 carrying ●, only pairs containing 3 remain.
  bracket.FilterCandidates(2);  // one ● somewhere: pairs with at least one ●
  EXPECT_EQ(shown(bracket), QStringList({"1-3", "2-3", "3-3"}));

  // 2-2 is marked but has no odds, so only 4-5 is listed.
  bracket.Table[1][static_cast<size_t>(BracketIndex(2, 2))].DbMark = 1;
  bracket.Table[1][static_cast<size_t>(BracketIndex(4, 5))].DbMark = 1;
  bracket.FilterCandidates(1);  // 買目DB lists only pairs with odds
  EXPECT_EQ(shown(bracket), QStringList({"4-5"}));
  bracket.FilterCandidates(3 + 6);  // the number 7
  // Eight pairs contain 7, 7-7 included.
  EXPECT_EQ(shown(bracket), QStringList({"1-7", "2-7", "3-7", "4-7", "5-7", "6-7", "7-7", "7-8"}));

  // Nothing designates the quinella planner's pairs: 総合分析 lists nothing.
  race.Odds.Quinella.fill(5.0f);
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  quinella.Setup();
  quinella.Option3Click(2);
  // An empty list also disables the scroll bar and blanks every line.
  EXPECT_EQ(quinella.Candidates.CandidateCount, -1);
  EXPECT_FALSE(quinella.Display.VScroll1.Enabled);
  for (const auto& line : quinella.Display.Candidates) EXPECT_TRUE(line.Caption.isEmpty());
}

TEST_F(CandidateList, SortIsAnAscendingExchangeThatCanReorderTies) {
  const struct {
    std::initializer_list<std::pair<int, float>> odds;
    QStringList byOdds;
  } cases[] = {
      {{{HorseIndex(1, 2), 5.0f}, {HorseIndex(1, 3), 5.0f}, {HorseIndex(1, 4), 3.0f}},
       {"01-04", "01-03", "01-02"}},
      {{{HorseIndex(1, 2), 5.0f}, {HorseIndex(1, 3), 3.0f}, {HorseIndex(1, 4), 5.0f}},
       {"01-03", "01-02", "01-04"}},
  };
  for (const auto& c : cases) {
    // Before sorting, entries are in pair order.
    quinellaOdds(c.odds);
    PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
    quinella.Setup();
    quinella.ChooseOption5(1);
    // Equal odds can swap: 5.0, 5.0, 3.0 come out 01-04, 01-03, 01-02, while 5.0, 3.0, 5.0 keep
    // 01-02 before 01-04.
    EXPECT_EQ(shown(quinella), c.byOdds);
    quinella.ChooseOption5(0);
    // Choice 0 brings back pair order.
    EXPECT_EQ(shown(quinella), QStringList({"01-02", "01-03", "01-04"}));
  }
  // A single entry is not sorted; SortBusy keeps the programmatic choice from sorting.
  quinellaOdds({{HorseIndex(2, 3), 9.0f}});
  PlannerModel one(QuinellaPlannerConfig(), &race.Sources);
  one.Setup();
  one.Display.VScroll1.Value = 0;
  one.Option5Click(1);
  EXPECT_EQ(shown(one), QStringList({"02-03"}));
}

TEST_F(CandidateList, PagingShowsEighteenLinesFromTheScrollValue) {
  for (int n : {18, 19}) {
    race.Odds.Quinella.fill(-3.0f);
    for (int k = 0; k < n; ++k) race.Odds.Quinella[static_cast<size_t>(k)] = 2.0f + k;
    PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
    quinella.Setup();
    // Eighteen lines fit one page: 18 entries give no scrolling, 19 a maximum of 1.
    EXPECT_EQ(quinella.Display.VScroll1.Enabled, n == 19);
    EXPECT_EQ(quinella.Display.VScroll1.Max, n == 19 ? 1 : 0);
    EXPECT_EQ(quinella.Display.Candidates[17].Tag, "17");
    if (n == 19) {
      // Scrolling by 1 shows entries 1 to 18; entry 18 is 02-04, after 01-02..01-18 (0–16) and
      // 02-03 (17).
      quinella.VScroll1Change(1);
      EXPECT_EQ(quinella.Display.Candidates[0].Tag, "1");
      EXPECT_EQ(quinella.Display.Candidates[17].Tag, "18");
      EXPECT_TRUE(quinella.Display.Candidates[17].Caption.endsWith("02-04"));
    }
  }
}

TEST_F(CandidateList, CheckMarksToggleSelectAllAndVanishOnRebuild) {
  quinellaOdds({{0, 4.0f}, {1, 6.0f}, {2, 8.0f}});
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  quinella.Setup();
  // A tick shows "■" on the ticked back colour with white text.
  quinella.L_KaimeSiteiClick(1);
  EXPECT_EQ(quinella.Candidates.CheckMarkCount, 1);
  EXPECT_EQ(quinella.Display.Candidates[1].Tick, "■");
  EXPECT_EQ(quinella.Display.Candidates[1].Back, kTickedBack);
  EXPECT_EQ(quinella.Display.Candidates[1].Fore, colour::kWhite);
  quinella.L_KaimeSiteiClick(5);  // an empty line
  EXPECT_EQ(quinella.Candidates.CheckMarkCount, 1);
  quinella.L_KaimeSiteiClick(1);
  EXPECT_EQ(quinella.Candidates.CheckMarkCount, 0);
  // Select-all ticks all three entries.
  quinella.Command4Click();
  EXPECT_EQ(quinella.Candidates.CheckMarkCount, 3);
  // Rebuilding the list with a filter drops every tick.
  quinella.Option3Click(0);
  EXPECT_EQ(quinella.Candidates.CheckMarkCount, 0);
  EXPECT_EQ(quinella.Display.Candidates[0].Tick, "□");

  race.Odds.Bracket.fill(5.0f);
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  bracket.Setup();
  bracket.FilterCandidates(0);
  bracket.Command4Click();  // the bracket planner has no select-all
  EXPECT_EQ(bracket.Candidates.CheckMarkCount, 0);
}

TEST_F(CandidateList, KindSwitchEnablesTheFiltersOfItsView) {
  race.Odds.Win.fill(-3.0f);
  race.Odds.Win[0] = 2.0f;
  race.Odds.Win[12] = 30.0f;
  race.Odds.Bracket.fill(5.0f);
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  bracket.Setup();
  bracket.Option2Click(2);
  // A reference, so it follows the enabled flags as later clicks change them.
  const auto& on = bracket.Display.Option3.enabled;
  // In view 2, filters 0 to 3 and 15 are on; 4, 14 and 20 are off.
  EXPECT_TRUE(on[0] && on[1] && on[2] && on[3] && on[15]);
  EXPECT_FALSE(on[4] || on[14] || on[20]);
  EXPECT_EQ(bracket.Candidates.CandidateCount, -1);  // view 2 holds no combination here
  bracket.Option2Click(1);
  EXPECT_TRUE(on[10]);
  EXPECT_FALSE(on[11]);
  // View 1 lists all 36 bracket pairs, last index 35.
  EXPECT_EQ(bracket.Candidates.CandidateCount, 35);
  bracket.Option2Click(0);
  EXPECT_TRUE(on[0]);
  EXPECT_FALSE(on[1]);

  // While a purchase or a deposit runs the bracket planner ignores its buttons.
  race.Betting = true;
  bracket.Option2Click(1);
  // Filter 1 stays as view 0 left it.
  EXPECT_FALSE(on[1]);
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  win.Setup();
  win.Option2Click(1);  // the win planner has no kind switch
  // The win planner's filter 5 stays enabled.
  EXPECT_EQ(win.Display.Option3.enabled[5], true);
}

TEST_F(CandidateList, WinListComesFromTheOddsOfTheChosenAnnouncement) {
  // Of these, only "2.5" and "12.0" are usable odds, so horses 01 and 06 are listed.
  race.AddAnnouncement("093000", {"2.5", "取消", "   ", "0.0", "abc", "12.0", ""});
  race.AddAnnouncement("100000", {"9.9", "9.9", "9.9"});
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  win.Setup();
  EXPECT_EQ(shown(win), QStringList({"01", "06"}));
  EXPECT_FLOAT_EQ(win.Candidates.Entries[1].Odds, 12.0f);
  // Entry 1 is horse 06, with kind 1.
  EXPECT_EQ(win.Candidates.Entries[1].Kind, 1);
  win.WinOddsSnapshotIndex = 1;
  // Choosing announcement 1 lists its three horses whatever the filter.
  win.Option3Click(7);  // every filter gives the same list
  EXPECT_EQ(shown(win), QStringList({"01", "02", "03"}));
}

TEST_F(CandidateList, TheBracketSetUpOfTheNextRaceLeavesNoLineToTickOrDrag) {
  race.Odds.Bracket.fill(5.0f);
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  bracket.Setup();
  bracket.FilterCandidates(0);
  ASSERT_TRUE(bracket.Display.Candidates[0].Draggable);
  // After BlankTables and a fresh Setup the list has no entry, so a click ticks nothing.
  bracket.BlankTables();  // the next race is chosen
  bracket.Setup();
  bracket.L_KaimeSiteiClick(0);
  EXPECT_EQ(bracket.Candidates.CheckMarkCount, 0);
  for (const CandidateLine& line : bracket.Display.Candidates) {
    EXPECT_TRUE(line.Caption.isEmpty());
    EXPECT_TRUE(line.Tick.isEmpty());
    EXPECT_FALSE(line.Draggable);
  }
}

// A filter chosen in the bracket planner has the bracket graph drawn anew; the quinella
// planner's filters leave the graph as it is.
TEST_F(CandidateList, TheBracketFiltersHaveTheGraphRedrawn) {
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  bracket.Setup();
  quinella.Setup();
  // The flag is set to 1 to see which planner's filter clears it.
  BracketGraphDrawn() = 1;
  quinella.Option3Click(2);
  EXPECT_EQ(BracketGraphDrawn(), 1);
  bracket.Option3Click(2);
  // Only the bracket planner's filter resets it to 0.
  EXPECT_EQ(BracketGraphDrawn(), 0);
}
