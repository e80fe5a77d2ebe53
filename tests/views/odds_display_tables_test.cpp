// The odds display tables: which entries are kept, the odds texts, the time lists and the
// text colours of the odds.
#include <gtest/gtest.h>

#include <vector>

#include "view_lines.h"
#include "views/odds_display_tables.h"
#include "views/odds_texts.h"
#include "views/view_colours.h"

using namespace bv;
using bv::test::O1Entry;
using bv::test::O2Entry;

namespace {

// Entries dated otherwise are dropped, as the previous-day entries in these tests show.
const QString kDate = QStringLiteral("20240526");
const QString kRace = QStringLiteral("202405260511");

// Loads into fresh tables. o1 lines feed the win, place and bracket odds, and o2 lines feed the
// quinella odds.
OddsDisplayTables load(const QStringList& o1, const QStringList& o2 = {}) {
  OddsDisplayTables t;
  LoadOddsDisplayTables(t, o1, o2, kDate, kRace);
  return t;
}

}  // namespace

// Only times strictly after 090000 are kept: 085900 and 090000 go, 090100 takes time slot 0.
TEST(OddsDisplayTables, KeepsOnlyTheDaysEntriesAfterNine) {
  O1Entry previous, early, nine, own;
  previous.date = QStringLiteral("20240525");
  previous.time = QStringLiteral("150000");
  early.time = QStringLiteral("085900");
  nine.time = QStringLiteral("090000");
  own.time = QStringLiteral("090100");
  // Four-digit fields are tenths: "0023" is 23 tenths, which reads as 2.3.
  own.win[1] = QStringLiteral("0023");
  const OddsDisplayTables t = load({previous.text(), early.text(), nine.text(), own.text()});
  EXPECT_EQ(t.OddsTimes[0], QStringLiteral("090100"));
  EXPECT_EQ(t.win(0, 1), QStringLiteral("2.3"));
  EXPECT_TRUE(t.OddsTimes[1].isEmpty());
  // One item per filled time, with HHMMSS shown as HH:MM.
  EXPECT_EQ(OddsDisplayTables::timeItems(t.OddsTimes), QStringList{QStringLiteral("09:01")});
  EXPECT_EQ(t.raceKey, kRace);
}

TEST(OddsDisplayTables, QuinellaTimesShowTheirOwnEntriesAfterPreviousDayEntries) {
  O2Entry previous, first, second;
  previous.date = QStringLiteral("20240525");
  previous.quinella[1] = QStringLiteral("00999");
  first.time = QStringLiteral("101000");
  first.quinella[1] = QStringLiteral("00123");
  second.time = QStringLiteral("102000");
  second.quinella[1] = QStringLiteral("00456");
  // A negative field reads as 取消.
  second.quinella[153] = QStringLiteral("   -3");
  const OddsDisplayTables t = load({}, {previous.text(), first.text(), second.text()});
  EXPECT_EQ(t.quinella(OddsDisplayTables::findTime(t.QuinellaOddsTimes, QStringLiteral("101000")), 1),
            QStringLiteral("12.3"));
  EXPECT_EQ(t.quinella(OddsDisplayTables::findTime(t.QuinellaOddsTimes, QStringLiteral("102000")), 1),
            QStringLiteral("45.6"));
  // Slot 1 holds 102000, because the previous-day entry takes no slot.
  EXPECT_EQ(t.quinella(1, 153), QStringLiteral("取消"));
  // Quinella entries fill only QuinellaOddsTimes, and OddsTimes stays empty with o1 empty.
  EXPECT_TRUE(t.OddsTimes[0].isEmpty());
}

