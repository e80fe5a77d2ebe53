/*
 * Tests editing the first account of the quinella planner by drag and drop, and the bracket
 * planner where it differs. Each test starts from reset shared planner state, a zero drag-drop
 * count and odds from 2.0 upward on all quinella pairs. A DragSource names its planner, the
 * control it comes from, its tag and an index; drops on an account cell add rows, drops on the
 * candidate list add or remove, and DragDropCount records a first click so that a second click
 * carries out the operation. ScriptedMessages records every message shown and supplies scripted
 * answers.
 */
#include <gtest/gtest.h>

#include "planners/planner_fixture.h"
#include "platform/messages.h"

using namespace bv;
using namespace bv::test;

namespace {

class AccountEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedPlannerState();
    DragDropCount() = 0;
    // 153 is the number of pairs of 18 horses, 18 × 17 / 2; odds run 2.0 to 154.0.
    for (int k = 0; k < 153; ++k) race.Odds.Quinella[static_cast<size_t>(k)] = 2.0f + k;
    quinella.Setup();
  }
  DragSource candidate(int entry, const PlannerModel* owner = nullptr) {
    return {owner ? owner : &quinella, "L_KaimeMoto", QString::number(entry), entry % 18};
  }
  DragSource line(int row) { return {&quinella, "L_Kaime", QString::number(row), 0}; }
  void fill(int rows) {
    // Candidates 100 upward give the filler rows; the count they leave is cleared so tests start
    // from zero.
    for (int i = 0; i < rows; ++i) quinella.DropOnAccountCell(0, candidate(100 + i));
    DragDropCount() = 0;
  }
  void tick(std::initializer_list<int> entries) {
    for (int e : entries) {
      quinella.Candidates.Entries[static_cast<size_t>(e)].CheckMark = 1;
      ++quinella.Candidates.CheckMarkCount;
    }
  }
  QStringList rows() {
    QStringList out;
    for (int i = 0; i < quinella.Accounts[0].RowCount; ++i)
      out << quinella.Accounts[0].Rows[static_cast<size_t>(i)].Combination;
    return out;
  }
  TempHome home;
  PlannerRace race;
  PlannerModel quinella{QuinellaPlannerConfig(), &race.Sources};
  ScriptedMessages msgs;
};

}  // namespace

TEST_F(AccountEditing, AFullAccountRefusesWithItsMessage) {
  fill(17);
  // The eighteenth row takes pair 01-02 at expected odds 1.6, and its kind comes from cell 3,
  // where it was dropped.
  quinella.DropOnAccountCell(3, candidate(0));
  EXPECT_EQ(quinella.Accounts[0].RowCount, 18);
  EXPECT_EQ(quinella.Accounts[0].Rows[17].Combination, "01-02");
  EXPECT_FLOAT_EQ(quinella.Accounts[0].Rows[17].ExpectedOdds, 1.6f);
  EXPECT_EQ(quinella.Accounts[0].Rows[17].Kind, 3);
  EXPECT_TRUE(msgs.shown().isEmpty());
  DragDropCount() = 0;
  // An account holds 18 rows: a nineteenth drop is refused with a message, yet the drag is still
  // counted.
  quinella.DropOnAccountCell(3, candidate(1));
  EXPECT_EQ(quinella.Accounts[0].RowCount, 18);
  ASSERT_EQ(msgs.shown().size(), 1);
  EXPECT_EQ(msgs.shown()[0].text, "これ以上買い目を増やすことができません");
  EXPECT_EQ(DragDropCount(), 1);  // still counted
}

TEST_F(AccountEditing, TickedCandidatesAreAddedTogetherOrInPartAfterTheQuestion) {
  const struct {
    int ticked;
    std::optional<MsgAnswer> answer;
    int added;
    int left;
  } cases[] = {{8, std::nullopt, 8, 0}, {9, MsgAnswer::Yes, 8, 1}, {9, MsgAnswer::No, 0, 9}};
  for (const auto& c : cases) {
    // Each case re-runs SetUp and clears the recorded messages, which the fixture keeps across
    // cases.
    SetUp();
    msgs.clear();
    fill(10);
    // Entries 0, 2, 4 and so on are ticked; candidate 2 is among them, so the drop adds the ticked
    // set.
    for (int e = 0; e < c.ticked; ++e) tick({e * 2});
    if (c.answer) msgs.answer(*c.answer);
    quinella.DropOnAccountCell(0, candidate(2));
    EXPECT_EQ(msgs.shown().size(), c.answer ? 1 : 0);
    if (c.answer) {
      EXPECT_EQ(msgs.shown()[0].text,
                "買い目を複数指定していますが、全ての買い目をこのAccountに追加できません。\r\n"
                "買い目の一部を追加しますか？");
      EXPECT_EQ(msgs.shown()[0].buttons, MsgButtons::YesNo);
    }
    // Eight ticked fit into 10 + 8 = 18; nine ask first, Yes adds eight and leaves the ninth
    // ticked, No adds none.
    EXPECT_EQ(quinella.Accounts[0].RowCount, 10 + c.added);
    EXPECT_EQ(quinella.Candidates.CheckMarkCount, c.left);
    if (c.left == 1) {
      EXPECT_EQ(quinella.Candidates.Entries[16].CheckMark, 1);  // the ninth
    }
  }
  // An unticked line while others are ticked adds itself only.
  SetUp();
  tick({4, 5});
  quinella.DropOnAccountCell(0, candidate(7));
  // Entry 7 is pair 01-09, as entries 0 to 16 run from 01-02 to 01-18.
  EXPECT_EQ(rows(), QStringList({"01-09"}));
  EXPECT_EQ(quinella.Candidates.CheckMarkCount, 2);
}

