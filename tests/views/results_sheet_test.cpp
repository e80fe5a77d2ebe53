// The results sheet of a two-venue day: titles and post times from the race lines,
// results from the payout lines, pattern codes and course hits from the bet-list
// summaries, the colours, and the lines the sheet has no place for.
#include <gtest/gtest.h>

#include "results_sheet_day.h"
#include "views/results_sheet.h"

using namespace bv;
using bv::test::kVenues;
using bv::test::twoVenueDay;

TEST(ResultsSheet, HeaderAndOneBlockPerVenue) {
  const ResultsSheet sheet = BuildResultsSheet(QStringLiteral("2024年05月26日"), kVenues, twoVenueDay());
  ASSERT_TRUE(sheet.dateSelected);
  EXPECT_EQ(sheet.header[2], QStringLiteral("05月26日"));
  EXPECT_EQ(sheet.header[3], QStringLiteral("1R"));
  EXPECT_EQ(sheet.header[14], QStringLiteral("12R"));
  ASSERT_EQ(sheet.blocks.size(), 2);
  EXPECT_FALSE(BuildResultsSheet(QString(), kVenues, twoVenueDay()).dateSelected);
}

TEST(ResultsSheet, CellsOfTheRaces) {
  const ResultsSheetBlock b = BuildResultsSheetBlock(kVenues[0], twoVenueDay());
  const auto& c = b.cells;
  EXPECT_EQ(c[2][2], QStringLiteral("出走時間:ﾊﾟﾀｰﾝ"));
  EXPECT_EQ(c[20][2], QStringLiteral("馬連ｼﾞｬｯｸﾎﾟｯﾄ"));
  EXPECT_TRUE(c[21][2].isEmpty());
  // Post times and the first summary's pattern code only.
  EXPECT_EQ(c[2][3], QStringLiteral("09:50"));
  EXPECT_EQ(c[2][13], QStringLiteral("15:40/HiMeML"));
  EXPECT_EQ(c[2][14], QStringLiteral("16:25"));  // race 12 in column 14; empty code adds nothing
  EXPECT_EQ(c[2][5], QStringLiteral("/MeMeMe"));    // a summary without race line
  EXPECT_EQ(c[2][9], QStringLiteral("/HiHiHi"));
  // The dead heats, their second pair on a line of its own, and the other results.
  EXPECT_EQ(c[3][13], QStringLiteral("03:250 /\n05:310"));
  EXPECT_EQ(c[4][13], QStringLiteral("2-3:900"));
  EXPECT_EQ(c[5][13], QStringLiteral("03-05:1500"));
  EXPECT_EQ(c[3][14], QStringLiteral("07:480"));
  EXPECT_TRUE(c[4][14].isEmpty());  // "0-0"
  EXPECT_EQ(c[5][14], QStringLiteral("01-07:2210/\n07-09:3300"));
  // Hits: the winning combination (the first horse after a dead heat); two summaries add up.
  EXPECT_EQ(c[6][13], QStringLiteral("03"));
  EXPECT_EQ(c[7][13], QStringLiteral("03"));
  EXPECT_TRUE(c[8][13].isEmpty());
  EXPECT_EQ(c[13][13], QStringLiteral("2-3"));
  EXPECT_EQ(c[20][13], QStringLiteral("03-05"));
  // No bracket result: no bracket hit even with the flags set.
  for (int row = 11; row <= 15; ++row) EXPECT_TRUE(c[row][14].isEmpty()) << row;
  EXPECT_EQ(c[19][14], QStringLiteral("01-07"));
  // A race without payouts shows no hit.
  for (int row = 6; row <= 20; ++row) EXPECT_TRUE(c[row][5].isEmpty()) << row;
  // Lines of the other venue stay out of the block.
  EXPECT_TRUE(c[3][3].isEmpty());
  for (int row = 2; row < kSheetRows; ++row) {
    EXPECT_TRUE(c[row][0].isEmpty() && c[row][1].isEmpty()) << row;
  }
}

