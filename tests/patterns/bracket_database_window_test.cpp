// RP1200 on a small analysis database: a click on a check mark marks the row's pair, a
// click on an order refills the panels, the set-up returns to P-DB and hides the window,
// and the window grows with its font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSqlQuery>

#include "analysis/judgement/check_memo.h"
#include "analysis/patterns/bracket_database.h"
#include "analysis/patterns/gui/bracket_database_window.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/odds_snapshots.h"
#include "patterns/database_rows.h"
#include "racedata/pair_indices.h"
#include "run/main_database.h"
#include "support/window_font.h"

namespace bv {
namespace {

class DatabaseWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCheckMemo();
    QSqlDatabase sql = test::OpenDatabaseFixture(QLatin1String(kMainDatabaseConnection));
    QSqlQuery q(sql);
    // p-dbase lists 1-2 before 3-4, b-dbase the other way round.
    ASSERT_TRUE(q.exec("INSERT INTO \"p-dbase\" VALUES ('08HiML', 1, 1, 1, 40.0, 40.0, 3.0, 120.0, 95.0),"
                       " ('08HiML', 2, 2, 2, 30.0, 70.0, 6.0, 80.0, 70.0)"));
    ASSERT_TRUE(q.exec("INSERT INTO \"b-dbase\" VALUES ('08HiML', 1, 2, '12', 40.0, 40.0, 3.0, 90.0, 95.0),"
                       " ('08HiML', 2, 1, '34', 30.0, 30.0, 6.0, 80.0, 70.0)"));
    saved = {OddsSnapshots()[0], BracketSnapshots()[0]};
    OddsSnapshot& odds = OddsSnapshots()[0];
    odds.BracketQuinellaOdds.fill(0);
    odds.BracketQuinellaOdds[GetBracketPairIndex("12") - 1] = 3.2f;
    odds.BracketQuinellaOdds[GetBracketPairIndex("34") - 1] = 6.5f;
    BracketSnapshot& b = BracketSnapshots()[0];
    b.RacePatternCode = QStringLiteral("08HiML");
    for (int i = 0; i < 8; ++i) b.Brackets[i].Popularity = static_cast<qint16>(i + 1);
    b.PairPopularityRanks[GetBracketPairIndex("12") - 1] = 1;
    b.PairPopularityRanks[GetBracketPairIndex("34") - 1] = 2;
    bracketQuinellaDatabase().Opt_Sort = 0;
    FillBracketQuinellaDatabase(false, 0);
  }
  void TearDown() override {
    OddsSnapshots()[0] = saved.first;
    BracketSnapshots()[0] = saved.second;
    CloseMainDatabase();
    ResetCheckMemo();
  }
  static void click(QWidget& w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
  }
  std::pair<OddsSnapshot, BracketSnapshot> saved;
};

TEST_F(DatabaseWindow, CheckMarkAndOrderClicks) {
  RP1200 window;
  window.show();
  BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  ASSERT_EQ(db.L_PWakuren[0].Caption, "1-2");
  ASSERT_EQ(db.L_PWakuren[1].Caption, "3-4");

  click(window, window.memoCell(1).center());
  EXPECT_TRUE(IsPairMarked(GetBracketPairIndex("34")));
  EXPECT_EQ(db.L_Memo[1].Caption, "■");
  click(window, window.memoCell(5).center());  // an empty row
  EXPECT_EQ(CheckMemo().count('1'), 1);

  window.Opt_Sort(2)->click();
  EXPECT_EQ(db.Opt_Sort, 2);
  EXPECT_EQ(db.L_PWakuren[0].Caption, "3-4");
  EXPECT_EQ(db.L_Memo[0].Caption, "■") << "the mark stays on its pair";
  EXPECT_EQ(db.L_Memo[1].Caption, "□");

  window.Opt_Sort(1)->click();
  EXPECT_EQ(db.L_PWakuren[0].Caption, "1-2");
  EXPECT_EQ(db.L_BWakuren[0].Caption, "3-4");

  SetupBracketQuinellaDatabaseWindow();
  EXPECT_EQ(db.Opt_Sort, 0);
  EXPECT_TRUE(window.Opt_Sort(0)->isChecked());
  EXPECT_EQ(db.L_PWakuren[0].Caption, "1-2") << "refilled in P-DB order";
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "枠連データベース");
  EXPECT_EQ(ReadBracketDatabaseRows(db)[0].PStar, "*");
  EXPECT_EQ(ReadBracketDatabaseRows(db)[1].Pair, "3-4");
}

TEST_F(DatabaseWindow, GrowsWithItsFont) {
  RP1200 window;
  test::ExpectGrowsWithItsFont(window);
}

}  // namespace
}  // namespace bv
