// The bracket graph of RP1700 with a fixture of records and of the bracket planner's
// combination table: the three orders, designations by click into the planner's copies,
// and the drawn flag that keeps the copies until a reset.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "analysis/judgement/bracket_graph.h"
#include "analysis/judgement/gui/comprehensive_analysis_window.h"
#include "planners/planner_model.h"
#include "planners/planner_services.h"

namespace bv {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

class BracketGraphWindow : public ::testing::Test {
 protected:
  BracketGraphRecordArray& records = BracketGraphRecords();
  PlannerModel& planner = BracketPlanner();
  BracketGraphPanel& panel = bracketGraphPanel();

  void SetUp() override {
    records = {};
    panel = {};
    BracketGraphDrawn() = 0;
    planner.BlankTables();
    // Layer 1 rows 0-35 the bracket pairs 1-1 .. 8-8; layer 2 the horse pairs 1-2 ..
    // 17-18; layer 0 the horses 1-18; the candidate list a copy of layer 1.
    int k = 0;
    for (int a = 1; a <= 8; ++a)
      for (int b = a; b <= 8; ++b, ++k) {
        planner.Table[1][k].Number1 = static_cast<quint8>(a);
        planner.Table[1][k].Number2 = static_cast<quint8>(b);
      }
    k = 0;
    for (int a = 1; a <= 17; ++a)
      for (int b = a + 1; b <= 18; ++b, ++k) {
        planner.Table[2][k].Number1 = static_cast<quint8>(a);
        planner.Table[2][k].Number2 = static_cast<quint8>(b);
      }
    for (int h = 0; h < 18; ++h) planner.Table[0][h].Number1 = static_cast<quint8>(h + 1);
    for (int r = 0; r < 153; ++r) planner.Candidates.Entries[r] = planner.Table[1][r];
  }
  void TearDown() override {
    planner.BlankTables();
    records = {};
    panel = {};
    BracketGraphDrawn() = 0;
  }

  // A present bracket's record with its two order keys and one horse per slot given.
  void present(int bracket, const char* popularityKey, const char* indexKey,
               std::initializer_list<int> horses = {}) {
    BracketGraphRecord& r = records[bracket - 1];
    r.BracketNumber = static_cast<quint8>(bracket);
    r.PopularityOrderKey = s(popularityKey);
    r.IndexOrderKey = s(indexKey);
    r.MaxVoteShare = 10.0f + bracket;
    r.MinPopularity = static_cast<quint8>(bracket);
    r.GuideRank = 9;
    r.GraphTop = 3540;
    r.GraphHeight = 90 * bracket;
    int j = 0;
    for (int h : horses) {
      r.Horses[j] = {static_cast<quint8>(h), static_cast<quint8>(j + 1), 0, 2.5f * h, 0};
      ++j;
    }
    r.HorseCount = static_cast<quint8>(j);
  }