// A row holding a dead heat takes two lines; a column is laid out for its widest line, of the
// header and of every block.
TEST(ResultsSheet, RowsOfTwoLinesAndTheWidestLineOfAColumn) {
  const ResultsSheet sheet = BuildResultsSheet(QStringLiteral("2024年05月26日"), kVenues, test::deadHeatDay());
  ASSERT_EQ(sheet.blocks.size(), 2);
  const ResultsSheetBlock& tokyo = sheet.blocks[0];
  const ResultsSheetBlock& kyoto = sheet.blocks[1];
  EXPECT_EQ(tokyo.cells[4][7], QStringLiteral("1-3:350/\n1-8:830"));
  EXPECT_EQ(kyoto.cells[3][13], QStringLiteral("11:1234490 /\n14:4567810"));
  for (int row = 2; row <= 20; ++row) {
    EXPECT_EQ(SheetRowLines(tokyo, row), row >= 3 && row <= 5 ? 2 : 1) << row;
    EXPECT_EQ(SheetRowLines(kyoto, row), row >= 3 && row <= 5 ? 2 : 1) << row;
  }
  const ResultsSheetBlock plain = BuildResultsSheetBlock(kVenues[1], twoVenueDay());
  for (int row = 2; row <= 20; ++row) EXPECT_EQ(SheetRowLines(plain, row), 1) << row;
  // Measured by characters: the widest line of race 11's column is 京都's quinella's first
  // line, of race 5's 東京's quinella's first (the first of the widest); column 2 holds the
  // header's date and the row titles.
  const TextWidth characters = [](const QString& text) { return static_cast<int>(text.size()); };
  EXPECT_EQ(SheetWidestLine(sheet, 13, characters), QStringLiteral("03-17:8448470/"));
  EXPECT_EQ(SheetWidestLine(sheet, 7, characters), QStringLiteral("01-06:420/"));
  EXPECT_EQ(SheetWidestLine(sheet, 2, characters), QStringLiteral("単勝ｱﾄﾞﾍﾞﾝﾁｬｰ"));
  EXPECT_EQ(SheetWidestLine(sheet, 4, characters), QStringLiteral("2R"));  // race 2: its heading alone
}

TEST(ResultsSheet, LabelListsTitledRacesOrNone) {
  const ResultsSheetBlock tokyo = BuildResultsSheetBlock(kVenues[0], twoVenueDay());
  EXPECT_EQ(tokyo.label, QStringLiteral("東京(3回12日)　本日の重賞　： 11R G1第70回東京優駿　： 12R G2 目黒記念"));
  EXPECT_EQ(tokyo.titles[1], QStringLiteral(" "));  // an unnamed race: a lone space, not listed
  EXPECT_EQ(tokyo.titles[5], QStringLiteral("A"));
  const ResultsSheetBlock kyoto = BuildResultsSheetBlock(kVenues[1], twoVenueDay());
  EXPECT_EQ(kyoto.label, QStringLiteral("京都(2回8日)　本日の重賞なし"));
  EXPECT_EQ(kyoto.cells[2][13], QStringLiteral("15:35"));
  EXPECT_EQ(kyoto.cells[4][13], QStringLiteral("1-1:720"));
}

TEST(ResultsSheet, ColoursByBetKindAndHits) {
  const ResultsSheetBlock b = BuildResultsSheetBlock(kVenues[0], twoVenueDay());
  struct Case {
    int row, col;
    std::optional<SheetColour> colour;
  };
  const Case cases[] = {
      {2, 2, std::nullopt},        {2, 13, std::nullopt},          {3, 2, kSheetWinColour},
      {3, 4, kSheetWinColour},     {4, 14, kSheetBracketColour},   {5, 3, kSheetQuinellaColour},
      {6, 2, kSheetWinColour},     {13, 2, kSheetBracketColour},   {18, 2, kSheetQuinellaColour},
      {6, 13, kSheetHitColour},    {20, 13, kSheetHitColour},      {8, 13, std::nullopt},
      {21, 2, std::nullopt},       {22, 14, std::nullopt},         {23, 2, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(b.backs[c.row][c.col], c.colour) << c.row << "," << c.col;
}

TEST(ResultsSheet, HitMarkOnlyForOne) {
  EXPECT_EQ(GetHitMark(QStringLiteral("1")), QStringLiteral("的中"));
  for (const char* flag : {"", "0", "11", " 1", "true"})
    EXPECT_TRUE(GetHitMark(QString::fromLatin1(flag)).isEmpty()) << flag;
}

TEST(ResultsSheet, ShortAndDamagedLinesLeaveCellsEmpty) {
  const QStringList lines = {
      QStringLiteral("RA,05,"),                      // no race number
      QStringLiteral("RA,05,0,,,名,,,0,,"),           // race 0
      QStringLiteral("HR,2024052605031299,03,000000250,"),  // race 99
      QStringLiteral("HR,2024052605031204,"),        // no pairs at all
      QStringLiteral("DD,2024052605xx,HiHiHi,"),     // no race number
      QStringLiteral("SE,0511,1,1,RAIDER,1,4,480Kg,,騎手,1,35,"),  // another kind of line
  };
  const ResultsSheetBlock b = BuildResultsSheetBlock(kVenues[0], lines);
  for (int row = 2; row <= 20; ++row)
    for (int col = 3; col < kSheetColumns; ++col) EXPECT_TRUE(b.cells[row][col].isEmpty()) << row << "," << col;
  EXPECT_EQ(b.label, QStringLiteral("東京(3回12日)　本日の重賞なし"));
}