TEST_F(AccountEditing, SecondDropsRunTheOtherOperation) {
  // Two clicks on a candidate line: the first only counts.
  quinella.DropOnCandidateLine(0, candidate(0));
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_EQ(DragDropCount(), 1);
  quinella.DropOnCandidateLine(0, candidate(0));
  EXPECT_EQ(rows(), QStringList({"01-02"}));
  EXPECT_EQ(DragDropCount(), 0);
  // An account line dropped on the candidate list is removed at once.
  fill(2);
  quinella.ShowAccountRows();
  const QString tagOfSecondLine = quinella.Display.Lines[1].KaimeTag;
  // The display line's tag gives the account row number; 1 + 2 rows less the removed one leaves 2.
  quinella.DropOnCandidateLine(5, line(tagOfSecondLine.toInt()));
  EXPECT_EQ(quinella.Accounts[0].RowCount, 2);
  // Two clicks on an account line remove it on the second.
  DragDropCount() = 0;
  quinella.DropOnAccountCell(0, line(0));
  EXPECT_EQ(quinella.Accounts[0].RowCount, 2);
  quinella.DropOnAccountCell(0, line(0));
  EXPECT_EQ(quinella.Accounts[0].RowCount, 1);
}

TEST_F(AccountEditing, LinesOfAnotherPlannerChangeNothing) {
  PlannerModel other(QuinellaPlannerConfig(), &race.Sources);
  other.Setup();
  // Drops from another planner are neither applied nor counted.
  quinella.DropOnAccountCell(0, candidate(3, &other));
  quinella.DropOnCandidateLine(0, candidate(3, &other));
  quinella.DropOnCandidateLine(0, candidate(3, &other));
  EXPECT_EQ(quinella.Accounts[0].RowCount, 0);
  EXPECT_EQ(DragDropCount(), 0);
}

TEST_F(AccountEditing, ClearingAsksAndEmptiesEveryRow) {
  quinella.ClearAccount();  // no rows: no question
  EXPECT_TRUE(msgs.shown().isEmpty());
  fill(3);
  quinella.Accounts[0].Rows[0].FinalOdds = 5.0f;
  msgs.answer(MsgAnswer::No);
  quinella.ClearAccount();
  EXPECT_EQ(quinella.Accounts[0].RowCount, 3);
  msgs.answer(MsgAnswer::Yes);
  quinella.ClearAccount();
  EXPECT_EQ(msgs.shown().last().text, "選択された買い目が全て消去されます。\r\nよろしいですか？");
  EXPECT_EQ(quinella.Accounts[0].RowCount, 0);
  // Clearing also resets the stored final odds, the display lines and the total.
  EXPECT_EQ(quinella.Accounts[0].Rows[0].FinalOdds, 0.0f);
  EXPECT_TRUE(quinella.Display.Lines[0].Kaime.isEmpty());
  EXPECT_EQ(quinella.Display.L_TousiT, "0");
}

TEST_F(AccountEditing, TheBracketPlannerTakesTheEntrysKindAndHoldsDropsWhileBetting) {
  race.Odds.Bracket.fill(6.0f);
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  bracket.Setup();
  bracket.FilterCandidates(0);
  bracket.Candidates.Entries[0].Kind = 3;
  const DragSource first{&bracket, "L_KaimeMoto", "0", 0};
  bracket.DropOnAccountCell(0, first);
  // Unlike the quinella planner, the kind comes from the entry, not the cell.
  EXPECT_EQ(bracket.Accounts[0].Rows[0].Kind, 3);
  race.Betting = true;
  DragDropCount() = 0;
  bracket.DropOnCandidateLine(0, first);
  // Betting gates only the bracket planner: its drops and its clear do nothing, while the quinella
  // planner still counts.
  EXPECT_EQ(DragDropCount(), 0);  // ignored, not counted
  bracket.ClearAccount();
  EXPECT_TRUE(msgs.shown().isEmpty());
  quinella.DropOnCandidateLine(0, candidate(0));
  EXPECT_EQ(DragDropCount(), 1);  // the quinella planner goes on
}
