#pragma once
// The odds-matrix analysis of one odds snapshot: the 36 bracket pairs laid out as a
// triangular matrix of the brackets in popularity order, the inversions counted where a
// pair of less popular brackets is at most 5 % dearer than one of more popular brackets,
// and per bracket the count as a percentage of the most inverted bracket, its rank and its
// mark. Indices 0 to 7 are popularity positions (0 the most popular bracket of the
// snapshot), 0 to 35 the cells (for i = 0 to 7, for j = i to 7), numbered like the
// bracket pairs 1-1 .. 8-8.
#include <QString>
#include <QtGlobal>
#include <array>

#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/pattern_rows.h"

namespace bv {

inline constexpr int kMatrixCellCount = 36;

struct OddsMatrixResult {
  std::array<QString, 8> BracketLabel;     // "３枠"; empty when out of play
  std::array<quint8, 8> BracketNumber{};   // 1 to 8, in play or not
  std::array<QString, 8> CategoryMark;     // "Ｈ", "Ｍ", "Ｌ" or empty
  std::array<QString, kMatrixCellCount> PairLabel;       // "3-5"
  std::array<QString, kMatrixCellCount> OddsText;        // "0.0"
  std::array<QString, kMatrixCellCount> PopularityText;  // "0"
  std::array<unsigned, kMatrixCellCount> OddsColour{};   // black when counted, else grey
  std::array<unsigned, kMatrixCellCount> PopularityColour{};
  std::array<qint32, kMatrixCellCount> InversionCount{};  // diagonal cells doubled
  std::array<qint32, kMatrixCellCount> InversionCountBase{};
  std::array<qint32, 8> PositionTotalA{};
  std::array<qint32, 8> PositionTotalB{};
  std::array<float, 8> Percentage{};
  std::array<quint8, 8> Rank{};           // 1 to 8; 0 when out of play
  std::array<QString, 8> Mark;            // "●", "○", "△", "×" or empty
};

using OddsMatrixResultArray = std::array<OddsMatrixResult, kSnapshotCount>;
// The results of the run, one per snapshot (0 Thru, 1 to 4 the captures).
OddsMatrixResultArray& OddsMatrixResults();

// The column (second position) of each cell.
const std::array<qint16, kMatrixCellCount>& PairSecondBracket();
// The cell of positions i <= j.
constexpr int MatrixCell(int i, int j) { return 8 * i - i * (i - 1) / 2 + (j - i); }

// The snapshot's popularity order: the bracket index (0 to 7) at each position.
std::array<int, 8> PopularityOrder(const BracketSnapshot& snapshot);

// A cell of a popularity order: its number and, when both its brackets are in play, the
// bracket numbers smaller first.
struct MatrixCellPair {
  int cell = 0;
  bool inPlay = false;
  int lower = 0, upper = 0;
  QString label() const { return QStringLiteral("%1-%2").arg(lower).arg(upper); }
  QString digits() const { return QStringLiteral("%1%2").arg(lower).arg(upper); }
};
// Visits the 36 cells in their order.
template <typename Visit>
void ForEachMatrixCell(const std::array<int, 8>& pos, const BracketPresence& present, Visit visit) {
  for (int i = 0; i < 8; ++i)
    for (int j = i; j < 8; ++j) {
      MatrixCellPair c;
      c.cell = MatrixCell(i, j);
      const int a = pos[i], b = pos[j];
      c.inPlay = present[a] == 1 && present[b] == 1;
      c.lower = std::min(a, b) + 1;
      c.upper = std::max(a, b) + 1;
      visit(c);
    }
}
// The headings of each position: "３枠" and the category mark, empty out of play.
void MatrixHeadings(const BracketSnapshot& s, const BracketPresence& present,
                    const std::array<int, 8>& pos, std::array<QString, 8>& labels,
                    std::array<QString, 8>& marks);

// Fills result from the snapshot's statistics and its pattern rows. Without rows every
// cell is uncounted and every bracket in play gets 100 %.
void AnalyseOddsMatrix(const BracketSnapshot& snapshot, const BracketPresence& present,
                       const PatternRows& rows, OddsMatrixResult& result);

// Ranks and marks of the positions by their percentages (position p holds the bracket of
// popularity p + 1); a position out of play takes its place with rank 0.
void RankOddsMatrixPositions(const std::array<bool, 8>& inPlay, OddsMatrixResult& r);

// The analysis of snapshot 0 to 4 of the loaded race over the analysis database, into
// OddsMatrixResults(); run by the five-snapshot pass. A failing query leaves the result
// as it was apart from its headings.
void AnalyseOddsMatrix(int snapshot);

}  // namespace bv
