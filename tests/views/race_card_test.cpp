// The race card: its rows from the entry lines, the grid with popularity and odds from the
// odds display tables, the weather line, and the payout panel.
#include <gtest/gtest.h>

#include <random>

#include "support/uneven_widths.h"
#include "view_lines.h"
#include "views/payout_panel.h"
#include "racedata/code_tables.h"
#include "views/race_card.h"
#include "views/view_colours.h"

using namespace bv;
using bv::test::O1Entry;
using bv::test::seLine;

namespace {

// The date handed to LoadOddsDisplayTables with every set of odds lines that oddsOf builds.
const QString kDate = QStringLiteral("20240526");
// The race key under which oddsOf loads its tables; BuildRaceCardGrid shows their odds only when
// given this same key, as OddsOfAnotherRaceAreNotShown checks with a different one.
const QString kRace = QStringLiteral("202405260511");

// Horse h gets bracket (h + 1) / 2, so horses 1 and 2 share bracket 1 and horse 14 falls in
// bracket 7; the entry line gives popularity h and odds field "50", which the grid shows as "5".
RaceCardTable cardOf(int runners) {
  RaceCardTable t;
  for (int h = 1; h <= runners; ++h)
    ParseRaceCardEntry(t, seLine(QString::number((h + 1) / 2), QString::number(h),
                                 QStringLiteral("馬%1").arg(h), QStringLiteral("1"), QString(),
                                 QString::number(h), QStringLiteral("50")));
  return t;
}

// Odds tables of the race with `times` announcement times; the win field of horse h at
// time i is given by the function.
template <class F>
OddsDisplayTables oddsOf(int times, F winField) {
  QStringList lines;
  // Each announcement time i becomes one O1 entry with its own time and a win field for all 18
  // horses, including those beyond the card's runners.
  for (int i = 0; i < times; ++i) {
    O1Entry e;
    e.time = bv::test::minuteTime(i);
    for (int h = 1; h <= 18; ++h) e.win[h] = winField(i, h);
    lines << e.text();
  }
  OddsDisplayTables t;
  // Only O1 lines are given; the second list stays empty.
  LoadOddsDisplayTables(t, lines, {}, kDate, kRace);
  return t;
}

}  // namespace

TEST(RaceCardEntry, FieldsOfTheEntryLine) {
  RaceCardTable t;
  const struct {
    const char* sex;
    const char* change;
    const char* odds;
    const char* sexText;
    const char* changeText;
    const char* oddsText;
  } cases[] = {{"1", "+004", "153", "牡", "4kg", "15.3"},  {"2", "-012", "20", "牝", "-12kg", "2"},
               {"3", "000", "0", "牡・ｾﾝ", "0kg", "0"},   {"04", "", "35", "牡・牝", "", "3.5"},
               {"0", "", "", "", "", ""}};
  // Each case goes to its own horse number, so no case's row overwrites another's, and t.rows is
  // indexed by that number.
  int h = 0;
  for (const auto& c : cases) {
    ++h;
    ParseRaceCardEntry(t, seLine(QStringLiteral("3"), QString::number(h), QStringLiteral("ホース"),
                                 QString::fromLatin1(c.sex), QString::fromLatin1(c.change),
                                 QStringLiteral("2"), QString::fromLatin1(c.odds)));
    // The odds field is in tenths with a trailing zero dropped ("153" gives "15.3", "20" gives
    // "2"), and a weight change loses its sign's plus and leading zeros ("+004" gives "4kg",
    // "-012" gives "-12kg"); an empty field stays empty.
    const RaceCardRow& r = t.rows[h];
    EXPECT_EQ(r.Bracket, QStringLiteral("3"));
    EXPECT_EQ(r.HorseNumber, QString::number(h));
    EXPECT_EQ(r.Sex, QString::fromUtf8(c.sexText)) << h;
    EXPECT_EQ(r.Age, QStringLiteral("4歳"));
    EXPECT_EQ(r.BodyWeight, QStringLiteral("480Kg"));
    EXPECT_EQ(r.WeightChange, QString::fromUtf8(c.changeText)) << h;
    EXPECT_EQ(r.Jockey, QStringLiteral("騎手"));
    EXPECT_EQ(r.WinOdds, QString::fromLatin1(c.oddsText)) << h;
  }
}

TEST(RaceCardEntry, HorseNumbersOutsideOneToEighteenAreSkipped) {
  RaceCardTable t;
  // Zero, 19, letters and an empty number each fail the 1 to 18 check, so no row gets a name.
  for (const char* n : {"0", "19", "ab", ""})
    ParseRaceCardEntry(t, seLine(QStringLiteral("1"), QString::fromLatin1(n), QStringLiteral("X")));
  for (const RaceCardRow& r : t.rows) EXPECT_TRUE(r.HorseName.isEmpty());
}

