#pragma once
// The trio and trifecta odds of one race by horse numbers: cell (a, b, c, kind) for the
// horses a, b, c (0 to 18) and the kinds trio odds, trifecta odds, trio popularity rank and
// trifecta popularity rank; every cell a text, empty when the race's lines give no value.
// Filled from the race's newest "3H" and "3T" lines.
#include <QString>
#include <QStringList>
#include <vector>

namespace bv {

class TrioOddsTables {
 public:
  enum Kind { TrioOdds = 0, TrifectaOdds = 1, TrioRank = 2, TrifectaRank = 3 };
  static constexpr int kHorses = 19;

  // The cells take their memory at the first value set (a run that shows no trio odds
  // never sets one); until then every cell reads as empty.
  const QString& cell(int a, int b, int c, Kind kind) const {
    static const QString kEmpty;
    return cells_.empty() ? kEmpty : cells_[at(a, b, c, kind)];
  }
  void setCell(int a, int b, int c, Kind kind, const QString& value) {
    if (cells_.empty()) cells_.resize(static_cast<size_t>(kHorses * kHorses * kHorses * 4));
    cells_[at(a, b, c, kind)] = value;
  }
  void clear();

  // Empties every cell, then reads the race's newest "3H" line (the last line beginning
  // "3H," and the ShortRaceKey) and newest "3T" line. A trio entry fills its odds and rank
  // under all six orders of its three horses, a trifecta entry under its one order. An
  // entry whose three horse numbers are not all 1 to 18 is passed over.
  void fillFromDayLines(const QStringList& lines, const QString& shortRaceKey);

 private:
  static size_t at(int a, int b, int c, Kind kind) {
    return static_cast<size_t>(((a * kHorses + b) * kHorses + c) * 4 + kind);
  }
  std::vector<QString> cells_;
};

// Odds text of an entry divided by 10, in the shortest decimal form of the single-precision
// quotient ("123" gives "12.3", "0050" gives "5").
QString TrioOddsText(const QString& digits);

}  // namespace bv
