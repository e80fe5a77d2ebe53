/*
 * Sets up, fills, reads and colours the 22 x 22 axis grids of the trio and trifecta window.
 * AxisHorseCount decides how many horses to show, and LayOutAxisGrid writes the labels and the
 * set-up mark. FillAxisGrid writes the axis label along row 2 and looks up each odds cell from the
 * odds tables. AxisCellCombination and ColourAxisGrid both rebuild combinations from the grid's
 * own label texts, so they only give results after FillAxisGrid has run. PaintAxisGrid then copies
 * the computed backgrounds into the grid.
 */
#include "views/trio_axis_grid.h"

#include <algorithm>
#include <set>

#include "platform/vb_strings.h"

namespace bv {

using vb::InStr;
using vb::Left;

namespace {

// The text before the first "番" of a label.
QString beforeBan(const QString& label) {
  // The code treats a position of 0 as "not found" and keeps the text before the mark with p - 1,
  // so "12番 name" gives "12".
  const int p = InStr(label, QStringLiteral("番"));
  return p > 0 ? Left(label, p - 1) : label;
}

int numberOf(const QString& text) { return static_cast<int>(vb::CLng(vb::Val(text))); }

using Triple = std::array<int, 3>;

// A combination cut at its "-": 12-03-07 gives 12, 3, 7.
Triple cutCombination(const QString& combination) {
  // Each pass takes the text up to the next "-"; the last part has no "-" and is read whole, which
  // clears the rest.
  Triple t{};
  QString rest = combination;
  for (int k = 0; k < 3; ++k) {
    const int p = InStr(rest, QStringLiteral("-"));
    // For "12-03-07" the passes give 12 (rest "03-07"), then 3 (rest "07"), then 7 from the rest
    // with no "-".
    if (p == 0) {
      t[k] = numberOf(rest);
      rest.clear();
    } else {
      t[k] = numberOf(Left(rest, p - 1));
      rest = rest.mid(p);
    }
  }
  return t;
}

// A trio has no order, so sorting gives every arrangement of the same three horses one key.
Triple sorted(Triple t) {
  std::sort(t.begin(), t.end());
  return t;
}

}  // namespace

QString HorseLabel(int horse) { return QString::number(horse) + QStringLiteral("番"); }

int AxisHorseCount(bool analysedRaceIsSelected, int registeredCount, const RaceCardTable& card) {
  int n = 0;
  if (analysedRaceIsSelected) {
    n = registeredCount;
  } else {
    // The scan runs down from 18 and stops at the first row with a horse number, so the highest
    // number on the card wins.
    for (int h = 18; h >= 1 && n == 0; --h)
      if (!card.rows[h].HorseNumber.isEmpty()) n = h;
  }
  // A registered count of 20 is shown as 18 rows and columns.
  return std::clamp(n, 0, 18);
}

void LayOutAxisGrid(AxisGrid& grid, int horseCount) {
  grid.clear();
  grid.text[2][2] = QStringLiteral("軸馬");
  grid.text[3][2] = QStringLiteral("組合");
  // Horse k's label goes in row k + 3, matching the odds row that FillAxisGrid writes for it.
  for (int k = 1; k <= std::min(horseCount, 18); ++k) grid.text[k + 3][2] = HorseLabel(k);
  // The "OK" mark is what hasMark reports as a completed full set-up.
  grid.text[0][0] = QStringLiteral("OK");
}

QStringList AxisHorseItems(const RaceCardTable& card) {
  QStringList items;
  for (const RaceCardRow& row : card.rows)
    if (!row.HorseNumber.isEmpty()) items << row.HorseNumber + QStringLiteral("番 ") + row.HorseName;
  return items;
}

void FillAxisGrid(AxisGrid& grid, AxisKind kind, const QString& chosenItem,
                  const TrioOddsTables& tables, int horseCount) {
  if (chosenItem.isEmpty() || chosenItem == kAxisPrompt) return;
  const int n = std::min(horseCount, 18);
  const QString axisText = beforeBan(chosenItem);
  // An axis number outside 1 to 18 leaves every odds cell empty.
  const int a = numberOf(axisText);
  for (int k = 1; k <= n; ++k) {
    grid.text[2][k + 2] = axisText + QStringLiteral("番");
    grid.text[3][k + 2] = HorseLabel(k);
    grid.text[k + 3][2] = HorseLabel(k);
  }
  const bool inTable = a >= 1 && a <= 18;
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      QString odds;
      if (inTable)
        odds = kind == AxisKind::Trio ? tables.cell(a, r, c, TrioOddsTables::TrioOdds) : tables.cell(a, c, r, TrioOddsTables::TrifectaOdds);
      grid.text[r + 3][c + 2] = odds;
    }
  }
}