TEST(RaceCardGrid, FourteenRunnersLeaveTheLastRowsEmptyInRowColours) {
  // Heading texts sit on grid row 2, and horse h on row h + 2, so horse 14 is on row 16 and
  // columns 2 to 11 hold the fields.
  const RaceCardGrid g = BuildRaceCardGrid(cardOf(14), OddsDisplayTables{}, kRace, 0);
  EXPECT_EQ(g.text[2][2], QStringLiteral("枠番"));
  EXPECT_EQ(g.text[2][11], QStringLiteral("単勝オッズ"));
  EXPECT_EQ(g.background[2][5], kHeadingBrown);
  EXPECT_EQ(g.text[16][4], QStringLiteral("馬14"));
  EXPECT_EQ(g.background[3][2], colourValue(255, 255, 255));   // bracket 1
  EXPECT_EQ(g.background[16][2], colourValue(255, 195, 132));  // horse 14, bracket 7
  // Rows 17 to 20 stand for horses 15 to 18: they hold no text but keep the striping by row
  // parity, and hasBracket, indexed by horse number minus one, is false for them.
  for (int r = 17; r <= 20; ++r) {
    for (int c = 2; c <= 11; ++c) EXPECT_TRUE(g.text[r][c].isEmpty());
    EXPECT_EQ(g.background[r][2], r % 2 ? kOddRow : kEvenRow);
    EXPECT_FALSE(g.hasBracket[r - 3]);
  }
  EXPECT_TRUE(g.hasBracket[13]);
  // No odds times: the entry lines' values.
  EXPECT_EQ(g.text[5][10], QStringLiteral("3"));
  EXPECT_EQ(g.text[5][11], QStringLiteral("5"));
}

TEST(RaceCardGrid, PopularityFromTheOddsWithTiesScratchedAndBlank) {
  // Horses 1 and 2 tie at 3.5 and both rank 1, so horse 3 at 12.0 ranks 3; a "----" field marks
  // the horse as scratched, and a blank field leaves that horse out of the ranking.
  const OddsDisplayTables odds = oddsOf(1, [](int, int h) {
    switch (h) {
      case 1: return QStringLiteral("0035");
      case 2: return QStringLiteral("0035");
      case 3: return QStringLiteral("0120");
      case 4: return QStringLiteral("----");
      case 5: return QStringLiteral("    ");
      default: return QStringLiteral("0500");
    }
  });
  const RaceCardGrid g = BuildRaceCardGrid(cardOf(18), odds, kRace, 0);
  EXPECT_EQ(g.text[3][10], QStringLiteral("1"));
  EXPECT_EQ(g.text[4][10], QStringLiteral("1"));
  EXPECT_EQ(g.text[5][10], QStringLiteral("3"));
  EXPECT_EQ(g.text[3][11], QStringLiteral("3.5"));
  EXPECT_EQ(g.text[6][10], QStringLiteral("取消"));
  EXPECT_EQ(g.text[6][11], QStringLiteral("取消"));
  // Horse 5's blank odds keep the entry line's popularity of 5 and show the blank field as it
  // came.
  EXPECT_EQ(g.text[7][10], QStringLiteral("5"));  // the entry line's popularity stays
  EXPECT_EQ(g.text[7][11], QStringLiteral("   "));
  // Horses 6 to 18 all stand at 50.0; with horse 4 scratched and horse 5 left out, they rank 4
  // after the three horses before them.
  EXPECT_EQ(g.text[8][10], QStringLiteral("4"));
}

TEST(RaceCardGrid, TheTimeShownFollowsThePlannersIndex) {
  // The win field at time i holds 100 + i tenths, so the odds shown name the time used: index 12
  // of 40 times gives 11.2, while the latest of 40 times gives 13.9.
  const auto field = [](int i, int) { return bv::test::tenths(100 + i, 4); };
  const struct {
    int times;
    int index;
    const char* odds;
  } cases[] = {{40, 12, "11.2"},  // the planner's time, not the latest
               {40, 0, "13.9"},   // no planner's time: the latest
               {1, 0, "10"},      // a single time
               {5, 12, "10.4"}};  // the planner's index has no time: the latest
  // Every horse has the same odds, so horse 1 keeps popularity 1 whichever time is chosen.
  for (const auto& c : cases) {
    const RaceCardGrid g = BuildRaceCardGrid(cardOf(3), oddsOf(c.times, field), kRace, c.index);
    EXPECT_EQ(g.text[3][11], QString::fromLatin1(c.odds)) << c.times << " " << c.index;
    EXPECT_EQ(g.text[3][10], QStringLiteral("1"));
  }
}

