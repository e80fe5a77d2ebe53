/*
 * Computes the three pattern-difference matrices of a snapshot with one engine. The pattern rows
 * are read from the main database, and each row's pair gets two values chosen by the member
 * (valuesOf). The values are written as text into the popularity-ordered matrix cells and coloured
 * black when counted. tally then sums the black cells per row, column and in total, and rank turns
 * those sums into frequency, quantity and composite indexes and ranks. Results go into the static
 * PatternDifferenceResults() array; the Thru odds divergence scales its standard odds by the
 * coefficient held in a replaceable static.
 */
#include "analysis/patterns/pattern_differences.h"

#include <cmath>
#include <optional>

#include "analysis/exchange_order.h"
#include "analysis/snapshots/pattern_values.h"
#include "analysis/snapshots/result_labels.h"
#include "platform/vb_strings.h"
#include "run/main_database.h"

namespace bv {

namespace {

using colour::kGrey;

// The two values of a cell for one pair row, with the cumulative rate that decides whether
// they are counted.
struct CellValues {
  // Either value may be missing; a missing value leaves its cell text empty and grey.
  std::optional<double> first, second;
  // The default 999 is above the 98 cut-off in AnalysePatternDifference, so when the P side
  // doesn't exist both cells are greyed even if a B value was found.
  float level = 999.0f;
};

// Parses the trimmed text as a whole number, narrowed through qint16.
int wholeOf(const QString& text) {
  return static_cast<qint16>(vb::ValInt(text.trimmed()));
}

// Empty when the side is absent or has no Kodds. Only snapshot 0 scales Kodds by the coefficient
// of Sritu, and only when both are set; otherwise the factor is 1. For example, odds 12.0 against
// Kodds 10.0 at factor 1 give 20.0.
std::optional<double> divergence(const PatternSide& side, const PatternRow& row, int snapshot,
                                 const BandCoefficient& coefficient) {
  if (!side.Exists || !side.Kodds) return std::nullopt;
  const double f = snapshot == 0 && side.Sritu && coefficient ? coefficient(*side.Sritu) : 1.0;
  const std::optional<float> d = OddsDivergencePercent(row.Odds, f * *side.Kodds);
  return d ? std::optional<double>(*d) : std::nullopt;
}

CellValues valuesOf(DifferenceMember m, const PatternRow& row, int snapshot,
                    const BandCoefficient& coefficient) {
  CellValues v;
  const PatternSide &p = row.P, &b = row.B;
  switch (m) {
    case DifferenceMember::Popularity:
      // For example, P No 5 and Wninki 3 give 5 - 3 - 1 = 1; the B side subtracts the row's
      // Wakuninki instead.
      if (p.Exists) v.first = wholeOf(p.No) - wholeOf(p.Wninki) - 1;
      if (b.Exists) v.second = wholeOf(b.No) - row.Wakuninki - 1;
      if (p.Exists) v.level = p.Sritukei;
      break;
    case DifferenceMember::MoNo:
      // Both sides are needed: first compares the Mo fields of P and B, second their No fields,
      // each less one.
      if (p.Exists && b.Exists) {
        v.first = wholeOf(p.Mo) - wholeOf(b.Mo) - 1;
        v.second = wholeOf(p.No) - wholeOf(b.No) - 1;
        v.level = p.Sritukei;
      }
      break;
    case DifferenceMember::OddsDivergence:
      v.first = divergence(p, row, snapshot, coefficient);
      v.second = divergence(b, row, snapshot, coefficient);
      if (p.Exists) v.level = p.Sritukei;
      break;
  }
  return v;
}

// Odds divergence keeps one decimal; the integer members print their whole value.
QString valueText(DifferenceMember m, double value) {
  return m == DifferenceMember::OddsDivergence
             ? vb::Format(static_cast<float>(value), QStringLiteral("0.0"))
             : QString::number(static_cast<int>(value));
}

// Whether the value is negative, and what it adds to the sums.
std::pair<bool, qint32> tallyOf(DifferenceMember m, const QString& text) {
  // Divergence texts are re-read and rounded with CLng before summing, so its sums hold whole
  // percents. The sign comes from the unrounded value, so -0.3 counts as negative but adds 0.
  if (m == DifferenceMember::OddsDivergence) {
    const float f = static_cast<float>(vb::Val(text));
    return {f < 0.0f, static_cast<qint32>(vb::CLng(f))};
  }
  const qint32 n = static_cast<qint32>(vb::ValInt(text));
  return {n < 0, n};
}

// Ranks 1 to 8 of the positions by value, ties to the lower position.
template <typename T>
std::array<int, 8> ranksOf(const std::array<T, 8>& values, bool descending) {
  // Sorts position indexes with the comparator, then inverts the permutation so rank[position] is
  // its 1-based place. Ties go to the lower index, so the order is total.
  std::array<int, 8> order{0, 1, 2, 3, 4, 5, 6, 7};
  ExchangeOrder(order, [&](int a, int b) {
    const float x = static_cast<float>(values[a]), y = static_cast<float>(values[b]);
    if (x != y) return descending ? x > y : x < y;
    return a < b;
  });
  std::array<int, 8> rank{};
  for (int k = 0; k < 8; ++k) rank[order[k]] = k + 1;
  return rank;
}

// Only black cells count, and 0 counts as plus. Cell (i, j) with i <= j credits its first value to
// row i and column j and its second, mirrored, to row j and column i. On the diagonal both values
// go to row i and column i.
void tally(DifferenceMember m, DifferenceMatrix& t) {
  std::array<qint32, 8> rowMinus{}, rowPlus{}, colMinus{}, colPlus{};
  std::array<qint32, 8> rowMinusSum{}, rowPlusSum{}, colMinusSum{}, colPlusSum{};
  auto add = [&](const QString& text, unsigned colour, int row, int column) {
    if (colour != colour::kBlack) return;
    const auto [negative, value] = tallyOf(m, text);
    if (negative) {
      ++rowMinus[row], ++colMinus[column];
      rowMinusSum[row] += value, colMinusSum[column] += value;
    } else {
      ++rowPlus[row], ++colPlus[column];
      rowPlusSum[row] += value, colPlusSum[column] += value;
    }
  };
  for (int i = 0; i < 8; ++i)
    for (int j = i; j < 8; ++j) {
      const int c = MatrixCell(i, j);
      add(t.FirstValue[c], t.FirstColour[c], i, j);
      if (i == j) add(t.SecondValue[c], t.SecondColour[c], i, i);
      else add(t.SecondValue[c], t.SecondColour[c], j, i);
    }
  // Totals add the row and column sides, so a diagonal value counts twice in its bracket's totals.
  for (int k = 0; k < 8; ++k) {
    t.RowMinusCount[k] = rowMinus[k];
    t.RowPlusCount[k] = rowPlus[k];
    t.ColumnMinusCount[k] = colMinus[k];
    t.ColumnPlusCount[k] = colPlus[k];
    t.RowMinusSum[k] = static_cast<float>(rowMinusSum[k]);
    t.RowPlusSum[k] = static_cast<float>(rowPlusSum[k]);
    t.ColumnMinusSum[k] = static_cast<float>(colMinusSum[k]);
    t.ColumnPlusSum[k] = static_cast<float>(colPlusSum[k]);
    t.TotalMinusCount[k] = colMinus[k] + rowMinus[k];
    t.TotalPlusCount[k] = colPlus[k] + rowPlus[k];
    t.TotalCount[k] = t.TotalPlusCount[k] + t.TotalMinusCount[k];
    t.TotalMinusSum[k] = t.ColumnMinusSum[k] + t.RowMinusSum[k];
    t.TotalPlusSum[k] = t.ColumnPlusSum[k] + t.RowPlusSum[k];
    t.TotalSum[k] = t.TotalPlusSum[k] + t.TotalMinusSum[k];
  }
}

// More minus, plus and total counts rank first, the most negative minus sum ranks first, and the
// largest plus sum ranks first. FrequencyIndex multiplies three ranks (ranks 1, 2 and 3 give 6).
// In the second step the smaller index ranks first, and CompositeIndex combines the two resulting
// ranks the same way.
void rank(DifferenceMatrix& t) {
  const auto a = ranksOf(t.TotalMinusCount, true), b = ranksOf(t.TotalPlusCount, true),
             c = ranksOf(t.TotalCount, true), d = ranksOf(t.TotalMinusSum, false),
             e = ranksOf(t.TotalPlusSum, true);
  for (int k = 0; k < 8; ++k) {
    t.FrequencyIndex[k] = static_cast<qint16>(a[k] * b[k] * c[k]);
    t.QuantityIndex[k] = RankProductIndex(d[k], e[k]);
  }
  const auto f = ranksOf(t.FrequencyIndex, false), q = ranksOf(t.QuantityIndex, false);
  for (int k = 0; k < 8; ++k) {
    t.FrequencyRank[k] = static_cast<qint16>(f[k]);
    t.QuantityRank[k] = static_cast<qint16>(q[k]);
    t.CompositeIndex[k] = RankProductIndex(f[k], q[k]);
  }
  const auto g = ranksOf(t.CompositeIndex, false);
  for (int k = 0; k < 8; ++k) t.CompositeRank[k] = static_cast<qint16>(g[k]);
}

// Starts as GetOddsBandCoefficient; setBandCoefficient replaces it for later calls only, and
// results already computed stay.
BandCoefficient& bandCoefficient() {
  static BandCoefficient f = GetOddsBandCoefficient;
  return f;
}

// Headings are written before anything else, so they are current even when the row query fails.
void headings(const BracketSnapshot& s, const BracketPresence& present, DifferenceMatrix& t) {
  MatrixHeadings(s, present, PopularityOrder(s), t.BracketLabel, t.CategoryMark);
}

// Reads the rows anew on each call; with no rows the member's earlier values, colours and tallies
// stay.
void analyseSnapshot(DifferenceMember m, int snapshot) {
  const BracketSnapshot& s = BracketSnapshots()[snapshot];
  DifferenceMatrix& target = PatternDifferenceResults()[snapshot].member(m);
  const std::optional<PatternRows> rows = ReadPatternRows(mainDatabase());
  if (!rows) {
    headings(s, BracketPresent(), target);
    return;
  }
  AnalysePatternDifference(m, snapshot, s, BracketPresent(), *rows, bandCoefficient(), target);
}

}  // namespace

// Any value other than Popularity or MoNo selects OddsDivergence.
DifferenceMatrix& PatternDifferenceResult::member(DifferenceMember m) {
  return m == DifferenceMember::Popularity ? PopularityDifference
         : m == DifferenceMember::MoNo     ? MoNoDifference
                                           : OddsDivergence;
}

const DifferenceMatrix& PatternDifferenceResult::member(DifferenceMember m) const {
  // Reuses the non-const overload; the cast only picks the reference and nothing is written.
  return const_cast<PatternDifferenceResult*>(this)->member(m);
}

PatternDifferenceResultArray& PatternDifferenceResults() {
  // One result per snapshot for the whole run, built on first use.
  static PatternDifferenceResultArray results;
  return results;
}

qint16 RankProductIndex(int a, int b) {
  // Weights the better (smaller) rank: ranks 2 and 5 give 2 * 2 * 5 = 20 in either order.
  const double lo = std::min(a, b), hi = std::max(a, b);
  return static_cast<qint16>(lo * lo * hi);
}

std::optional<float> OddsDivergencePercent(double odds, double standard) {
  if (standard == 0.0) return std::nullopt;
  // Rounds half up by flooring ten times the percent plus 0.5: odds 11.5 against 8 give
  // floor(437.5 + 0.5) / 10 = 43.8.
  return static_cast<float>(std::floor(1000.0 * (odds - standard) / standard + 0.5) / 10.0);
}

void AnalysePatternDifference(DifferenceMember m, int snapshot, const BracketSnapshot& stats,
                              const BracketPresence& present, const PatternRows& rows,
                              const BandCoefficient& coefficient, DifferenceMatrix& t) {
  headings(stats, present, t);
  // The popularity order of the snapshot fixes which bracket stands on each matrix axis.
  const std::array<int, 8> pos = PopularityOrder(stats);
  // Rows whose WakuRen has no pair index are dropped, a pair with no row stays empty, and a later
  // row for the same pair overwrites an earlier one.
  std::array<std::optional<CellValues>, kMatrixCellCount> pairs;
  for (const PatternRow& row : rows) {
    const int k = PairIndexOf(row.WakuRen);
    if (k >= 0) pairs[k] = valuesOf(m, row, snapshot, coefficient);
  }
  ForEachMatrixCell(pos, present, [&](const MatrixCellPair& c) {
    const int n = c.cell;
    // Every cell is reset to grey and empty first, so cells out of play or without a row keep
    // nothing from an earlier run.
    t.FirstColour[n] = t.SecondColour[n] = kGrey;
    t.PairLabel[n] = c.inPlay ? c.label() : QString();
    t.FirstValue[n].clear();
    t.SecondValue[n].clear();
    if (!c.inPlay) return;
    const std::optional<CellValues>& v = pairs[PairIndexOf(c.digits())];
    if (!v) return;
    if (v->first) {
      t.FirstValue[n] = valueText(m, *v->first);
      t.FirstColour[n] = colour::kBlack;
    }
    if (v->second) {
      t.SecondValue[n] = valueText(m, *v->second);
      t.SecondColour[n] = colour::kBlack;
    }
    // A Sritukei of 98 or more greys both cells: their texts still show, but tally skips them.
    if (v->level >= 98.0f) t.FirstColour[n] = t.SecondColour[n] = kGrey;
  });
  // rank reads the totals tally writes, so this order is needed.
  tally(m, t);
  rank(t);
}

void AnalysePopularityDifference(int snapshot) {
  analyseSnapshot(DifferenceMember::Popularity, snapshot);
}
void AnalyseMoNoDifference(int snapshot) { analyseSnapshot(DifferenceMember::MoNo, snapshot); }
void AnalyseOddsDivergence(int snapshot) {
  analyseSnapshot(DifferenceMember::OddsDivergence, snapshot);
}

void AnalysePatternDifferences(int snapshot) {
  AnalysePopularityDifference(snapshot);
  AnalyseMoNoDifference(snapshot);
  AnalyseOddsDivergence(snapshot);
}

void setBandCoefficient(BandCoefficient coefficient) {
  bandCoefficient() = std::move(coefficient);
}

}  // namespace bv
