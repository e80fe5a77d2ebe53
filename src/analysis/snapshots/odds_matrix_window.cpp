/*
 * Fills the widget-free odds-matrix window model from analysis results. ShowOddsMatrix writes one
 * snapshot's matrix panel: per popularity position the bracket heading, colours, hit highlight,
 * totals and marks, then the cell captions and inversion bars. SetupOddsMatrixWindow writes the
 * consolidation panel over the five snapshot columns, summing each bracket's percentages, best
 * rank and "×" count, then ranks the brackets on those sums. The hit highlight in ShowOddsMatrix
 * reads the L_TekicyuColor3 tags that SetupOddsMatrixWindow hands to MarkResultHits.
 */
#include "analysis/snapshots/odds_matrix_window.h"

#include "platform/vb_strings.h"

namespace bv {

namespace {

// Any bracket outside 1 to 8 falls back to white; bracket 3 takes colours[2].
unsigned bracketColourOf(int bracket, const std::array<unsigned, 8>& colours) {
  return bracket >= 1 && bracket <= 8 ? colours[bracket - 1] : colour::kWhite;
}

// The position (0 to 7) of bracket b (1 to 8) in a result.
int positionOf(const OddsMatrixResult& r, int bracket) {
  // Returns -1 when the bracket appears at no position, which SetupOddsMatrixWindow treats as a
  // blank cell.
  for (int p = 0; p < 8; ++p)
    if (r.BracketNumber[p] == bracket) return p;
  return -1;
}

}  // namespace

// Expects snapshot 0 (Thru) to 4; the index goes into the table unchecked.
QString SnapshotName(int snapshot) {
  static const char* const names[] = {"Thru", "1st", "2nd", "3rd", "4th"};
  return QString::fromLatin1(names[snapshot]);
}

void ShowMatrixCells(MatrixCellLabels l, const CellTexts& pairs, const CellTexts& first,
                     const CellColours& firstColour, const CellTexts& second,
                     const CellColours& secondColour) {
  // The same pair text goes into both matrices' cell labels.
  for (int c = 0; c < kMatrixCellCount; ++c) {
    l.L_OWaku[c].Caption = l.L_JWaku[c].Caption = pairs[c];
    l.L_OOdds[c].Caption = first[c];
    l.L_OOdds[c].ForeColor = firstColour[c];
    l.L_JJuni[c].Caption = second[c];
    l.L_JJuni[c].ForeColor = secondColour[c];
  }
}

// Function-local static: one instance for the run, built on first call.
OddsMatrixWindow& oddsMatrixWindow() {
  static OddsMatrixWindow w;
  return w;
}

void ShowOddsMatrix(OddsMatrixWindow& w, const OddsMatrixResult& r, int snapshot,
                    const BracketSnapshot& shown, const BracketPresence& present,
                    const std::array<unsigned, 8>& bracketColours) {
  w.Label6_1.Caption = SnapshotName(snapshot);
  w.Label6_30.Caption = w.Label6_1.Caption;
  for (int p = 0; p < 8; ++p) {
    w.L_OWakuNo[p].Caption = w.L_JWakuNo[p].Caption = r.BracketLabel[p];
    // BracketOfHeading turns the position's heading into a bracket number; d == 0 disables the hit
    // test below.
    const int d = BracketOfHeading(r.BracketLabel[p]);
    const unsigned c = bracketColourOf(d, bracketColours);
    w.L_WakuColorH[p].BackColor = w.L_WakuColorV[p].BackColor = c;
    const bool hit = d != 0 && w.L_TekicyuColor3[d - 1].Tag == QLatin1String("1");
    // Both hit labels share visibility; the green back colour is set only when shown.
    for (ResultLabel* l : {&w.L_TekicyuColor1[p], &w.L_TekicyuColor2[p]}) {
      l->Visible = hit;
      if (hit) l->BackColor = colour::kLightGreen;
    }
    // A blank heading means no bracket at this position, so its numeric captions are cleared
    // rather than showing zeros.
    const bool blank = r.BracketLabel[p].trimmed().isEmpty();
    auto put = [&](BracketLabels& l, const QString& text) { l[p].Caption = blank ? QString() : text; };
    put(w.L_HTM, QString::number(r.PositionTotalB[p]));
    put(w.L_TP, QString::number(r.PositionTotalA[p]));
    // The total is A plus B, e.g. A 12 and B 7 give "19".
    put(w.L_T, QString::number(r.PositionTotalA[p] + r.PositionTotalB[p]));
    put(w.L_Per, vb::Format(r.Percentage[p], QStringLiteral("0")));
    put(w.L_Juni, QString::number(r.Rank[p]));
    put(w.L_HMark, r.Mark[p]);
    put(w.L_VMark, r.Mark[p]);
    // Category marks are written even for blank positions.
    w.L_OHantei[p].Caption = w.L_JHantei[p].Caption = r.CategoryMark[p];
  }
  ShowSnapshotPopularity(w.L_Kai1, w.L_Kai2, shown, present);
  ShowMatrixCells({w.L_OWaku, w.L_JWaku, w.L_OOdds, w.L_JJuni}, r.PairLabel, r.OddsText,
                  r.OddsColour, r.PopularityText, r.PopularityColour);
  // One ■ per inversion, e.g. 3 gives "■■■"; negative counts clamp to an empty caption.
  for (int c = 0; c < kMatrixCellCount; ++c) {
    w.L_OLevel[c].Caption = w.L_JLevel[c].Caption =
        QString(std::max(0, r.InversionCount[c]), QChar(0x25A0));
  }
}

void SetupOddsMatrixWindow(OddsMatrixWindow& w, const OddsMatrixResultArray& results,
                           const OddsMatrixInputs& in) {
  w.Caption = QStringLiteral("枠連オッズマトリクス分析");
  // Columns 0 to 3 hold snapshots 1 to 4 and column 4 holds Thru (0).
  for (int col = 0; col < 5; ++col)
    w.L_PTN[col].Caption = in.snapshots[SnapshotOfColumn(col)].RacePatternCode;
  w.L_PTNC.Caption = in.snapshots[0].AdjPatternCode;

  std::array<RankingEntry, 8> entries{};
  std::array<int, 8> best{}, crosses{};
  for (int b = 0; b < 8; ++b) {
    const bool inPlay = in.present[b] == 1;
    w.L_WakuColor1[b].BackColor = w.L_WakuColor2[b].BackColor = in.bracketColours[b];
    w.L_Saisyo1[b].Caption = w.L_Saisyo2[b].Caption =
        inPlay ? in.minPopularity[b].Caption : QString();
    // Score and Key stay 0 here and are filled once every column has been read.
    entries[b] = RankingEntry{inPlay, 0.0, MinPopularityOf(in.minPopularity[b].Caption), 0.0};
    // 9 remains when no column gives the bracket a rank; it ends up in the L_C_HJun tag.
    best[b] = 9;
  }
  std::array<float, 8> score{};
  for (int col = 0; col < 5; ++col) {
    const OddsMatrixResult& r = results[SnapshotOfColumn(col)];
    for (int b = 0; b < 8; ++b) {
      const int p = positionOf(r, b + 1);
      // Out-of-play brackets and brackets missing from this result get blank cells and add nothing
      // to score, best or crosses.
      if (in.present[b] != 1 || p < 0) {
        w.L_Par[col][b].Caption.clear();
        w.L_Jun[col][b].Caption.clear();
        w.L_Mark[col][b].Caption.clear();
        continue;
      }
      w.L_Par[col][b].Caption = vb::Format(r.Percentage[p], QStringLiteral("0"));
      w.L_Jun[col][b].Caption = QString::number(r.Rank[p]);
      w.L_Mark[col][b].Caption = r.Mark[p];
      score[b] += r.Percentage[p];
      best[b] = std::min<int>(best[b], r.Rank[p]);
      if (r.Mark[p] == QStringLiteral("×")) ++crosses[b];
    }
  }
  MarkResultHits(w.L_TekicyuColor3, in.resultPairs);
  for (int b = 0; b < 8; ++b) {
    entries[b].Score = score[b];
    // Key combines the summed percentage with the minimum popularity, e.g. score 152.5 and MinPop
    // 3 give 1528.
    entries[b].Key = static_cast<float>(score[b] * 10.0f + static_cast<float>(entries[b].MinPop));
  }
  const std::array<int, 8> ranks = ConsolidatedRanks(entries, true);
  for (int b = 0; b < 8; ++b) {
    const int e = ranks[b];
    // Rank 9 is shown blank; ranks 1 and 2 get ● and ○, 3 and 4 △ and a yellow back colour.
    w.L_C_HJun[b].Caption = e == 9 ? QString() : QString::number(e);
    w.L_C_Mark[b].Caption = e == 1   ? QStringLiteral("●")
                            : e == 2 ? QStringLiteral("○")
                            : e <= 4 ? QStringLiteral("△")
                                     : QString();
    w.L_C_HJunColor[b].BackColor = e <= 4 ? colour::kYellow : colour::kWhite;
    const bool inPlay = in.present[b] == 1;
    // One "×" column gives "X", two or more give "XX".
    w.L_C_Jun[b].Caption = !inPlay || crosses[b] == 0 ? QString()
                           : crosses[b] == 1         ? QStringLiteral("X")
                                                     : QStringLiteral("XX");
    w.L_C_HJun[b].Tag = QString::number(best[b]);
  }
}

}  // namespace bv