TEST(RaceCardGrid, OddsOfAnotherRaceAreNotShown) {
  const OddsDisplayTables odds = oddsOf(3, [](int, int) { return QStringLiteral("0100"); });
  // With another race's key the grid keeps the entry line's odds "5" and popularity "1".
  const RaceCardGrid g = BuildRaceCardGrid(cardOf(3), odds, QStringLiteral("202405260512"), 0);
  EXPECT_EQ(g.text[3][11], QStringLiteral("5"));
  EXPECT_EQ(g.text[3][10], QStringLiteral("1"));
  // Tables loaded for a race without odds lines hold no time: the entry values stay.
  OddsDisplayTables empty;
  LoadOddsDisplayTables(empty, {}, {}, kDate, kRace);
  const RaceCardGrid h = BuildRaceCardGrid(cardOf(3), empty, kRace, 0);
  // Row 4 is horse 2, whose entry popularity is 2.
  EXPECT_EQ(h.text[4][10], QStringLiteral("2"));
  EXPECT_EQ(h.text[4][11], QStringLiteral("5"));
}

TEST(RaceCardWeather, LineFromTheWeatherTableAndTheCodeNames) {
  WeatherTable w;
  // Codes 1, 2 and 3 are named 晴, 稍重 and 重 and joined by full-width spaces; a weather code of "0",
  // or a race with no codes at all, gives an empty line.
  w.setCode(5, WeatherTable::Weather, QStringLiteral("1"));
  w.setCode(5, WeatherTable::TurfGoing, QStringLiteral("2"));
  w.setCode(5, WeatherTable::DirtGoing, QStringLiteral("3"));
  EXPECT_EQ(WeatherLine(w, 5), QStringLiteral("天気：晴　芝：稍重　ダート：重"));
  w.setCode(6, WeatherTable::Weather, QStringLiteral("0"));
  EXPECT_TRUE(WeatherLine(w, 6).isEmpty());
  EXPECT_TRUE(WeatherLine(w, 7).isEmpty());
  EXPECT_EQ(GetWeatherName(QStringLiteral("6")), QStringLiteral("小雪"));
  // A code outside the name tables gives an empty name, while going code "0" has a name of its
  // own.
  EXPECT_EQ(GetWeatherName(QStringLiteral("7")), QString());
  EXPECT_EQ(GetGoingName(QStringLiteral("4")), QStringLiteral("不良"));
  EXPECT_EQ(GetGoingName(QStringLiteral("0")), QStringLiteral("未設定"));
  EXPECT_EQ(GetGoingName(QStringLiteral("5")), QString());
}

namespace {

// An "HR" line of race 11 at venue 05 with the given pairs (the others empty).
QString hrLine(const QStringList& winFields) {
  // The fields after the win pairs follow the order place, bracket quinella, quinella, wide, trio
  // and trifecta; the second pair of each kind is empty in its own way: blanks, "00-00", or a lone
  // "0".
  QString s = QStringLiteral("HR,2024052605031211,");
  const QString blank9(9, QLatin1Char(' '));
  s += winFields.join(QLatin1Char(',')) + QLatin1Char(',');
  for (int i = 0; i < 4; ++i) s += QStringLiteral("03,000000150,");
  s += QStringLiteral("2-5,000001230,") + QStringLiteral(" - ,") + blank9 + QLatin1Char(',');
  s += QStringLiteral("03-07,000004560,") + QStringLiteral("00-00,") + blank9 + QLatin1Char(',');
  for (int i = 0; i < 4; ++i) s += QStringLiteral("  -  ,") + blank9 + QLatin1Char(',');
  s += QStringLiteral("03-07-12,000123450,") + QStringLiteral("  -  -  ,") + blank9 + QLatin1Char(',');
  s += QStringLiteral("07-03-12,001234560,") + QStringLiteral("0,") + blank9 + QLatin1Char(',');
  return s;
}

}  // namespace

