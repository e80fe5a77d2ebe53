#pragma once
// The axis grids of the trio/trifecta window (trio MSFx(0), trifecta MSFx(1)): 22 x 22
// texts, rows 0-1 and columns 0-1 hidden, row 2 the axis horse, row 3 and column 2 the
// horse labels, cell (r + 3, c + 2) the odds of the axis horse with row horse r and
// column horse c; and ColourAxisGrid, their colours from plain inputs.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "racedata/result_panel.h"
#include "racedata/trio_purchase_list.h"
#include "views/race_card.h"
#include "views/trio_bet_lists.h"
#include "racedata/trio_odds_tables.h"
#include "views/race_keys.h"
#include "views/view_colours.h"

namespace bv {

enum class AxisKind { Trio = 0, Trifecta = 1 };

struct AxisGrid {
  static constexpr int kSize = 22;
  std::array<std::array<QString, kSize>, kSize> text;
  // The cells' backgrounds as last painted (white when none was).
  std::array<std::array<unsigned, kSize>, kSize> back;
  AxisGrid() { clear(); }
  // The mark of a grid that had its full set-up: "OK" in cell (0, 0).
  bool hasMark() const { return !text[0][0].isEmpty(); }
  void clear() {
    for (auto& row : text) row.fill(QString());
    for (auto& row : back) row.fill(kViewWhite);
  }
};

inline const QString kAxisPrompt = QStringLiteral("軸馬を選択してください。");

// A horse label: the number without leading zeros followed by "番".
QString HorseLabel(int horse);
// The number of horses the grid shows: registeredCount when the analysed race is the
// selected one, else the highest horse number on the race card; at most 18.
int AxisHorseCount(bool analysedRaceIsSelected, int registeredCount, const RaceCardTable& card);
// The full set-up's layout: "軸馬", "組合", the labels of horses 1 to horseCount in column 2,
// the mark.
void LayOutAxisGrid(AxisGrid& grid, int horseCount);
// The items of the axis horse lists: "<number>番 <name>" for each runner of the race card.
QStringList AxisHorseItems(const RaceCardTable& card);
// Fills the grid for the chosen item; nothing for the prompt or an empty text.
void FillAxisGrid(AxisGrid& grid, AxisKind kind, const QString& chosenItem,
                  const TrioOddsTables& tables, int horseCount);

// The combination an odds cell stands for: axis horse, column horse, row horse (two digits
// each, joined by "-"); empty for a label cell or when no axis is chosen.
QString AxisCellCombination(const AxisGrid& grid, int row, int column);

// Colours of a run of ColourAxisGrid: a cell without a value keeps its colour.
struct AxisGridColours {
  std::array<std::array<std::optional<unsigned>, AxisGrid::kSize>, AxisGrid::kSize> background;
  std::array<std::array<std::optional<unsigned>, AxisGrid::kSize>, AxisGrid::kSize> text;
};

inline constexpr unsigned kWinningBack = colourValue(128, 255, 128);
inline constexpr unsigned kPendingBack = colourValue(0, 0, 128);
inline constexpr unsigned kBoughtBack = colourValue(240, 200, 250);

struct AxisColourInputs {
  const RaceCardGrid* raceCard = nullptr;  // the race card grid as last filled
  const ResultPanel* results = nullptr;    // the winning labels
  const TrioPendingBets* pending = nullptr;
  const TrioPurchaseList* bought = nullptr;
  QString racePrefix;  // venue name (2 characters) and race number in two digits: 東京11
};

AxisGridColours ColourAxisGrid(const AxisGrid& grid, AxisKind kind, const AxisColourInputs& in);
// Keeps the backgrounds that a run of ColourAxisGrid set.
void PaintAxisGrid(AxisGrid& grid, const AxisGridColours& colours);

// The race prefix of the bought bets' labels: the first two characters of the venue text
// and the race number in two digits.
QString TrioRacePrefix(const QString& venueText, int raceNumber);

}  // namespace bv
