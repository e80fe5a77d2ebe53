#pragma once
// The day's results sheet RP4500: for the selected date a header row (the date and the
// race numbers 1R to 12R) and one block per venue of the date: a label naming the venue's
// titled races and a grid with one column per race holding the post time and the race
// pattern code, the win, bracket-quinella and quinella results with their payouts, and
// per betting course and bet kind the winning combination when that course's bet hit.
//
// Built from the lines held in DayLines in three passes over all of them: the race lines
// ("RA"), the payout lines ("HR") and the bet-list summaries ("DD"), so that a summary
// finds the post time and the results whatever the order of the lines. Nothing is written.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "run/widest_digits.h"
#include "views/view_colours.h"

namespace bv {

// The sheet's columns: 0 and 1 hidden (1 twip), 2 the row headers, 3 to 14 races 1 to 12.
inline constexpr int kSheetColumns = 15;
inline constexpr int kSheetHeaderColumnTwips = 1200;
inline constexpr int kSheetRaceColumnTwips = 1150;
// The rows of a venue grid: 0 and 1 hidden, 2 to 24 filled.
inline constexpr int kSheetRows = 25;
// Rows 2 to 22 are this many twips high; 23 and 24 keep the grid's default height.
inline constexpr int kSheetFormattedLastRow = 22;
inline constexpr int kSheetRowTwips = 180;
// At most three venues a date.
inline constexpr int kSheetBlocks = 3;

// The column of a race (1 to 12).
constexpr int SheetColumnOfRace(int race) { return race + 2; }

// Colours as 0xBBGGRR (views/view_colours.h).
using SheetColour = unsigned;
inline constexpr SheetColour kSheetWinColour = colourValue(255, 128, 255);
inline constexpr SheetColour kSheetBracketColour = colourValue(128, 128, 255);
inline constexpr SheetColour kSheetQuinellaColour = colourValue(255, 128, 0);
inline constexpr SheetColour kSheetHitColour = colourValue(128, 255, 128);

struct ResultsSheetBlock {
  // The block's label: the venue item, "　本日の重賞" and the titled races, or "なし".
  QString label;
  // Cell texts, [row][column], rows 0 to 24, columns 0 to 14; a dead heat's result on two
  // lines ("\n" between them).
  std::array<std::array<QString, kSheetColumns>, kSheetRows> cells{};
  // Back colours of rows 2 to 22 (nothing: the grid's default).
  std::array<std::array<std::optional<SheetColour>, kSheetColumns>, kSheetRows> backs{};
  // The race titles 1 to 12 (index 0 unused), as they feed the label.
  std::array<QString, 13> titles{};
};

struct ResultsSheet {
  // False when no date is selected: nothing is shown.
  bool dateSelected = false;
  // Row 2 of the header grid, columns 0 to 14: the date as "MM月DD日", then "1R" .. "12R".
  std::array<QString, kSheetColumns> header{};
  // One block per venue item, at most three.
  QList<ResultsSheetBlock> blocks;
};

// "的中" when the flag is exactly "1", else an empty text.
QString GetHitMark(const QString& flag);

// A race's title is its name (field 5 without the blanks that pad it) after the grade and
// the edition; an unnamed race's title is a lone space, and only titles longer than one
// character are listed.
//
// The sheet of a date: the selected item of the date list ("2008年11月29日"; empty when no
// date is selected), the venue items of the date ("東京(5回8日)", the first two characters
// the venue name) and the day's lines.
ResultsSheet BuildResultsSheet(const QString& dateItem, const QStringList& venueItems,
                               const QStringList& dayLines);

// One venue block of the sheet (the venue item's first two characters name the venue).
ResultsSheetBlock BuildResultsSheetBlock(const QString& venueItem, const QStringList& dayLines);

// A result holding a second pair (a dead heat) stands on two lines, the separator ending the
// first ("02:250 /" over "12:200", "1-3:350/" over "1-8:830"): a race's column keeps its
// width for it. The lines a row of a block takes: those of its cell of the most lines.
int SheetRowLines(const ResultsSheetBlock& block, int row);

// The widest line of a column's texts, the header's and every block's, as `widthOf`
// measures them (empty for a column holding no text): the text its column is laid out for.
QString SheetWidestLine(const ResultsSheet& sheet, int column, const TextWidth& widthOf);

}  // namespace bv
