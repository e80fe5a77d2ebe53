// RP1200 on a small analysis database: a click on a check mark marks the row's pair, a
// click on an order refills the panels, the set-up returns to P-DB and hides the window,
// the window grows with its font, and every text shows whole or, wider than the screen
// leaves its column, by "#" marks with the whole text in its tooltip.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QToolTip>

#include "analysis/judgement/check_memo.h"
#include "analysis/patterns/bracket_database.h"
#include "analysis/patterns/gui/bracket_database_window.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/odds_snapshots.h"
#include "analysis/snapshots/pattern_values.h"
#include "kit/gui/whole_text.h"
#include "patterns/database_rows.h"
#include "racedata/pair_indices.h"
#include "run/main_database.h"
#include "support/painted_texts.h"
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

// The panels filled at the bounds of their fields: odds of 30000.0 (the Thru's start value)
// against standard odds of 1.0 at an appearance of 0.1 % (band coefficient 0.5) in the P
// table, 10000000.0 at 100 % in the B table, index and payback of 1000000000.0, the widest
// orders, popularities and combinations; and divergences of 12060.7 and 1060.7. The window
// widens its columns as far as it fits the screen: every text shows whole and legible there,
// or, where the widest values want more room than the screen leaves, by "#" marks and whole
// in the tooltip over it.
TEST_F(DatabaseWindow, EveryTextShowsWholeOrByMarksWithItsTooltipAtTheWidest) {
  using test::Row;
  using test::Table;
  DatabaseFillInputs in;
  in.snapshot = 0;
  in.bandCoefficient = GetOddsBandCoefficient;
  for (int a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b) {
      const double index = in.rows.empty() ? 1000000000.0 : 987654321.0;
      const PatternTableFields pTable = Table(36, 36, 36, 0.1, 0.1, 1.0, index, index);
      const PatternTableFields bTable = Table(36, 36, QStringLiteral("88"), 100.0, 100.0, 10000000.0, index, index);
      in.rows.push_back(Row(QStringLiteral("%1%2").arg(a).arg(b), pTable, bTable, 30000.0f, 36, QStringLiteral("88")));
    }
  }
  BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  FillDatabaseRows(db, in);
  db.P.Kairi[2].Caption = QStringLiteral("12060.7");
  db.B.Kairi[3].Caption = QStringLiteral("1060.7");
  ASSERT_EQ(db.P.Kairi[0].Caption, "5999900.0");
  ASSERT_EQ(db.P.KOdds[0].Caption, "0.5");
  ASSERT_EQ(db.B.KOdds[0].Caption, "9499999.9");
  ASSERT_EQ(db.P.HSisu[0].Caption, "1000000000.0");
  ASSERT_EQ(db.B.WNKumi[0].Caption, "(8-8)");
  RP1200 window;
  window.show();
  EXPECT_LE(window.width(), kWidestWindowPixels);

  const QList<TextPlace> texts = window.paintedTexts();
  QStringList faults;
  for (const TextPlace& t : texts) {
    const ShownText shown = t.shown();
    EXPECT_GE(QFontInfo(shown.font).pixelSize(), kLegiblePixelSize) << t.text.toStdString();
    if (shown.whole) continue;
    if (shown.text != QString(shown.text.size(), QLatin1Char('#')))
      faults << QStringLiteral("\"%1\" shows \"%2\"").arg(t.text, shown.text);
    else if (test::TipAt(window, t.room.center()) != t.text)
      faults << QStringLiteral("\"%1\" is not in its tooltip").arg(t.text);
  }
  QToolTip::hideText();
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  // The divergences of the race that was cut, and the widest of the values that a race's
  // odds give, whole.
  const QString whole[] = {QStringLiteral("12060.7"), QStringLiteral("1060.7"), QStringLiteral("30000.0"),
                           QStringLiteral("9499999.9"), QStringLiteral("36番"), QStringLiteral("(8-8)"),
                           QStringLiteral("100%")};
  for (const QString& text : whole) {
    const TextPlace* place = test::PlaceOf(texts, text);
    ASSERT_NE(place, nullptr) << text.toStdString();
    EXPECT_TRUE(place->shown().whole) << text.toStdString();
  }
  if (qEnvironmentVariableIsSet("BV_SHOT_DIR"))
    window.grab().save(qEnvironmentVariable("BV_SHOT_DIR") + QStringLiteral("/RP1200_widest.png"));
}

// A column widened for its widest caption keeps its heading over its cells, the zone labels
// in the ZONE column and the check marks in the check column.
TEST_F(DatabaseWindow, WidenedColumnsKeepTheirHeadingsOverTheirCells) {
  BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  db.P.Kairi[0].Caption = QStringLiteral("5999900.0");
  db.B.HSisu[0].Caption = QStringLiteral("987654321.0");
  RP1200 window;
  window.show();
  const QList<TextPlace> texts = window.paintedTexts();
  auto columnOf = [&texts](const QString& text) {
    const TextPlace* t = test::PlaceOf(texts, text);
    return t ? std::make_pair(t->room.left(), t->room.width()) : std::make_pair(-1, -1);
  };
  // The first of each heading is the P panel's, the first caption row 0's.
  EXPECT_EQ(columnOf(QStringLiteral("ｶｲﾘ%")), columnOf(QStringLiteral("5999900.0")));
  const TextPlace* bHeading = nullptr;
  for (const TextPlace& t : texts)
    if (t.text == QStringLiteral("判定\n指数")) bHeading = &t;  // the last: the B panel's
  ASSERT_NE(bHeading, nullptr);
  EXPECT_EQ(std::make_pair(bHeading->room.left(), bHeading->room.width()), columnOf(QStringLiteral("987654321.0")));
  const TextPlace* memo = test::PlaceOf(texts, db.L_Memo[0].Caption);
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(window.memoCell(0).contains(memo->room));
  EXPECT_EQ(columnOf(QStringLiteral("チ")).first, memo->room.left());
  ASSERT_TRUE(db.P.Zone[3].Visible);
  const TextPlace* zone = test::PlaceOf(texts, db.P.Zone[3].Caption);
  ASSERT_NE(zone, nullptr);
  EXPECT_LE(columnOf(QStringLiteral("ZONE")).first - 1, zone->room.left());
  EXPECT_LT(zone->room.right(), columnOf(QStringLiteral("MO")).first);
}

TEST_F(DatabaseWindow, GrowsWithItsFont) {
  RP1200 window;
  test::ExpectGrowsWithItsFont(window);
}

}  // namespace
}  // namespace bv