TEST(PayoutPanel, DeadHeatAndEmptyPairs) {
  ResultPanel p;
  // Two win pairs make a dead heat, and each horse number becomes "3番" or "7番".
  ShowPayouts(p, hrLine({QStringLiteral("03"), QStringLiteral("000000250"), QStringLiteral("07"),
                         QStringLiteral("000000310")}));
  EXPECT_EQ(p.L_Tan[0], QStringLiteral("3番"));
  EXPECT_EQ(p.L_TanH[0], QStringLiteral("250"));
  EXPECT_EQ(p.L_Tan[1], QStringLiteral("7番"));
  EXPECT_EQ(p.L_TanH[1], QStringLiteral("310"));
  // Payouts lose their leading zeros and take thousands separators: "000001230" becomes "1,230".
  EXPECT_EQ(p.L_Waku[0], QStringLiteral("2-5"));
  EXPECT_EQ(p.L_WakuH[0], QStringLiteral("1,230"));
  EXPECT_TRUE(p.L_Waku[1].isEmpty());
  EXPECT_EQ(p.L_Uma[0], QStringLiteral("03-07"));
  EXPECT_TRUE(p.L_Uma[1].isEmpty());
  EXPECT_TRUE(p.L_Wide[0].isEmpty());
  EXPECT_EQ(p.L_3RenH[0], QStringLiteral("03-07-12"));
  EXPECT_EQ(p.L_3RenHH[0], QStringLiteral("123,450"));
  EXPECT_EQ(p.L_3RenT[0], QStringLiteral("07-03-12"));
  EXPECT_EQ(p.L_3RenTH[0], QStringLiteral("1,234,560"));
  EXPECT_TRUE(p.L_3RenT[1].isEmpty());
  EXPECT_TRUE(p.shown);

  ResultPanel q;
  ShowPayouts(q, hrLine({QStringLiteral("03"), QStringLiteral("000000250"), QStringLiteral("  "),
                         QStringLiteral("         ")}));
  EXPECT_TRUE(q.L_Tan[1].isEmpty());
  EXPECT_TRUE(q.L_TanH[1].isEmpty());
}

// No payout line gives the panel a text wider than the widest payouts, measured in a font
// whose digits differ in width ("0" the widest, "7" the widest a number begins with): lines
// drawn over every field's places (two-digit horse numbers and one-digit brackets of digits
// or blanks, payouts of nine digits with their leading zeros), and a payout of the widest
// digits reaches the widest payout.
TEST(PayoutPanel, NoPayoutLineIsWiderThanTheWidestPayouts) {
  const WidestPayoutTexts widest = WidestPayouts(test::UnevenWidth);
  // A fixed seed makes every run draw the same 5000 lines.
  std::mt19937 draw(20261214);
  const auto pick = [&draw](int from, int to) { return std::uniform_int_distribution<int>(from, to)(draw); };
  const auto place = [&pick](int places) {
    QString out;
    // A place is a blank with chance 1 in 11, otherwise a digit from 0 to 9.
    for (int i = 0; i < places; ++i) out += pick(0, 10) == 10 ? QLatin1Char(' ') : QChar(u'0' + pick(0, 9));
    return out;
  };
  const auto combination = [&place](int parts, int places) {
    QStringList out;
    for (int i = 0; i < parts; ++i) out << place(places);
    return out.join(QLatin1Char('-'));
  };
  // For the seven kinds in the line's order, pairs[k] gives the pairs per kind and parts[k] the
  // horse numbers in each combination; kind 2, the bracket quinella, has one-digit places.
  const int pairs[] = {2, 4, 2, 2, 4, 2, 2};
  const int parts[] = {1, 1, 2, 2, 2, 3, 3};
  for (int n = 0; n < 5000; ++n) {
    QStringList f{QStringLiteral("HR"), QStringLiteral("2024052605031211")};
    for (int k = 0; k < 7; ++k)
      for (int i = 0; i < pairs[k]; ++i)
        f << combination(parts[k], k == 2 ? 1 : 2) << QStringLiteral("%1").arg(pick(0, 999999999), 9, 10, QLatin1Char('0'));
    ResultPanel p;
    ShowPayouts(p, f.join(QLatin1Char(',')) + QLatin1Char(','));
    SCOPED_TRACE(f.join(QLatin1Char(',')).toStdString());
    // The fold expression applies check to each label array in turn, comparing every text's width
    // with the width of its bound.
    const auto within = [](const QString& bound, const auto&... labels) {
      const auto check = [&bound](const auto& texts) {
        for (const QString& t : texts) EXPECT_LE(test::UnevenWidth(t), test::UnevenWidth(bound)) << t.toStdString();
      };
      (check(labels), ...);
    };
    within(widest.winning, p.L_Tan, p.L_Fuku, p.L_Waku, p.L_Uma, p.L_Wide, p.L_3RenH, p.L_3RenT);
    within(widest.payout, p.L_TanH, p.L_FukuH, p.L_WakuH, p.L_UmaH, p.L_WideH, p.L_3RenHH, p.L_3RenTH);
  }
  ResultPanel reached;
  // A payout of 700000000 starts with the widest leading digit followed by the widest digits, so
  // its shown text must reach the widest payout's width exactly.
  ShowPayouts(reached, hrLine({QStringLiteral("18"), QStringLiteral("700000000")}));
  EXPECT_EQ(reached.L_TanH[0], QStringLiteral("700,000,000"));
  EXPECT_EQ(test::UnevenWidth(reached.L_TanH[0]), test::UnevenWidth(widest.payout));
}
