/*
 * Fills the models of the three difference windows: popularity difference, MO/NO difference and
 * odds divergence. kTexts, DifferenceWindows and DifferenceMember all share the index 0 to 2.
 * SetupDifferenceWindow writes the texts and bracket colours, then the header.
 * FillDifferenceWindowHeader ranks each bracket in five snapshot columns and folds those ranks
 * into a consolidated score, rank, mark and elimination. ShowDifference writes one snapshot's
 * matrix into the lower panel; its hit markers read the tags that the header fill leaves, so the
 * header must be filled first. The int overloads rebuild their inputs from the run's shared state
 * on every call.
 */
#include "analysis/patterns/difference_window.h"

#include "analysis/snapshots/bracket_analysis.h"
#include "platform/vb_strings.h"
#include "run/run_state.h"

namespace bv {

namespace {

struct WindowTexts {
  const char* tag;
  const char* caption;
  const char* name;
};
// Indexed by DifferenceMember's value, in the same order as DifferenceWindows().
const WindowTexts kTexts[3] = {{"0", "枠連人気差異分析", "人気差異"},
                               {"1", "枠連ＭＯ/ＮＯ差異分析", "MO/NO"},
                               {"2", "枠連オッズカイリ分析", "カイリ"}};

// Returns the matrix row whose label is the bracket's heading, or -1 when the bracket has no row.
int positionOf(const DifferenceMatrix& m, int bracket) {
  const QString label = BracketHeading(bracket);
  for (int p = 0; p < 8; ++p)
    if (m.BracketLabel[p] == label) return p;
  return -1;
}

// Thresholds on the consolidated score: 9 gives ●, 15 gives ○, 40 gives △, and 60 or more gives
// blank.
QString consolidatedMark(int v) {
  return v <= 9    ? QStringLiteral("●")
         : v <= 19 ? QStringLiteral("○")
         : v <= 59 ? QStringLiteral("△")
                   : QString();
}

// A snapshot rank of 1 gives ●, 2 gives ○, 3 or 4 gives △, and any other rank gives blank.
QString snapshotMark(int v) {
  return v == 1 ? QStringLiteral("●") : v == 2 ? QStringLiteral("○")
         : v == 3 || v == 4 ? QStringLiteral("△") : QString();
}

}  // namespace

// A function-local static: it is built on first use and the same three instances serve every
// caller.
std::array<DifferenceWindow, 3>& DifferenceWindows() {
  static std::array<DifferenceWindow, 3> windows;
  return windows;
}

void SetupDifferenceWindow(DifferenceWindow& w, DifferenceMember m,
                           const PatternDifferenceResultArray& results,
                           const DifferenceWindowInputs& in) {
  // m must be 0 to 2, since it indexes kTexts directly.
  const WindowTexts& t = kTexts[static_cast<int>(m)];
  w.Tag = QString::fromUtf8(t.tag);
  w.Caption = QString::fromUtf8(t.caption);
  w.L_GamenName.Caption = QString::fromUtf8(t.name);
  for (int b = 0; b < 8; ++b)
    w.L_WakuColor1[b].BackColor = w.L_WakuColor2[b].BackColor = in.bracketColours[b];
  FillDifferenceWindowHeader(w, m, results, in);
}

void FillDifferenceWindowHeader(DifferenceWindow& w, DifferenceMember m,
                                const PatternDifferenceResultArray& results,
                                const DifferenceWindowInputs& in) {
  for (int col = 0; col < 5; ++col)
    w.L_PTN[col].Caption = in.snapshots[SnapshotOfColumn(col)].RacePatternCode;
  w.L_PTNC.Caption = in.snapshots[0].AdjPatternCode;
  MarkResultHits(w.L_TekicyuColor3, in.resultPairs);

  std::array<RankingEntry, 8> entries{};
  std::array<int, 8> smallest{}, crosses{};
  for (int b = 0; b < 8; ++b) {
    const bool inPlay = in.present[b] == 1;
    w.L_Saisyo1[b].Caption = w.L_Saisyo2[b].Caption =
        inPlay ? in.minPopularity[b].Caption : QString();
    // Parsed even for brackets not in play; the entry is marked out of play anyway.
    const int mp = MinPopularityOf(in.minPopularity[b].Caption);
    long long product = 1;
    int largest = 0;
    // Starts at 9, so a bracket found in no matrix keeps 9, the same cap as v.
    smallest[b] = 9;
    for (int col = 0; col < 5; ++col) {
      ResultLabel &rank = w.L_Par[col][b], &cross = w.L_Jun[col][b], &mark = w.L_Mark[col][b];
      if (!inPlay) {
        rank.Caption.clear(), cross.Caption.clear(), mark.Caption.clear();
        continue;
      }
      const DifferenceMatrix& r = results[SnapshotOfColumn(col)].member(m);
      const int p = positionOf(r, b + 1);
      // Defaults to 9 when the bracket is missing from the matrix. Otherwise it takes the least of
      // the three ranks, capped at 9: ranks 3, 5 and 2 give 2.
      int v = 9;
      if (p >= 0)
        v = std::min({9, int(r.FrequencyRank[p]), int(r.QuantityRank[p]), int(r.CompositeRank[p])});
      rank.Caption = QString::number(v);
      product *= v;
      smallest[b] = std::min(smallest[b], v);
      largest = std::max(largest, v);
      // Crossed only from the sixth popularity position on, and only with a frequency index of 280
      // or more.
      const bool crossed = p >= 5 && r.FrequencyIndex[p] >= 280;
      cross.Caption = crossed ? QStringLiteral("×") : QString();
      crosses[b] += crossed ? 1 : 0;
      mark.Caption = snapshotMark(v);
    }
    // The product with its largest factor removed. Ranks 2, 3, 9, 1 and 4 give 216 / 9 = 24. The
    // largest > 0 test avoids dividing by zero when every rank is 0; out-of-play brackets get
    // 9999.
    const long long v = inPlay && largest > 0 ? product / largest : 9999;
    // The last field combines score and minimum popularity: a score of 24 with popularity 3 gives
    // 243.
    entries[b] = RankingEntry{inPlay, double(v), mp, double(v * 10 + mp)};
  }
  const std::array<int, 8> ranks = ConsolidatedRanks(entries, false);
  for (int b = 0; b < 8; ++b) {
    if (!entries[b].InPlay) {
      w.L_C_HJun[b].Caption.clear();
      w.L_C_HJun[b].Tag.clear();
      w.L_C_Mark[b].Caption.clear();
      w.L_C_Jun[b].Caption.clear();
      continue;
    }
    const int v = static_cast<int>(entries[b].Score), mp = entries[b].MinPop;
    // Rank 9 shows as blank.
    w.L_C_HJun[b].Caption = ranks[b] == 9 ? QString() : QString::number(ranks[b]);
    // The tag keeps the bracket's least snapshot rank for whoever reads this window back.
    w.L_C_HJun[b].Tag = QString::number(smallest[b]);
    w.L_C_Mark[b].Caption = consolidatedMark(v);
    QString elimination;
    // A score of 121 to 179 with at least one cross and minimum popularity 4 or more gives "X".
    // For example, 150 with one cross and popularity 4 gives "X".
    if (v >= 121 && v <= 179 && crosses[b] >= 1 && mp >= 4) elimination = QStringLiteral("X");
    // This overrides "X" from 180 up, but needs popularity 5 or more: a score of 180 with
    // popularity 4 gets no mark.
    if (v >= 180 && crosses[b] >= 1 && mp >= 5) elimination = QStringLiteral("XX");
    w.L_C_Jun[b].Caption = elimination;
  }
}

void ShowDifference(DifferenceWindow& w, DifferenceMember m, const DifferenceMatrix& r,
                    int snapshot, const DifferenceWindowInputs& in) {
  w.Label6_1.Caption = w.Label6_22.Caption = SnapshotName(snapshot);
  const bool divergence = m == DifferenceMember::OddsDivergence;
  // Divergence sums are rounded to whole numbers; the other members' sums show up to 10
  // significant digits.
  auto sum = [&](float s) {
    return divergence ? vb::Format(s, QStringLiteral("0")) : QString::number(double(s), 'g', 10);
  };
  for (int k = 0; k < 8; ++k) {
    // Pairs each label row with its text so that a single loop can write or blank them.
    const std::array<std::pair<BracketLabels*, QString>, 20> numbers{{
        {&w.L_HHTM, QString::number(r.RowMinusCount[k])},
        {&w.L_HHTP, QString::number(r.RowPlusCount[k])},
        {&w.L_HVTM, QString::number(r.ColumnMinusCount[k])},
        {&w.L_HVTP, QString::number(r.ColumnPlusCount[k])},
        {&w.L_HTM, QString::number(r.TotalMinusCount[k])},
        {&w.L_HTP, QString::number(r.TotalPlusCount[k])},
        {&w.L_HT, QString::number(r.TotalCount[k])},
        {&w.L_SHTM, sum(r.RowMinusSum[k])},
        {&w.L_SHTP, sum(r.RowPlusSum[k])},
        {&w.L_SVTM, sum(r.ColumnMinusSum[k])},
        {&w.L_SVTP, sum(r.ColumnPlusSum[k])},
        {&w.L_STM, sum(r.TotalMinusSum[k])},
        {&w.L_STP, sum(r.TotalPlusSum[k])},
        {&w.L_ST, sum(r.TotalSum[k])},
        {&w.L_HHS, QString::number(r.FrequencyIndex[k])},
        {&w.L_HHJ, QString::number(r.FrequencyRank[k])},
        {&w.L_HSS, QString::number(r.QuantityIndex[k])},
        {&w.L_HSJ, QString::number(r.QuantityRank[k])},
        {&w.L_HFS, QString::number(r.CompositeIndex[k])},
        {&w.L_HFJ, QString::number(r.CompositeRank[k])},
    }};
    const std::array<std::pair<BracketLabels*, qint16>, 3> indexCells{
        {{&w.L_HHSC, r.FrequencyIndex[k]}, {&w.L_HSSC, r.QuantityIndex[k]},
         {&w.L_HFSC, r.CompositeIndex[k]}}};
    const bool blank = r.BracketLabel[k].trimmed().isEmpty();
    const int d = BracketOfHeading(r.BracketLabel[k]);
    // A blank row also hides its hit markers: no bracket stands there.
    const bool hit = !blank && d != 0 && w.L_TekicyuColor3[d - 1].Tag == QLatin1String("1");
    for (ResultLabel* l : {&w.L_TekicyuColor1[k], &w.L_TekicyuColor2[k]}) {
      l->Visible = hit;
      if (hit) l->BackColor = colour::kLightGreen;
    }
    w.L_OWakuNo[k].Caption = w.L_JWakuNo[k].Caption = blank ? QString() : r.BracketLabel[k];
    w.L_OHantei[k].Caption = w.L_JHantei[k].Caption = blank ? QString() : r.CategoryMark[k];
    // White when the row is blank or its heading names no bracket (d == 0).
    const unsigned bracketColour =
        blank || d == 0 ? colour::kWhite : in.bracketColours[d - 1];
    w.L_WakuColorH[k].BackColor = w.L_WakuColorV[k].BackColor = bracketColour;
    for (const auto& [labels, text] : numbers) (*labels)[k].Caption = blank ? QString() : text;
    // Index cells turn red at 100 or more.
    for (const auto& [cells, index] : indexCells)
      (*cells)[k].BackColor = !blank && index >= 100 ? colour::kRed : colour::kWhite;
  }
  ShowSnapshotPopularity(w.L_Kai1, w.L_Kai2, in.snapshots[snapshot], in.present);
  ShowMatrixCells({w.L_OWaku, w.L_JWaku, w.L_OOdds, w.L_JJuni}, r.PairLabel, r.FirstValue,
                  r.FirstColour, r.SecondValue, r.SecondColour);
}

}  // namespace bv

namespace bv {

namespace {

// Built anew on each call, so every procedure sees the run's current snapshots, presence, minimum
// popularities, colours and result pairs.
DifferenceWindowInputs runInputs() {
  return DifferenceWindowInputs{BracketSnapshots(), BracketPresent(),
                                bracketAnalysis().L_PTYMin, runState().bracketColours,
                                CurrentResultPairs()};
}

}  // namespace

// mode serves both as the window's index and as its DifferenceMember.
void FillDifferenceWindowHeader(int mode) {
  FillDifferenceWindowHeader(DifferenceWindows()[mode], static_cast<DifferenceMember>(mode),
                             PatternDifferenceResults(), runInputs());
}

void SetupDifferenceWindow(int mode) {
  SetupDifferenceWindow(DifferenceWindows()[mode], static_cast<DifferenceMember>(mode),
                        PatternDifferenceResults(), runInputs());
}

void ShowDifference(int mode, int snapshot) {
  const auto m = static_cast<DifferenceMember>(mode);
  // Shows member m of snapshot n's result.
  ShowDifference(DifferenceWindows()[mode], m, PatternDifferenceResults()[snapshot].member(m),
                 snapshot, runInputs());
}

}  // namespace bv
