/*
 * Runs the odds-matrix analysis of one snapshot. PopularityOrder sorts the brackets, and headings
 * fills the position labels. The pattern rows are gathered per pair index, cells writes the cell
 * texts and colours, and countInversions compares the black cells. totals turns the counts into
 * per-position percentages, and RankOddsMatrixPositions ranks and marks the positions. The steps
 * must run in this order, since each one reads what the step before it wrote into the result.
 */
#include "analysis/snapshots/odds_matrix.h"

#include "analysis/exchange_order.h"
#include "analysis/snapshots/result_labels.h"
#include "platform/vb_strings.h"
#include "run/main_database.h"

namespace bv {

namespace {

using colour::kGrey;
// The cells MatrixCell(p, p); for example, p = 2 gives 16 - 1 = 15.
constexpr int kDiagonal[8] = {0, 8, 15, 21, 26, 30, 33, 35};

bool isDiagonal(int c) {
  for (int d : kDiagonal)
    if (d == c) return true;
  return false;
}

// The cells, what is remembered of each pair's row.
struct PairRow {
  bool present = false;
  QString text;
  qint16 popularity = 0;
  float odds = 0.0f;
  // The pattern's Sritukei, or 999 when the row has no pattern P.
  float level = 0.0f;
};

void headings(const BracketSnapshot& s, const BracketPresence& present,
              const std::array<int, 8>& pos, OddsMatrixResult& r) {
  for (int p = 0; p < 8; ++p) {
    const int b = pos[p];
    r.BracketNumber[p] = static_cast<quint8>(b + 1);
  }
  MatrixHeadings(s, present, pos, r.BracketLabel, r.CategoryMark);
}

void cells(const BracketPresence& present, const std::array<int, 8>& pos,
           const std::array<PairRow, kMatrixCellCount>& pairs, OddsMatrixResult& r) {
  ForEachMatrixCell(pos, present, [&](const MatrixCellPair& m) {
    const int c = m.cell;
    // Every cell starts grey and empty; only an in-play cell with a matching row turns black.
    r.OddsColour[c] = r.PopularityColour[c] = kGrey;
    r.PairLabel[c] = m.inPlay ? m.label() : QString();
    r.OddsText[c].clear();
    r.PopularityText[c].clear();
    if (!m.inPlay) return;
    const QString digits = m.digits();
    const PairRow& row = pairs[PairIndexOf(digits)];
    // The stored row counts only when its WakuRen equals the cell's digits exactly.
    if (row.present && row.text == digits) {
      r.OddsText[c] = vb::Format(row.odds, QStringLiteral("0.0"));
      r.PopularityText[c] = vb::Format(static_cast<int>(row.popularity), QStringLiteral("0"));
      r.OddsColour[c] = r.PopularityColour[c] = colour::kBlack;
    }
    // A level of 98 or more greys the cell again, so countInversions skips it; this includes every
    // row without P, whose level is 999.
    if (row.present && row.level >= 98.0f) r.OddsColour[c] = r.PopularityColour[c] = kGrey;
  });
}

void countInversions(OddsMatrixResult& r) {
  std::array<bool, kMatrixCellCount> counted{};
  std::array<float, kMatrixCellCount> odds{};
  for (int c = 0; c < kMatrixCellCount; ++c) {
    // The odds are parsed back from the formatted text, so they carry one decimal.
    counted[c] = r.OddsColour[c] == colour::kBlack;
    if (counted[c]) odds[c] = static_cast<float>(vb::Val(r.OddsText[c]));
  }
  std::array<qint32, kMatrixCellCount> n{};
  auto compare = [&](int e, int l) {
    if (!counted[e] || !counted[l]) return;
    // Example: with odds[e] 10.0, odds[l] 10.5 counts for both cells, while 10.6 does not.
    if (odds[l] <= vb::CSng(1.05 * static_cast<double>(odds[e]))) {
      ++n[e];
      ++n[l];
    }
  };
  const auto& second = PairSecondBracket();
  for (int e = 0; e < kMatrixCellCount; ++e)
    for (int l = e + 1; l < kMatrixCellCount; ++l)
      if (!isDiagonal(e) && !isDiagonal(l) && second[l] >= second[e]) compare(e, l);
  for (int p = 0; p < 8; ++p)
    for (int q = p + 1; q < 8; ++q) compare(kDiagonal[p], kDiagonal[q]);
  for (int p = 0; p < 8; ++p) {
    const int d = kDiagonal[p];
    // A diagonal cell is skipped here when it is empty or above 50; otherwise it counts as the
    // later cell against those above it in its column, and as the earlier cell against those to
    // its right in its row.
    if (r.OddsText[d].isEmpty() || static_cast<float>(vb::Val(r.OddsText[d])) > 50.0f) continue;
    for (int q = 0; q < p; ++q) compare(MatrixCell(q, p), d);
    for (int q = p + 1; q < 8; ++q) compare(d, MatrixCell(p, q));
  }
  r.InversionCountBase = n;
  for (int d : kDiagonal) n[d] *= 2;
  r.InversionCount = n;
}

void totals(const BracketPresence& present, const std::array<int, 8>& pos, OddsMatrixResult& r) {
  qint32 largest = 0;
  for (int p = 0; p < 8; ++p) {
    qint32 t = 0;
    // A position's total is its column above the diagonal plus its row from the diagonal
    // rightwards, which takes in the doubled diagonal cell.
    for (int q = 0; q < p; ++q) t += r.InversionCount[MatrixCell(q, p)];
    for (int q = p; q < 8; ++q) t += r.InversionCount[MatrixCell(p, q)];
    r.PositionTotalA[p] = r.PositionTotalB[p] = t;
    // Since A and B are equal, the percentage is 2t / largest. Example: t = 6 and largest = 16
    // give 75, plus 0.5, passed to vb::Int.
    if (present[pos[p]] == 1) largest = std::max(largest, 2 * t);
  }
  for (int p = 0; p < 8; ++p) {
    if (present[pos[p]] != 1) r.Percentage[p] = 0.0f;
    else if (largest == 0) r.Percentage[p] = 100.0f;
    else
      r.Percentage[p] = static_cast<float>(
          vb::Int(double(r.PositionTotalA[p] + r.PositionTotalB[p]) / largest * 100.0 + 0.5));
  }
}

}  // namespace

void RankOddsMatrixPositions(const std::array<bool, 8>& inPlay, OddsMatrixResult& r) {
  // Position p holds the bracket of popularity p + 1: equal percentages keep the lower
  // position first.
  std::array<int, 8> place{0, 1, 2, 3, 4, 5, 6, 7};
  ExchangeOrder(place, [&](int a, int b) {
    return r.Percentage[a] > r.Percentage[b] || (r.Percentage[a] == r.Percentage[b] && a < b);
  });
  for (int k = 0; k < 8; ++k) r.Rank[place[k]] = inPlay[place[k]] ? static_cast<quint8>(k + 1) : 0;

  std::array<QString, 8> mark;  // by place
  auto pct = [&](int k) { return r.Percentage[place[k]]; };
  // A run of places tied with place 1 all get ○. If place 2 is still unmarked, it gets △, and so
  // do the unmarked places tied after place 3. Example: 100, 80, 60, 60, 40 gives ●, ○, △, △ and
  // no mark for place 4.
  mark[0] = QStringLiteral("●");
  mark[1] = QStringLiteral("○");
  for (int k = 2; k < 8 && pct(k) == pct(k - 1); ++k) mark[k] = QStringLiteral("○");
  if (mark[2].isEmpty()) mark[2] = QStringLiteral("△");
  if (mark[3].isEmpty())
    for (int k = 3; k < 8 && pct(k) == pct(k - 1); ++k)
      if (mark[k].isEmpty()) mark[k] = QStringLiteral("△");
  for (int k = 0; k < 8; ++k)
    if (pct(k) == 0.0f && place[k] >= 5) mark[k] = QStringLiteral("×");
  for (int k = 0; k < 8; ++k) r.Mark[place[k]] = mark[k];
}

void MatrixHeadings(const BracketSnapshot& s, const BracketPresence& present,
                    const std::array<int, 8>& pos, std::array<QString, 8>& labels,
                    std::array<QString, 8>& marks) {
  for (int p = 0; p < 8; ++p) {
    const int b = pos[p];
    const bool inPlay = present[b] == 1;
    labels[p] = inPlay ? BracketHeading(b + 1) : QString();
    marks[p] = inPlay ? s.Brackets[b].CategoryMark : QString();
  }
}

OddsMatrixResultArray& OddsMatrixResults() {
  // A single array lives for the whole run, shared by every caller.
  static OddsMatrixResultArray results;
  return results;
}

const std::array<qint16, kMatrixCellCount>& PairSecondBracket() {
  // Built once on the first call: each cell (i, j) holds j.
  static const std::array<qint16, kMatrixCellCount> table = [] {
    std::array<qint16, kMatrixCellCount> t{};
    for (int i = 0; i < 8; ++i)
      for (int j = i; j < 8; ++j) t[MatrixCell(i, j)] = static_cast<qint16>(j);
    return t;
  }();
  return table;
}

std::array<int, 8> PopularityOrder(const BracketSnapshot& snapshot) {
  std::array<int, 8> pos{0, 1, 2, 3, 4, 5, 6, 7};
  ExchangeOrder(pos, [&](int a, int b) {
    return snapshot.Brackets[a].Popularity < snapshot.Brackets[b].Popularity;
  });
  return pos;
}

void AnalyseOddsMatrix(const BracketSnapshot& snapshot, const BracketPresence& present,
                       const PatternRows& rows, OddsMatrixResult& result) {
  const std::array<int, 8> pos = PopularityOrder(snapshot);
  headings(snapshot, present, pos, result);
  std::array<PairRow, kMatrixCellCount> pairs;
  for (const PatternRow& row : rows) {
    // Rows whose WakuRen has no pair index are dropped; a later row for the same pair replaces an
    // earlier one.
    const int k = PairIndexOf(row.WakuRen);
    if (k < 0) continue;
    pairs[k] = PairRow{true, row.WakuRen, row.Wakuninki, row.Odds,
                       row.P.Exists ? row.P.Sritukei : 999.0f};
  }
  cells(present, pos, pairs, result);
  countInversions(result);
  totals(present, pos, result);
  std::array<bool, 8> inPlay{};
  // In play is judged per position, through the bracket that holds it.
  for (int p = 0; p < 8; ++p) inPlay[p] = present[pos[p]] == 1;
  RankOddsMatrixPositions(inPlay, result);
}

void AnalyseOddsMatrix(int snapshot) {
  const BracketSnapshot& s = BracketSnapshots()[snapshot];
  OddsMatrixResult& result = OddsMatrixResults()[snapshot];
  const std::optional<PatternRows> rows = ReadPatternRows(mainDatabase());
  if (!rows) {
    headings(s, BracketPresent(), PopularityOrder(s), result);
    return;
  }
  AnalyseOddsMatrix(s, BracketPresent(), *rows, result);
}

}  // namespace bv