TEST(OddsDisplayTables, OddsTextsOfEveryFieldKind) {
  O1Entry e;
  e.win = {{1, QStringLiteral("0023")}, {2, QStringLiteral("0150")}, {3, QStringLiteral("9999")},
           {4, QStringLiteral("----")}, {5, QStringLiteral("****")}, {6, QStringLiteral("  -3")},
           {7, QStringLiteral("0000")}};
  e.placeLow[1] = QStringLiteral("012");
  e.placeHigh[1] = QStringLiteral(" -3");
  e.placeLow[2] = QStringLiteral("***");
  e.placeHigh[2] = QStringLiteral("---");
  e.bracket[36] = QStringLiteral("0456");
  e.bracket[1] = QStringLiteral("----");
  const OddsDisplayTables t = load({e.text()});
  // "0150" is 150 tenths, written as 15. "----", "****" and "  -3" all read 取消. "0000" is 0. Horse
  // 8 has no field, so it reads as three spaces.
  const QStringList wins = {QStringLiteral("2.3"), QStringLiteral("15"), QStringLiteral("999.9"),
                            QStringLiteral("取消"), QStringLiteral("取消"), QStringLiteral("取消"),
                            QStringLiteral("0"), QStringLiteral("   ")};
  for (int h = 1; h <= 8; ++h) EXPECT_EQ(t.win(0, h), wins[h - 1]) << h;
  // Place fields are three digits of tenths, with index 0 the low bound and 1 the high: "012"
  // reads as 1.2.
  EXPECT_EQ(t.place(0, 1, 0), QStringLiteral("1.2"));
  EXPECT_EQ(t.place(0, 1, 1), QStringLiteral("取消"));
  EXPECT_EQ(t.place(0, 2, 0), QStringLiteral("取消"));
  EXPECT_EQ(t.place(0, 2, 1), QStringLiteral("取消"));
  EXPECT_EQ(t.place(0, 3, 0), QStringLiteral("   "));
  EXPECT_EQ(t.bracket(0, 36), QStringLiteral("45.6"));
  EXPECT_EQ(t.bracket(0, 1), QStringLiteral("取消"));
}

// TenthsText must match the shortest text of the value divided by ten, checked for every tenth
// from -200.0 to 200.0 and for large magnitudes with their negatives.
TEST(OddsDisplayTables, TenthsAreWrittenInTheShortestFormOfTheirValue) {
  std::vector<long long> tenths;
  for (long long t = -2000; t <= 2000; ++t) tenths.push_back(t);
  for (long long t : {99999LL, 100001LL, 123456789012345LL, 999999999999999LL,
                      1000000000000000LL, 1234567890123456LL, 922337203685477580LL})
    tenths.insert(tenths.end(), {t, -t});
  for (const long long t : tenths)
    EXPECT_EQ(TenthsText(t), ShortestNumberText(static_cast<double>(t) / 10.0)) << t;
}

TEST(OddsDisplayTables, AFieldCutShortByTheLineEndIsReadAsFarAsItGoes) {
  O1Entry e;
  e.win[1] = QStringLiteral("0023");
  const QString line = e.text();
  const OddsDisplayTables whole = load({line});
  EXPECT_EQ(whole.win(0, 1), QStringLiteral("2.3"));
  // 68 characters precede the first win field, so the cut keeps "002", which reads as 0.2. Fields
  // lying wholly past the line's end read as three spaces.
  const OddsDisplayTables cut = load({line.left(68 + 3)});  // the first win field's "002"
  EXPECT_EQ(cut.win(0, 1), QStringLiteral("0.2"));
  EXPECT_EQ(cut.win(0, 2), QStringLiteral("   "));
  EXPECT_EQ(cut.bracket(0, 1), QStringLiteral("   "));
}

// 300 entries one minute apart, with horse 1's win odds at i + 10 tenths. Item 249 therefore maps
// back to slot 249 and 259 tenths, which reads as 25.9.
TEST(OddsDisplayTables, ThreeHundredTimesTheTwoHundredFiftiethChosen) {
  QStringList o1;
  for (int i = 0; i < 300; ++i) {
    O1Entry e;
    e.time = bv::test::minuteTime(i);
    e.win[1] = bv::test::tenths(i + 10, 4);
    o1 << e.text();
  }
  const OddsDisplayTables t = load(o1);
  const QStringList items = OddsDisplayTables::timeItems(t.OddsTimes);
  ASSERT_EQ(items.size(), 300);
  const int found = OddsDisplayTables::findTime(t.OddsTimes, TimeKeyOfItem(items[249]));
  EXPECT_EQ(found, 249);
  EXPECT_EQ(t.win(found, 1), QStringLiteral("25.9"));
  // A time with no entry gives -1.
  EXPECT_EQ(OddsDisplayTables::findTime(t.OddsTimes, TimeKeyOfItem(QStringLiteral("23:59"))), -1);
}

