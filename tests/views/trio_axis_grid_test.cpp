// The axis grids: their layout, their contents for an axis horse and their colours.
#include <gtest/gtest.h>

#include "views/trio_axis_grid.h"

using namespace bv;

namespace {

// Twelve runners, horse h in bracket (h + 1) / 2; every trio and trifecta has odds made of
// its horses: trio a-b-c (sorted) a*100 + b*10 + c tenths, trifecta f*10000 + s*100 + t.
struct Race {
  RaceCardTable card;
  RaceCardGrid cardGrid;
  TrioOddsTables odds;
  Race() {
    for (int h = 1; h <= 12; ++h) {
      card.rows[h].Bracket = QString::number((h + 1) / 2);
      card.rows[h].HorseNumber = QString::number(h);
      card.rows[h].HorseName = QStringLiteral("馬%1").arg(h);
    }
    cardGrid = BuildRaceCardGrid(card, OddsDisplayTables{}, QString(), 0);
    for (int a = 1; a <= 12; ++a)
      for (int b = 1; b <= 12; ++b)
        for (int c = 1; c <= 12; ++c) {
          if (a == b || b == c || a == c) continue;
          std::array<int, 3> s{a, b, c};
          std::sort(s.begin(), s.end());
          odds.setCell(a, b, c, TrioOddsTables::TrioOdds, QString::number(s[0] * 100 + s[1] * 10 + s[2]));
          odds.setCell(a, b, c, TrioOddsTables::TrifectaOdds, QString::number(a * 10000 + b * 100 + c));
        }
  }
  AxisGrid grid(AxisKind kind, int axis) const {
    AxisGrid g;
    LayOutAxisGrid(g, 12);
    FillAxisGrid(g, kind, QStringLiteral("%1番 馬%1").arg(axis), odds, 12);
    return g;
  }
};

}  // namespace

TEST(AxisGrid, LayoutForTwelveHorses) {
  AxisGrid g;
  LayOutAxisGrid(g, 12);
  EXPECT_EQ(g.text[0][0], QStringLiteral("OK"));
  EXPECT_EQ(g.text[2][2], QStringLiteral("軸馬"));
  EXPECT_EQ(g.text[3][2], QStringLiteral("組合"));
  EXPECT_EQ(g.text[4][2], QStringLiteral("1番"));
  EXPECT_EQ(g.text[15][2], QStringLiteral("12番"));
  for (int r = 16; r <= 21; ++r) EXPECT_TRUE(g.text[r][2].isEmpty());
}

TEST(AxisGrid, TrioAndTrifectaOrientationForAxisFive) {
  const Race race;
  const AxisGrid trio = race.grid(AxisKind::Trio, 5);
  for (int c = 3; c <= 14; ++c) EXPECT_EQ(trio.text[2][c], QStringLiteral("5番"));
  EXPECT_TRUE(trio.text[2][15].isEmpty());
  EXPECT_EQ(trio.text[3][7], QStringLiteral("5番"));
  for (int k = 1; k <= 12; ++k) {
    EXPECT_TRUE(trio.text[8][k + 2].isEmpty());  // row horse 5
    EXPECT_TRUE(trio.text[k + 3][7].isEmpty());  // column horse 5
    EXPECT_TRUE(trio.text[k + 3][k + 2].isEmpty());
  }
  EXPECT_EQ(trio.text[6][6], QStringLiteral("345"));  // horses 3 and 4
  const AxisGrid trifecta = race.grid(AxisKind::Trifecta, 5);
  EXPECT_EQ(trifecta.text[4][5], QStringLiteral("50301"));  // row 1, column 3: 5-3-1
  EXPECT_EQ(trifecta.text[6][3], QStringLiteral("50103"));  // row 3, column 1: 5-1-3
  EXPECT_EQ(AxisCellCombination(trifecta, 4, 5), QStringLiteral("05-03-01"));
  // The prompt or an empty text changes nothing.
  AxisGrid same = trifecta;
  FillAxisGrid(same, AxisKind::Trifecta, kAxisPrompt, race.odds, 12);
  FillAxisGrid(same, AxisKind::Trifecta, QString(), race.odds, 12);
  EXPECT_EQ(same.text, trifecta.text);
}

TEST(AxisGrid, HorseCountAndItems) {
  const Race race;
  EXPECT_EQ(AxisHorseCount(true, 14, race.card), 14);
  EXPECT_EQ(AxisHorseCount(true, 20, race.card), 18);
  EXPECT_EQ(AxisHorseCount(false, 14, race.card), 12);
  const QStringList items = AxisHorseItems(race.card);
  ASSERT_EQ(items.size(), 12);
  EXPECT_EQ(items[0], QStringLiteral("1番 馬1"));
}