QString AxisCellCombination(const AxisGrid& grid, int row, int column) {
  if (row < 4 || column < 3 || row >= AxisGrid::kSize || column >= AxisGrid::kSize) return QString();
  if (grid.text[2][column].isEmpty()) return QString();
  // Axis "5番", column label "12番" and row label "3番" give "05-12-03".
  return TwoDigits(numberOf(beforeBan(grid.text[2][column]))) + QLatin1Char('-') +
         TwoDigits(numberOf(beforeBan(grid.text[3][column]))) + QLatin1Char('-') +
         TwoDigits(numberOf(beforeBan(grid.text[row][2])));
}

void PaintAxisGrid(AxisGrid& grid, const AxisGridColours& colours) {
  for (int r = 0; r < AxisGrid::kSize; ++r)
    for (int c = 0; c < AxisGrid::kSize; ++c)
      if (colours.background[r][c]) grid.back[r][c] = *colours.background[r][c];
}

// A venue text "東京(5回8日)" with race 11 gives "東京11", which is compared with the first four
// characters of each bought bet's label.
QString TrioRacePrefix(const QString& venueText, int raceNumber) {
  return Left(venueText, 2) + TwoDigits(raceNumber);
}

AxisGridColours ColourAxisGrid(const AxisGrid& grid, AxisKind kind, const AxisColourInputs& in) {
  AxisGridColours out;
  const bool trio = kind == AxisKind::Trio;
  // Horse labels: the bracket colour of the race card row with the same horse number.
  const auto paintLabel = [&](int r, int c) {
    const QString& t = grid.text[r][c];
    if (!in.raceCard || !t.contains(QStringLiteral("番"))) return;
    const QString number = beforeBan(t);
    // Race card rows 2 to 20 hold the horse number in column 3 and the bracket in column 2. A
    // later matching row overwrites an earlier one.
    for (int row = 2; row <= 20; ++row) {
      unsigned colour = 0;
      if (in.raceCard->text[row][3] == number && BracketColour(in.raceCard->text[row][2], colour))
        out.background[r][c] = colour;
    }
  };
  // Only cells whose text contains "番" get a colour, so the odds cells inside this range are
  // skipped.
  for (int c = 2; c <= 21; ++c)
    for (int r = 3; r <= 21; ++r) paintLabel(r, c);
  for (int c = 2; c <= 20; ++c) paintLabel(2, c);

  // The lists are read once: the combinations of each mark, in the cell's terms.
  const auto key = [trio](const Triple& t) { return trio ? sorted(t) : t; };
  std::set<Triple> winning, pending, bought;
  if (in.results) {
    for (const QString& w : trio ? in.results->L_3RenH : in.results->L_3RenT)
      if (!w.isEmpty()) winning.insert(key(cutCombination(w)));
  }
  // The kind codes are those of TrioPendingBet: "1" for trio and "0" for trifecta.
  const QString kindText = trio ? QStringLiteral("1") : QStringLiteral("0");
  if (in.pending) {
    for (int n = 0; n < in.pending->count(); ++n) {
      const TrioPendingBet& b = in.pending->entries[n];
      if (!b.combination.isEmpty() && b.kind == kindText) pending.insert(key(cutCombination(b.combination)));
    }
  }
  if (in.bought) {
    for (const TrioPurchaseEntry& b : in.bought->entries)
      if (b.kind == kindText && Left(b.label, 4) == in.racePrefix)
        bought.insert(key(cutCombination(b.combination)));
  }

  for (int r = 4; r <= 21; ++r) {
    for (int c = 3; c <= 20; ++c) {
      const QString& t = grid.text[r][c];
      out.background[r][c] = kViewWhite;
      // Odds below 100 are shown in red; empty cells get white with black text.
      out.text[r][c] = !t.isEmpty() && vb::CLng(vb::Val(t)) < 100 ? colourValue(255, 0, 0) : kViewBlack;
      if (t.isEmpty()) continue;
      const int a = numberOf(beforeBan(grid.text[2][c]));
      const int rowHorse = numberOf(beforeBan(grid.text[r][2]));
      const int colHorse = numberOf(beforeBan(grid.text[3][c]));
      // The cell's key uses the same order as AxisCellCombination: axis, column horse, row horse.
      const Triple cell = key(Triple{a, colHorse, rowHorse});
      // Later marks show over earlier ones: bought over pending over winning.
      const auto mark = [&](const std::set<Triple>& marks, unsigned back, unsigned fore) {
        if (!marks.count(cell)) return;
        out.background[r][c] = back;
        out.text[r][c] = fore;
      };
      // Each later mark overwrites the colours set before it.
      mark(winning, kWinningBack, kViewBlack);
      mark(pending, kPendingBack, kViewWhite);
      mark(bought, kBoughtBack, kViewBlack);
    }
  }
  return out;
}

}  // namespace bv
