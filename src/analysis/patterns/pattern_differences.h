#pragma once
// The three pattern-difference analyses of one odds snapshot: the 36 bracket pairs compared
// with the pattern tables p-dbase and b-dbase, two values per cell of the triangular matrix
// of the brackets in popularity order, the negative and non-negative values counted and
// summed per row, column and in total, ranked, and combined into a frequency, a quantity
// and a composite index with their ranks. One engine serves the three members; they differ
// only by the values they put into a cell.
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/odds_matrix.h"
#include "analysis/snapshots/pattern_rows.h"

namespace bv {

// The members in their order: 0 popularity difference, 1 MO/NO difference, 2 odds
// divergence (also the index of their difference window).
enum class DifferenceMember { Popularity = 0, MoNo = 1, OddsDivergence = 2 };

struct DifferenceMatrix {
  std::array<QString, 8> BracketLabel;  // "３枠"; empty when out of play
  std::array<QString, 8> CategoryMark;
  std::array<QString, kMatrixCellCount> PairLabel;
  std::array<QString, kMatrixCellCount> FirstValue;
  std::array<QString, kMatrixCellCount> SecondValue;
  std::array<unsigned, kMatrixCellCount> FirstColour{};  // black when counted, else grey
  std::array<unsigned, kMatrixCellCount> SecondColour{};
  std::array<qint32, 8> RowMinusCount{}, RowPlusCount{}, ColumnMinusCount{},
      ColumnPlusCount{}, TotalMinusCount{}, TotalPlusCount{}, TotalCount{};
  std::array<float, 8> RowMinusSum{}, RowPlusSum{}, ColumnMinusSum{}, ColumnPlusSum{},
      TotalMinusSum{}, TotalPlusSum{}, TotalSum{};
  std::array<qint16, 8> FrequencyIndex{}, FrequencyRank{}, QuantityIndex{}, QuantityRank{},
      CompositeIndex{}, CompositeRank{};
};

struct PatternDifferenceResult {
  DifferenceMatrix PopularityDifference;
  DifferenceMatrix MoNoDifference;
  DifferenceMatrix OddsDivergence;

  DifferenceMatrix& member(DifferenceMember m);
  const DifferenceMatrix& member(DifferenceMember m) const;
};

using PatternDifferenceResultArray = std::array<PatternDifferenceResult, kSnapshotCount>;
// The results of the run, one per snapshot (0 Thru, 1 to 4 the captures).
PatternDifferenceResultArray& PatternDifferenceResults();

// The Thru factor of the standard odds for an appearance percentage.
using BandCoefficient = std::function<float(float)>;

// Fills target with member m of snapshot n from the snapshot's statistics and pattern rows.
// Without rows every cell is uncounted, every tally 0.
void AnalysePatternDifference(DifferenceMember m, int snapshot, const BracketSnapshot& stats,
                              const BracketPresence& present, const PatternRows& rows,
                              const BandCoefficient& coefficient, DifferenceMatrix& target);

// min(a, b)^2 x max(a, b) of two ranks.
qint16 RankProductIndex(int a, int b);
// The divergence in percent of odds against standard odds s, to one decimal, halves up;
// empty against a zero standard.
std::optional<float> OddsDivergencePercent(double odds, double standard);

// The analyses of snapshot 0 to 4 of the loaded race over the analysis database, into
// PatternDifferenceResults(); run by the five-snapshot pass. A failing query leaves the
// member as it was apart from its headings.
void AnalysePopularityDifference(int snapshot);
void AnalyseMoNoDifference(int snapshot);
void AnalyseOddsDivergence(int snapshot);
// The three in their order.
void AnalysePatternDifferences(int snapshot);

// Where the per-snapshot analyses take the Thru factor from (the pass's band table).
void setBandCoefficient(BandCoefficient coefficient);

}  // namespace bv