TEST(AxisGridColours, OddsColoursAndLabels) {
  const Race race;
  AxisGrid g = race.grid(AxisKind::Trio, 2);
  g.text[4][4] = QStringLiteral("8");      // row 1, column 2
  g.text[4][5] = QStringLiteral("99.4");   // row 1, column 3
  g.text[4][6] = QStringLiteral("99.5");
  g.text[4][7] = QStringLiteral("100");
  g.text[4][8] = QStringLiteral("123.4");
  AxisColourInputs in;
  in.raceCard = &race.cardGrid;
  const AxisGridColours col = ColourAxisGrid(g, AxisKind::Trio, in);
  EXPECT_EQ(*col.text[4][4], colourValue(255, 0, 0));
  EXPECT_EQ(*col.text[4][5], colourValue(255, 0, 0));
  EXPECT_EQ(*col.text[4][6], kViewBlack);
  EXPECT_EQ(*col.text[4][7], kViewBlack);
  EXPECT_EQ(*col.text[4][8], kViewBlack);
  EXPECT_EQ(*col.background[4][4], kViewWhite);
  EXPECT_EQ(*col.text[5][5], kViewBlack);  // row horse 2, the axis horse: empty
  EXPECT_EQ(*col.background[21][20], kViewWhite);
  // Labels: the horse's bracket colour; the axis labels all the axis horse's (bracket 1).
  EXPECT_EQ(*col.background[3][9], colourValue(127, 127, 255));  // horse 7, bracket 4
  EXPECT_EQ(*col.background[2][3], colourValue(255, 255, 255));
  EXPECT_FALSE(col.background[16][2].has_value());  // no horse 13 label
}

TEST(AxisGridColours, WinningPendingAndBoughtMarks) {
  const Race race;
  ResultPanel results;
  results.L_3RenH[0] = QStringLiteral("03-01-02");
  results.L_3RenT[0] = QStringLiteral("05-03-01");
  TrioPendingBets pending;
  pending.add({QStringLiteral("0"), QStringLiteral("05-03-01"), QStringLiteral("503.1"), QStringLiteral("100")});
  pending.add({QStringLiteral("1"), QStringLiteral("05-06-07"), QStringLiteral("567"), QStringLiteral("100")});
  TrioPurchaseList bought;
  bought.entries.append({QStringLiteral("1"), QStringLiteral("05-08-09"), QString(), QString(),
                         QStringLiteral("中山11R 0012")});
  AxisColourInputs in;
  in.raceCard = &race.cardGrid;
  in.results = &results;
  in.pending = &pending;
  in.bought = &bought;
  in.racePrefix = QStringLiteral("東京11");

  // Trio, axis 2: the winning 1-2-3 in both orientations.
  const AxisGridColours trio2 = ColourAxisGrid(race.grid(AxisKind::Trio, 2), AxisKind::Trio, in);
  EXPECT_EQ(*trio2.background[6][3], kWinningBack);  // row 3, column 1
  EXPECT_EQ(*trio2.background[4][5], kWinningBack);  // row 1, column 3
  // Trifecta, axis 5: 5-3-1 is row 1, column 3, pending over winning; not row 3, column 1.
  const AxisGridColours tri5 = ColourAxisGrid(race.grid(AxisKind::Trifecta, 5), AxisKind::Trifecta, in);
  EXPECT_EQ(*tri5.background[4][5], kPendingBack);
  EXPECT_EQ(*tri5.text[4][5], kViewWhite);
  EXPECT_EQ(*tri5.background[6][3], kViewWhite);
  // The pending trio bet never marks the trifecta grid: 5-6-7 at row 7, column 6.
  EXPECT_EQ(*tri5.background[10][8], kViewWhite);
  // Trio, axis 5: the pending trio 5-6-7, the bought 5-8-9 of 中山11 not in 東京11.
  const AxisGridColours trio5 = ColourAxisGrid(race.grid(AxisKind::Trio, 5), AxisKind::Trio, in);
  EXPECT_EQ(*trio5.background[10][8], kPendingBack);
  EXPECT_EQ(*trio5.background[12][10], kViewWhite);
  in.racePrefix = QStringLiteral("中山11");
  const AxisGridColours trio5b = ColourAxisGrid(race.grid(AxisKind::Trio, 5), AxisKind::Trio, in);
  EXPECT_EQ(*trio5b.background[12][10], kBoughtBack);
  EXPECT_EQ(*trio5b.background[11][11], kBoughtBack);  // 9 and 8 the other way round
  // Bought over pending: buy the pending trifecta in this race.
  bought.entries.append({QStringLiteral("0"), QStringLiteral("05-03-01"), QString(), QString(),
                         QStringLiteral("中山11R 0013")});
  const AxisGridColours tri5b = ColourAxisGrid(race.grid(AxisKind::Trifecta, 5), AxisKind::Trifecta, in);
  EXPECT_EQ(*tri5b.background[4][5], kBoughtBack);
  EXPECT_EQ(*tri5b.text[4][5], kViewBlack);
}

TEST(AxisGridColours, DeadHeatMarksBothWinningTrios) {
  const Race race;
  ResultPanel results;
  results.L_3RenH[0] = QStringLiteral("01-02-03");
  results.L_3RenH[1] = QStringLiteral("01-02-04");
  AxisColourInputs in;
  in.results = &results;
  const AxisGridColours c = ColourAxisGrid(race.grid(AxisKind::Trio, 1), AxisKind::Trio, in);
  EXPECT_EQ(*c.background[6][4], kWinningBack);  // row 3, column 2
  EXPECT_EQ(*c.background[7][4], kWinningBack);  // row 4, column 2
  EXPECT_EQ(*c.background[8][4], kViewWhite);
}

TEST(AxisGridColours, RacePrefix) {
  EXPECT_EQ(TrioRacePrefix(QStringLiteral("東京(2回3日)"), 1), QStringLiteral("東京01"));
  EXPECT_EQ(TrioRacePrefix(QStringLiteral("東京(2回3日)"), 11), QStringLiteral("東京11"));
}