  QStringList columnBrackets() const {
    QStringList out;
    for (int i = 0; i < 8; ++i) out << panel.GL_Waku1[i].Caption;
    return out;
  }
  static void click(RP1700& w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
  }
  int columnOf(int bracket) const {
    for (int i = 0; i < 8; ++i)
      if (panel.GL_Sitei[i].Tag == s("1") && panel.GL_Waku1[i].Tag.toInt() == bracket - 1) return i;
    return -1;
  }
  // Designation1 / Designation2 of row r in the three views and the candidate entry.
  std::array<int, 4> firsts(int r) const {
    return {planner.Table[0][r].Designation1, planner.Table[1][r].Designation1,
            planner.Table[2][r].Designation1, planner.Candidates.Entries[r].Designation1};
  }
  std::array<int, 4> seconds(int r) const {
    return {planner.Table[0][r].Designation2, planner.Table[1][r].Designation2,
            planner.Table[2][r].Designation2, planner.Candidates.Entries[r].Designation2};
  }
};

TEST_F(BracketGraphWindow, ThreeOrdersBlankRecordsLast) {
  present(2, "3410000", "4993");
  present(4, "1150000", "4982");
  present(5, "2240000", "5001");
  present(7, "4320000", "4970");
  RP1700 w;
  DrawBracketGraph(0);
  const QString blank;
  EXPECT_EQ(columnBrackets(), (QStringList{s("４"), s("５"), s("２"), s("７"), blank, blank, blank, blank}));
  EXPECT_TRUE(w.Option1(0)->isChecked());
  w.Option1(1)->click();
  EXPECT_EQ(columnBrackets(), (QStringList{s("２"), s("４"), s("５"), s("７"), blank, blank, blank, blank}));
  EXPECT_EQ(panel.Option1, 1);
  w.Option1(2)->click();
  EXPECT_EQ(columnBrackets(), (QStringList{s("７"), s("４"), s("２"), s("５"), blank, blank, blank, blank}));
  // A blank column: empty, white, no bar, not designatable.
  EXPECT_EQ(panel.GL_Sitei[5].Tag, s("0"));
  EXPECT_EQ(panel.GL_Graph[5].Height, 0);
  EXPECT_EQ(panel.GL_Waku1Color[5].BackColor, colour::kWhite);
  EXPECT_EQ(panel.GL_TRitu[0].Caption, s("17.0"));
}

// Equal keys come out as the exchanges leave them: (2, 2, 1) gives the third, the second,
// the first record, where a stable order would keep the first before the second.
TEST_F(BracketGraphWindow, EqualKeysInTheExchangeOrder) {
  present(1, "25000", "x");
  present(2, "25000", "x");
  present(3, "15000", "x");
  DrawBracketGraph(0);
  EXPECT_EQ(columnBrackets().mid(0, 3), (QStringList{s("３"), s("２"), s("１")}));
}

TEST_F(BracketGraphWindow, BracketDesignationCyclesIntoThePlannerCopies) {
  for (int b = 1; b <= 8; ++b) present(b, QByteArray::number(b).constData(), "5000");
  RP1700 w;
  DrawBracketGraph(1);
  const int column = columnOf(3);
  ASSERT_EQ(column, 2);
  // Rows of the pairs 3-3 .. 3-8 (15 to 20) take Designation1, of 1-3, 2-3, 3-3 (2, 9, 15)
  // Designation2, in all three views and in the candidate entry.
  const QList<int> firstRows = {15, 16, 17, 18, 19, 20};
  const QList<int> secondRows = {2, 9, 15};
  const struct {
    const char* text;
    int d;
  } states[] = {{"●", 1}, {"○", 2}, {"", 0}};
  for (const auto& st : states) {
    click(w, w.siteiCell(column).center());
    EXPECT_EQ(panel.GL_Sitei[column].Caption, s(st.text));
    EXPECT_EQ(records[2].Designation, st.d);
    for (int r = 0; r < 153; ++r) {
      const int f = firstRows.contains(r) ? st.d : 0, sd = secondRows.contains(r) ? st.d : 0;
      EXPECT_EQ(firsts(r), (std::array<int, 4>{f, f, f, f})) << r;
      EXPECT_EQ(seconds(r), (std::array<int, 4>{sd, sd, sd, sd})) << r;
    }
  }
  // The planner's candidate list reads the records' designation.
  click(w, w.siteiCell(column).center());
  EXPECT_EQ(ReadBracketDesignation(plannerSources(), 3), 1);
  EXPECT_EQ(ReadBracketDesignation(plannerSources(), 9), 0);
}

TEST_F(BracketGraphWindow, BlankColumnIgnoresClicks) {
  present(1, "1", "1");
  RP1700 w;
  DrawBracketGraph(0);
  click(w, w.siteiCell(4).center());
  EXPECT_EQ(panel.GL_Sitei[4].Caption, QString());
  for (const BracketGraphRecord& r : records) EXPECT_EQ(r.Designation, 0);
  for (int r = 0; r < 153; ++r) EXPECT_EQ(planner.Table[1][r].Designation1, 0);
}

// A second drawing without a reset leaves the copies; an order button resets the flag,
// and its drawing clears the copies while the records keep their designations.
TEST_F(BracketGraphWindow, DrawnFlagKeepsTheCopiesUntilAReset) {
  present(3, "1", "1");
  present(6, "2", "2");
  RP1700 w;
  DrawBracketGraph(0);
  click(w, w.siteiCell(columnOf(3)).center());
  ASSERT_EQ(planner.Table[1][15].Designation1, 1);  // 3-3
  DrawBracketGraph(0);
  EXPECT_EQ(planner.Table[1][15].Designation1, 1);
  EXPECT_EQ(planner.Candidates.Entries[17].Designation1, 1);  // 3-5

  w.Option1(1)->click();
  EXPECT_EQ(planner.Table[1][15].Designation1, 0);
  EXPECT_EQ(planner.Table[2][2].Designation2, 0);
  EXPECT_EQ(planner.Candidates.Entries[17].Designation1, 0);
  EXPECT_EQ(records[2].Designation, 1);
  EXPECT_EQ(panel.GL_Sitei[columnOf(3)].Caption, s("●"));
  EXPECT_EQ(BracketGraphDrawn(), 1);
}

// Horse slots: the horse's text, odds and designation; a designation goes to the
// quinella view's pairs of the horse only; activation hides the designation labels.
TEST_F(BracketGraphWindow, HorseSlotsAndTheirDesignation) {
  present(2, "1", "1", {3, 4});
  RP1700 w;
  DrawBracketGraph(0);
  EXPECT_EQ(panel.GL_Uma[0].Caption, s(" 3番( 1P)"));
  EXPECT_EQ(panel.GL_Todds[1].Caption, s("10.0"));
  EXPECT_EQ(panel.GL_UmaSitei[2].Tag, s("0"));
  EXPECT_EQ(panel.GL_UmaColor[2].BackColor, colour::kWhite);
  click(w, w.umaSiteiCell(1).center());  // horse 4
  EXPECT_EQ(panel.GL_UmaSitei[1].Caption, s("●"));
  EXPECT_EQ(records[1].Horses[1].Designation, 1);
  // Pairs 1-4 (row 2), 4-5 (row 48): horse 4 first in 4-5, second in 1-4.
  EXPECT_EQ(planner.Table[2][2].Designation2, 1);
  EXPECT_EQ(planner.Table[2][48].Designation1, 1);
  EXPECT_EQ(planner.Table[1][2].Designation2, 0);
  EXPECT_EQ(planner.Candidates.Entries[2].Designation2, 0);
  click(w, w.umaSiteiCell(2).center());  // an empty slot
  EXPECT_EQ(panel.GL_UmaSitei[2].Caption, QString());

  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
  for (const ResultLabel& l : panel.GL_UmaSitei) EXPECT_FALSE(l.Visible);
  click(w, w.umaSiteiCell(1).center());  // hidden: no click reaches it
  EXPECT_EQ(records[1].Horses[1].Designation, 1);
}

}  // namespace
}  // namespace bv
