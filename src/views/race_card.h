#pragma once
// The race card: RaceCardTable, one row of eleven texts per horse number (row 0 has no
// horse), filled from the race's "SE" lines; the grid of the race card window built from
// it with the popularity and odds of the odds display tables; the weather line; the names
// of the weather and going codes.
#include <QString>
#include <QStringList>
#include <array>

#include "racedata/weather_table.h"
#include "views/odds_display_tables.h"

namespace bv {

struct RaceCardRow {
  QString Bracket, HorseNumber, HorseName, Sex, Age, BodyWeight, WeightChange, Jockey,
      Popularity, WinOdds, Spare;
  void clear() { *this = RaceCardRow{}; }
};

struct RaceCardTable {
  std::array<RaceCardRow, 19> rows;  // index = horse number
  void clear() {
    for (RaceCardRow& r : rows) r.clear();
  }
};

// The comma fields of a line from the first comma at or after character 4, at most
// `limit` of them; fields the line does not reach are empty.
QStringList RaceLineFields(const QString& line, int limit);

// ParseRaceCardEntry: fills the row of the "SE" line's horse. A line whose horse number is
// not 1 to 18 is skipped.
void ParseRaceCardEntry(RaceCardTable& table, const QString& seLine);

// The race card grid after FillRaceCard: 21 rows x 12 columns of texts (rows 0-1 and
// columns 0-1 hidden, row 2 the headings, row h + 2 horse h) and the background of each
// cell of columns 1 to 11 of rows 2 to 20.
struct RaceCardGrid {
  static constexpr int kRows = 21, kCols = 12;
  std::array<std::array<QString, kCols>, kRows> text;
  std::array<std::array<unsigned, kCols>, kRows> background{};
  // The bracket colour of horse h's row (index h - 1), none (white, empty number) for
  // a row without a bracket 1 to 8: the odds display paints its horse-number cells so.
  std::array<bool, 18> hasBracket{};
  std::array<unsigned, 18> bracketColour{};
};

inline const QStringList kRaceCardHeadings = {
    QStringLiteral("枠番"), QStringLiteral("馬番"), QStringLiteral("馬名"),
    QStringLiteral("性別"), QStringLiteral("年齢"), QStringLiteral("馬体重"),
    QStringLiteral("増減"), QStringLiteral("騎手"), QStringLiteral("単勝人気"),
    QStringLiteral("単勝オッズ")};
inline constexpr std::array<int, 10> kRaceCardWidths = {500, 500, 3000, 600, 500,
                                                        800, 600, 1200, 800, 900};

// The time index whose win odds the race card shows: winOddsSnapshotIndex when its time
// is loaded, else the latest loaded time; -1 when the tables hold no time or belong to
// another race than selectedRaceKey.
int RaceCardOddsTime(const OddsDisplayTables& odds, const QString& selectedRaceKey,
                     int winOddsSnapshotIndex);

// FillRaceCard's grid: the table's rows, the popularity and odds of the chosen time in
// columns 10 and 11 (the entry lines' values when there is none), the colours.
RaceCardGrid BuildRaceCardGrid(const RaceCardTable& table, const OddsDisplayTables& odds,
                               const QString& selectedRaceKey, int winOddsSnapshotIndex);

// The weather line of a venue code from the weather table: empty when its weather code is
// empty or "0".
QString WeatherLine(const WeatherTable& weather, int venueCode);


}  // namespace bv
