/*
 * Checks what each planner's Setup builds from a fixture race: its combination views, accounts and
 * display defaults, which marks survive a second set-up, course marks taken from the sources, the
 * principal from the settings store, the self-select course and candidate list, statistics
 * percentages and course-button availability. Each test starts from blank course tables and a
 * temporary home.
 */
#include <gtest/gtest.h>

#include "planners/planner_fixture.h"
#include "platform/settings_store.h"
#include "racedata/statistics_table.h"

using namespace bv;
using namespace bv::test;

namespace {

class PlannerSetup : public ::testing::Test {
 protected:
  // The course tables are shared by all the planners, so each test starts with them blank.
  void SetUp() override { BlankCourseTables(); }
  TempHome home;
  PlannerRace race;
};

}  // namespace

TEST(PlannerRecords, ExpectedOddsFallBelowTheHalfWithTheSinglePrecisionFactor) {
  // 0.825f is stored just under 0.825, so 2 times it lies just under 1.65 and gives 1.6; 0.85f
  // lies just over 0.85, so 1 times it gives 0.9. Each expected value follows from rounding that
  // single-precision product to one decimal.
  const struct {
    float factor, odds, expected;
  } cases[] = {{0.825f, 2.0f, 1.6f},  {0.825f, 6.0f, 4.9f},  {0.825f, 10.0f, 8.2f},
               {0.825f, 14.0f, 11.5f}, {0.825f, 18.0f, 14.8f}, {0.85f, 1.0f, 0.9f},
               {0.85f, 2.0f, 1.7f},   {0.85f, 3.0f, 2.6f},   {0.825f, 0.5f, 0.4f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(ExpectedOdds(c.odds, c.factor), c.expected) << c.odds << " x " << c.factor;
}

TEST_F(PlannerSetup, EachPlannerBuildsItsCombinationsIntoItsViews) {
  for (int k = 0; k < 36; ++k) race.Odds.Bracket[static_cast<size_t>(k)] = 3.0f + k;
  for (int k = 0; k < 153; ++k) race.Odds.Quinella[static_cast<size_t>(k)] = 10.0f + k;
  // Pair 01-07, HorseIndex 5, gets the negative sentinel of odds that were never announced.
  race.Odds.Quinella[5] = -3.0f;
  for (int h = 0; h < 18; ++h) race.Odds.Win[static_cast<size_t>(h)] = 2.0f + h;
  const struct {
    const PlannerConfig* config;
    int count;
    QString first, last;
    int lastN1, lastN2;
    float firstOdds;
    bool inView2;
    int gridRows;
    QString caption;
  } cases[] = {
      {&BracketPlannerConfig(), 36, "1-1", "8-8", 8, 8, 3.0f, false, 38, "枠連買い目"},
      {&QuinellaPlannerConfig(), 153, "01-02", "17-18", 17, 18, 10.0f, true, 36, "馬連買い目"},
      {&WinPlannerConfig(), 18, "01", "18", 18, 0, 2.0f, true, 38, "単勝買い目"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config->windowName.toStdString());
    PlannerModel model(*c.config, &race.Sources);
    // A row is added before Setup, and Setup must empty the account again.
    AddRow(model, "x", 1, 2, 5.0f);
    model.Setup();
    const auto& view1 = model.Table[1];
    EXPECT_EQ(view1[0].Combination, c.first);
    EXPECT_FLOAT_EQ(view1[0].Odds, c.firstOdds);
    EXPECT_EQ(view1[0].Kind, c.config->kind);
    EXPECT_EQ(view1[static_cast<size_t>(c.count - 1)].Combination, c.last);
    EXPECT_EQ(view1[static_cast<size_t>(c.count - 1)].Number1, c.lastN1);
    EXPECT_EQ(view1[static_cast<size_t>(c.count - 1)].Number2, c.lastN2);
    // The views hold 153 slots; the slots past a planner's combinations stay blank with kind 9.
    if (c.count < 153) {
      EXPECT_EQ(view1[static_cast<size_t>(c.count)].Kind, 9);
      EXPECT_TRUE(view1[static_cast<size_t>(c.count)].Combination.isEmpty());
    }
    // Only the quinella and win planners copy their list into view 2.
    EXPECT_EQ(model.Table[2][0].Combination, c.inView2 ? c.first : QString());
    EXPECT_EQ(model.Table[0][0].Kind, 9);
    EXPECT_EQ(model.Accounts[0].RowCount, 0);
    EXPECT_EQ(model.Accounts[0].Principal, 0);
    EXPECT_EQ(model.Accounts[0].TotalStake, 0);
    EXPECT_EQ(model.Accounts[0].CompositePercent, 0.0f);
    EXPECT_EQ(model.Display.T_Tousi, "10000");
    EXPECT_EQ(static_cast<int>(model.Display.KList.size()), c.gridRows);
    EXPECT_EQ(model.Display.Caption, c.caption);
    EXPECT_EQ(model.Display.Option1.chosen, 5);
    EXPECT_EQ(model.Display.Option3.chosen, 0);
    EXPECT_EQ(model.Display.Option4, 1);
    EXPECT_TRUE(model.Display.Lines[0].Kaime.isEmpty());
  }
  // A quinella pair without announced odds keeps its place with its sentinel.
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  quinella.Setup();
  EXPECT_EQ(quinella.Table[1][5].Combination, "01-07");
  EXPECT_FLOAT_EQ(quinella.Table[1][5].Odds, -3.0f);
}

TEST_F(PlannerSetup, OnlyTheBracketPlannerKeepsMarksAndDesignationsAcrossSetUps) {
  race.Odds.Bracket.fill(5.0f);
  race.Odds.Quinella.fill(5.0f);
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  for (PlannerModel* m : {&bracket, &quinella}) {
    m->Setup();
    // One cell is marked, then Setup runs a second time to see which marks survive.
    m->Table[1][3].DbMark = 1;
    m->Table[1][3].Designation1 = 2;
    m->Table[1][3].CheckMark = 1;
    m->Setup();
  }
  // The bracket planner keeps its database and designation marks but clears the check mark.
  EXPECT_EQ(bracket.Table[1][3].DbMark, 1);
  EXPECT_EQ(bracket.Table[1][3].Designation1, 2);
  EXPECT_EQ(bracket.Table[1][3].CheckMark, 0);
  EXPECT_EQ(quinella.Table[1][3].DbMark, 0);
  EXPECT_EQ(quinella.Table[1][3].Designation1, 0);
}

TEST_F(PlannerSetup, CandidateBuildersWriteTheCourseMarksOfView1) {
  // Cell 4 is bracket pair 1-5. After Setup its slot 5 still holds the 7 set beforehand, although
  // the source has 9 there.
  race.BracketMarks[4] = {1, 2, 3, 9, 4, 9, 9, 9};
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  bracket.Table[1][4].CourseMarks[5] = 7;
  bracket.Setup();
  const auto& marks = bracket.Table[1][4].CourseMarks;
  EXPECT_EQ(marks[0], 1);
  EXPECT_EQ(marks[4], 4);
  EXPECT_EQ(marks[3], 9);
  EXPECT_EQ(marks[5], 7);  // never written
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  win.Setup();
  // The win planner writes no course marks, so every cell keeps all zeros.
  for (const auto& cell : win.Table[1]) EXPECT_EQ(cell.CourseMarks, (std::array<quint8, 8>{}));
}

TEST_F(PlannerSetup, PrincipalComesFromTheStoreAndTheBracketBlankingLeaves1000) {
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  // Blanking the course buttons leaves 1000 in the bracket box; RestorePrincipal brings back the
  // stored value, or 10000 when none is stored.
  bracket.ResetCourseButtons();
  EXPECT_EQ(bracket.Display.T_Tousi, "1000");
  bracket.RestorePrincipal();
  EXPECT_EQ(bracket.Display.T_Tousi, "10000");
  // Every planner's Setup takes up a stored principal.
  settings::store().set("BV2", "Work", "T_Toushi", "3500");
  for (const PlannerConfig* c : {&BracketPlannerConfig(), &QuinellaPlannerConfig(), &WinPlannerConfig()}) {
    PlannerModel model(*c, &race.Sources);
    model.Setup();
    EXPECT_EQ(model.Display.T_Tousi, "3500");
  }
}

TEST_F(PlannerSetup, SetUpChoosesTheSelfSelectCourseAndBuildsTheListByPlanner) {
  race.Odds.Bracket.fill(5.0f);
  race.Odds.Quinella.fill(5.0f);
  // Only horses 1 and 2 are announced, so the win list holds two candidates (count 1).
  race.AddAnnouncement("093000", {"2.5", "8.0"});
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  // Cleared beforehand to show that Setup itself enables the first choice.
  win.Display.Option2.enabled.fill(false);
  for (PlannerModel* m : {&bracket, &quinella, &win}) m->Setup();

  EXPECT_EQ(bracket.Display.Option2.chosen, 1);
  EXPECT_EQ(bracket.Display.Option2.enabled, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(bracket.Display.Label4Back[1], kBracketColour);
  EXPECT_EQ(bracket.Candidates.CandidateCount, -1);  // not rebuilt by its set-up
  // All 153 pairs are at 5.0 and all qualify, so the last index is 152.
  EXPECT_EQ(quinella.Candidates.CandidateCount, 152);
  EXPECT_EQ(quinella.Display.Option2.chosen, -1);
  EXPECT_TRUE(quinella.Display.Picture2Visible);
  EXPECT_EQ(win.Candidates.CandidateCount, 1);
  EXPECT_EQ(win.Display.Option2.enabled, (std::array<bool, 3>{true, false, false}));
  for (PlannerModel* m : {&bracket, &quinella, &win}) EXPECT_EQ(m->SetupBusy, 0);
}

TEST_F(PlannerSetup, StatisticsLabelsShowEachPlannersCategoriesForTheRace) {
  QStringList lines;
  for (int line = 0; line < 20; ++line) {
    QStringList fields;
    for (int code = 0; code < 17; ++code)
      for (int cat = 0; cat < 16; ++cat)
        fields << QString::number(line == 18 && code == 7 ? (cat == 0 ? 200 : cat * 10) : 0);
    lines << fields.join(',');
  }
  statisticsTable() = StatisticsTable::fromLines(lines);
  race.Starters = 18;
  race.PatternLabel = "出走パターン 18BC";
  const struct {
    const PlannerConfig* config;
    QString tl0, tl4;
  } cases[] = {{&WinPlannerConfig(), "5% ", "25% "},
               {&BracketPlannerConfig(), "30% ", "50% "},
               {&QuinellaPlannerConfig(), "55% ", "75% "}};
  for (const auto& c : cases) {
    PlannerModel model(*c.config, &race.Sources);
    model.Setup();
    EXPECT_EQ(model.Display.TL[0], c.tl0) << c.config->windowName.toStdString();
    EXPECT_EQ(model.Display.TL[4], c.tl4);
  }
  // Without a pattern label the quinella planner shows a zero percentage.
  race.PatternLabel.clear();
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  quinella.Setup();
  EXPECT_EQ(quinella.Display.TL[0], " 0%");
  // The shared statistics table is emptied so later tests do not read it.
  statisticsTable().clear();
}

TEST_F(PlannerSetup, CourseButtonsFollowAvailabilityExceptInTheWinPlanner) {
  // Availability is indexed course × 3 + planner, where planner 0 is win, 1 is bracket and 2 is
  // quinella.
  CourseAvailability()[1 * 3 + 2] = 0;  // quinella ベーシック chose nothing
  CourseAvailability()[7 * 3 + 1] = 0;  // bracket ジャックポット
  CourseAvailability()[0 * 3 + 0] = 0;  // win (ignored by its set-up)
  PlannerModel bracket(BracketPlannerConfig(), &race.Sources);
  PlannerModel quinella(QuinellaPlannerConfig(), &race.Sources);
  PlannerModel win(WinPlannerConfig(), &race.Sources);
  // Set before Setup to show that the win planner leaves its buttons as they were.
  win.Display.Option1.enabled[2] = false;
  for (PlannerModel* m : {&bracket, &quinella, &win}) m->Setup();
  EXPECT_EQ(quinella.Display.Option1.enabled,
            (std::array<bool, 8>{true, false, true, true, true, true, true, true}));
  EXPECT_EQ(bracket.Display.Option1.enabled,
            (std::array<bool, 8>{true, true, true, true, true, true, true, false}));
  EXPECT_EQ(win.Display.Option1.enabled,
            (std::array<bool, 8>{true, true, false, true, true, true, true, true}));
}