// Three loaded times with every kind of field, then a reload for another race with no entries.
TEST(OddsDisplayTables, ReloadForgetsThePreviousRace) {
  QStringList o1, o2;
  for (int i = 0; i < 3; ++i) {
    O1Entry e;
    e.time = bv::test::minuteTime(i);
    e.win[1] = QStringLiteral("0023");
    e.bracket[36] = QStringLiteral("0456");
    o1 << e.text();
    O2Entry q;
    q.time = e.time;
    q.quinella[153] = QStringLiteral("00123");
    o2 << q.text();
  }
  OddsDisplayTables t = load(o1, o2);
  // Reloading with empty lists sets the new race key and empties every slot the old race filled.
  LoadOddsDisplayTables(t, {}, {}, kDate, QStringLiteral("202405260512"));
  EXPECT_EQ(t.raceKey, QStringLiteral("202405260512"));
  for (int n = 0; n < 3; ++n) {
    EXPECT_TRUE(t.OddsTimes[n].isEmpty()) << n;
    EXPECT_TRUE(t.QuinellaOddsTimes[n].isEmpty()) << n;
    EXPECT_TRUE(t.win(n, 1).isEmpty()) << n;
    EXPECT_TRUE(t.place(n, 1, 0).isEmpty()) << n;
    EXPECT_TRUE(t.bracket(n, 36).isEmpty()) << n;
    EXPECT_TRUE(t.quinella(n, 153).isEmpty()) << n;
  }
  // A load of only the first entry, kept to compare with a reload over three times.
  const OddsDisplayTables again = load({o1.first()});  // fewer times than before
  t = load(o1, o2);
  // A reload with fewer times must leave the old later slots empty and drop the quinella slots,
  // since o2 is empty here.
  LoadOddsDisplayTables(t, {o1.first()}, {}, kDate, kRace);
  EXPECT_EQ(t.win(0, 1), again.win(0, 1));
  EXPECT_TRUE(t.win(1, 1).isEmpty());
  EXPECT_TRUE(t.quinella(2, 153).isEmpty());
}

// The tables hold the rows a race fills: every other row, up to the last time, reads empty.
TEST(OddsDisplayTables, HoldOnlyTheRowsTheRaceFills) {
  // Default tables read empty at any time slot, even the last, before their per-time storage
  // exists.
  const OddsDisplayTables empty;
  EXPECT_TRUE(empty.win(OddsDisplayTables::kTimes - 1, 18).isEmpty());
  EXPECT_TRUE(empty.quinella(OddsDisplayTables::kTimes - 1, 153).isEmpty());
  EXPECT_TRUE(empty.WinOddsByTime.empty() && empty.QuinellaOddsByTime.empty());
  O1Entry e;
  e.time = QStringLiteral("090100");
  e.win[18] = QStringLiteral("0023");
  const OddsDisplayTables t = load({e.text()});
  EXPECT_EQ(t.win(0, 18), QStringLiteral("2.3"));
  EXPECT_TRUE(t.win(1, 18).isEmpty());
  EXPECT_TRUE(t.bracket(OddsDisplayTables::kTimes - 1, 36).isEmpty());
  // After a load, WinOddsByTime holds kHorses entries, while reads past the filled times still
  // give empty text.
  EXPECT_EQ(t.WinOddsByTime.size(), size_t{OddsDisplayTables::kHorses});
}

// Each boundary is a pair of neighbouring tenths, and 4.9, 19.9 and 99.9 must fall on the upper
// side. Red applies below 4.9, blue up to 19.8, green up to 99.8, and black from 99.9.
TEST(OddsColours, ThresholdsInSinglePrecision) {
  const struct {
    const char* caption;
    unsigned colour;
  } cases[] = {{"4.8", colourValue(243, 0, 0)},   {"4.9", colourValue(29, 5, 214)}, {"19.8", colourValue(29, 5, 214)},
               {"19.9", colourValue(32, 125, 0)}, {"99.8", colourValue(32, 125, 0)}, {"99.9", colourValue(0, 0, 0)},
               {"0", colourValue(243, 0, 0)},     {"999.9", colourValue(0, 0, 0)}};
  for (const auto& c : cases) {
    const auto colour = OddsTextColour(QString::fromLatin1(c.caption));
    ASSERT_TRUE(colour.has_value()) << c.caption;
    EXPECT_EQ(*colour, c.colour) << c.caption;
  }
  // Empty text, blank fields and 取消 get no colour.
  for (const QString& keep : {QString(), QStringLiteral("   "), QStringLiteral("取消")})
    EXPECT_FALSE(OddsTextColour(keep).has_value());
}
