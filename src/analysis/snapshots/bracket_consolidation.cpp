/*
 * Writes the Consolid.B and Consolid.A panels from the five snapshots, one bracket at a time, and
 * returns per-bracket figures for ConsolidateTotals. Each bracket gets its hit and colour cells
 * first, then the five snapshot columns, then the minimum popularity and maximum share over the
 * snapshots. ConsolidA reads those two through the figures, so this order must be kept. For
 * out-of-play brackets captions are cleared and cells whitened, but ConsolidBValue, the minimum
 * popularity and the maximum share are still computed.
 */
#include "analysis/snapshots/bracket_consolidation.h"

#include <algorithm>

#include "analysis/snapshots/bracket_snapshot_display.h"
#include "analysis/snapshots/race_pattern.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

QString Tenth(float v) { return vb::Format(v, QStringLiteral("0.0")); }

// The snapshot of a "Consolid.B" column: columns 1 to 4 the captures, 5 Thru.
int SnapshotOfColumn(int c) { return c == 5 ? 0 : c; }

// Clears the caption and whitens only the given cells; the caption's own colour stays.
void Blank(ResultLabel& caption, std::initializer_list<ResultLabel*> cells = {}) {
  caption.Caption.clear();
  for (ResultLabel* c : cells) c->BackColor = colour::kWhite;
}

// White for 0, yellow for 1, red for 2 or more.
unsigned CountColour(int n) {
  return n <= 0 ? colour::kWhite : n == 1 ? colour::kYellow : colour::kRed;
}

void HitAndColourCells(BracketAnalysis& a, int k, const ConsolidationInputs& in) {
  // The hit test takes the 1-based bracket number. All hit and bracket-colour cells are painted
  // whether or not the bracket is in play.
  const unsigned hit = IsResultHit(k + 1, in.resultPairs) ? colour::kLightGreen : colour::kWhite;
  for (BracketLabels* l :
       {&a.L_TekicyuColor1, &a.L_TekicyuColor2, &a.L_TekicyuColor3, &a.L_TekicyuColor4})
    (*l)[k].BackColor = hit;
  for (BracketLabels* l : {&a.L_WakuColor1, &a.L_WakuColor2, &a.L_WakuColor3, &a.L_WakuColor4,
                           &a.L_WakuColor5, &a.L_WakuColor6})
    (*l)[k].BackColor = in.bracketColours[k];
}

void SnapshotColumns(BracketAnalysis& a, int k, const BracketSnapshotArray& snapshots,
                     bool inPlay) {
  for (int c = 1; c <= 5; ++c) {
    const BracketAnalysis::Column col = a.column(c);
    // Column c reads snapshot SnapshotOfColumn(c).
    const BracketStats& b = snapshots[SnapshotOfColumn(c)].Brackets[k];
    if (!inPlay) {
      for (BracketLabels* l : {col.TRitu, col.PTY, col.HKubun, col.HanteiMark, col.Juni})
        (*l)[k].Caption.clear();
      (*col.TColor)[k].BackColor = colour::kWhite;
      (*col.JColor)[k].BackColor = colour::kWhite;
      continue;
    }
    (*col.TRitu)[k].Caption = Tenth(b.VoteShare);
    // Colour codes above 2 leave TColor as it was.
    if (b.VoteShareColour <= 2) (*col.TColor)[k].BackColor = ColourOfCode(b.VoteShareColour);
    (*col.PTY)[k].Caption = QString::number(b.Popularity);
    (*col.HKubun)[k].Caption = b.CategoryMark;
    (*col.HanteiMark)[k].Caption = b.JudgementMark;
    (*col.Juni)[k].Caption = QString::number(b.JudgementRank);
    (*col.JColor)[k].BackColor = b.TopFourFlag == 1 ? colour::kLightOrange : colour::kWhite;
  }
}

// Consolid.B: the value of the three best judgement ranks and its mark.
void ConsolidB(BracketAnalysis& a, int k, const BracketSnapshotArray& snapshots, bool inPlay,
               BracketConsolidationFigures& f) {
  // Ranks of every snapshot, sorted ascending, so r1 to r3 are the three best. Ranks 1, 2 and 3
  // give (1 + 0.1) * 6 = 6.6, which CInt makes 7, marked ○.
  std::array<int, kSnapshotCount> ranks{};
  for (int n = 0; n < kSnapshotCount; ++n) ranks[n] = snapshots[n].Brackets[k].JudgementRank;
  std::sort(ranks.begin(), ranks.end());
  const int r1 = ranks[0], r2 = ranks[1], r3 = ranks[2];
  f.ConsolidBValue = static_cast<float>((1 + r1 / 10.0) * (r1 * r2 * r3));
  if (!inPlay) {
    a.L_HanteiS[k].Caption.clear();
    a.L_HanteiMarkS[k].Caption.clear();
    return;
  }
  const int n = vb::CInt(f.ConsolidBValue);
  a.L_HanteiS[k].Caption = QString::number(n);
  QString mark;
  // Values 101 to 300 get no mark. From 301, × is given only when no snapshot's pattern accepts
  // the bracket's popularity with result 1.
  if (n <= 5)
    mark = QStringLiteral("●");
  else if (n <= 10)
    mark = QStringLiteral("○");
  else if (n <= 100)
    mark = QStringLiteral("△");
  else if (n >= 301) {
    bool accepted = false;
    for (const BracketSnapshot& s : snapshots)
      if (IsPatternAcceptedAtLevel(s.RacePatternCode, s.Brackets[k].Popularity) == 1)
        accepted = true;
    if (!accepted) mark = QStringLiteral("×");
  }
  a.L_HanteiMarkS[k].Caption = mark;
}

// Consolid.A: win-favourite count, share-level counts, maximum share, level totals, value.
void ConsolidA(BracketAnalysis& a, int k, const BracketSnapshotArray& snapshots, bool inPlay,
               BracketConsolidationFigures& f) {
  if (!inPlay) {
    Blank(a.L_CA_Tan[k], {&a.L_CA_TanColor[k]});
    Blank(a.L_TC_Tan[k]);
    Blank(a.L_CA_Tritu3L[k], {&a.L_CA_Tritu3LColor[k]});
    Blank(a.L_CA_Tritu2L[k], {&a.L_CA_Tritu2LColor[k]});
    Blank(a.L_CA_Tritu1L[k], {&a.L_CA_Tritu1LColor[k]});
    Blank(a.L_CA_TrituT[k], {&a.L_CA_TrituTColor[k]});
    Blank(a.L_CA_TrituM[k], {&a.L_CA_TrituMColor[k]});
    Blank(a.L_TC_TrituM[k]);
    Blank(a.L_CA_TrituMAsu[k]);
    Blank(a.L_TC_TrituMAsu[k]);
    Blank(a.L_CA_Asu1[k], {&a.L_CA_Asu1Color[k]});
    Blank(a.L_CA_Asu2[k], {&a.L_CA_Asu2Color[k]});
    Blank(a.L_CA_Asu3[k], {&a.L_CA_Asu3Color[k]});
    Blank(a.L_CA_Hantei[k], {&a.L_CA_HanteiColor[k]});
    Blank(a.L_CA_Mark[k]);
    return;
  }
  int favourites = 0, l3 = 0, l2 = 0, l1 = 0;
  for (const BracketSnapshot& s : snapshots) {
    const BracketStats& b = s.Brackets[k];
    // The mark is trimmed before comparing, so a padded "*" still counts.
    if (vb::Trim(b.WinFavouriteMark) == QLatin1String("*")) ++favourites;
    const float v = b.VoteShare;
    // Bands are 40 and up, 35 to 39.9 and 30 to 34.9; a share between them, such as 39.95, counts
    // in none.
    if (v >= 40.0f)
      ++l3;
    else if (v >= 35.0f && v <= 39.9f)
      ++l2;
    else if (v >= 30.0f && v <= 34.9f)
      ++l1;
  }
  a.L_CA_Tan[k].Caption = QString::number(favourites);
  // Total Consolidation shows at most two stars.
  a.L_TC_Tan[k].Caption = QString(std::min(favourites, 2), QLatin1Char('*'));
  a.L_CA_TanColor[k].BackColor = CountColour(favourites);
  a.L_CA_Tritu3L[k].Caption = QString::number(l3);
  a.L_CA_Tritu2L[k].Caption = QString::number(l2);
  a.L_CA_Tritu1L[k].Caption = QString::number(l1);
  a.L_CA_Tritu3LColor[k].BackColor = l3 > 0 ? colour::kRed : colour::kWhite;
  a.L_CA_Tritu2LColor[k].BackColor = l2 > 0 ? colour::kRed : colour::kWhite;
  a.L_CA_Tritu1LColor[k].BackColor = l1 > 0 ? colour::kYellow : colour::kWhite;
  // Weights the bands 3, 2, 1: one share of 41 and two of 31 give 5, red by CountColour.
  const int total = 3 * l3 + 2 * l2 + l1;
  a.L_CA_TrituT[k].Caption = QString::number(total);
  a.L_CA_TrituTColor[k].BackColor = CountColour(total);
  f.ShareMarkCount = static_cast<qint16>(favourites + l1 + l2 + l3);

  // Maximum share level.
  f.InPlayMaximumShare = f.MaximumShare;
  a.L_CA_TrituM[k].Caption = Tenth(f.MaximumShare);
  a.L_TC_TrituM[k].Caption = a.L_CA_TrituM[k].Caption;
  int level = 0;
  unsigned levelColour = colour::kWhite;
  // Levels: 40 and up 3, 30 to 39.9 2, 20 to 29.9 1, otherwise 0. The level is added to each level
  // total below.
  if (f.MaximumShare >= 40.0f) {
    level = 3;
    levelColour = colour::kRed;
  } else if (f.MaximumShare >= 30.0f && f.MaximumShare <= 39.9f) {
    level = 2;
    levelColour = colour::kRed;
  } else if (f.MaximumShare >= 20.0f && f.MaximumShare <= 29.9f) {
    level = 1;
    levelColour = colour::kLightOrange;
  }
  a.L_CA_TrituMAsu[k].Caption = QString(level, QLatin1Char('*'));
  a.L_TC_TrituMAsu[k].Caption = a.L_CA_TrituMAsu[k].Caption;
  a.L_CA_TrituMColor[k].BackColor = levelColour;

  // Level totals.
  int most = snapshots[0].Brackets[k].LevelTotal, least = most, net = 0;
  for (const BracketSnapshot& s : snapshots) {
    const int t = s.Brackets[k].LevelTotal;
    most = std::max(most, t);
    least = std::min(least, t);
    net += t;
  }
  // Level totals 4, 2, 3, 1 and 5 with level 2 give maximum 7, minimum 3 and net 17.
  f.LevelTotalMax = static_cast<qint16>(most + level);
  f.LevelTotalNet = static_cast<qint16>(net + level);
  const int minimum = least + level;
  a.L_CA_Asu1[k].Caption = QString::number(f.LevelTotalMax);
  a.L_CA_Asu1Color[k].BackColor = f.LevelTotalMax >= 5 ? colour::kRed : colour::kWhite;
  a.L_CA_Asu2[k].Caption = QString::number(minimum);
  a.L_CA_Asu2Color[k].BackColor = minimum >= 5 ? colour::kRed : colour::kWhite;
  a.L_CA_Asu3[k].Caption = QString::number(f.LevelTotalNet);
  a.L_CA_Asu3Color[k].BackColor = f.LevelTotalNet >= 25   ? colour::kRed
                                  : f.LevelTotalNet >= 20 ? colour::kLightOrange
                                                          : colour::kWhite;

  // Consolid.A judgement.
  f.ConsolidAValue = static_cast<qint16>(50 - f.ShareMarkCount - f.LevelTotalNet);
  const int v = f.ConsolidAValue;
  a.L_CA_Hantei[k].Caption = QString::number(v);
  a.L_CA_HanteiColor[k].BackColor = v < 0    ? colour::kRed
                                    : v <= 9 ? colour::kYellow
                                             : colour::kWhite;
  a.L_CA_Mark[k].Caption = v < 0     ? QStringLiteral("●")
                           : v <= 10 ? QStringLiteral("○")
                           : v <= 20 ? QStringLiteral("△")
                           : v <= 39 ? QString()
                                     : QStringLiteral("×");
}

}  // namespace

ConsolidationFigures ConsolidatePerBracket(BracketAnalysis& a,
                                           const BracketSnapshotArray& snapshots,
                                           const ConsolidationInputs& in) {
  for (int c = 1; c <= 5; ++c) {
    const BracketAnalysis::Column col = a.column(c);
    const BracketSnapshot& s = snapshots[SnapshotOfColumn(c)];
    col.PTN->Caption = s.RacePatternCode;
    col.SD->Caption = Tenth(s.SD);
  }
  ConsolidationFigures figures{};
  for (int k = 0; k < kBracketCount; ++k) {
    // Only a presence value of 1 counts as in play.
    const bool inPlay = in.present[k] == 1;
    BracketConsolidationFigures& f = figures[k];
    HitAndColourCells(a, k, in);
    SnapshotColumns(a, k, snapshots, inPlay);
    // A popularity of 9 or more, or shares that are all 0, leave these starting values.
    f.MinimumPopularity = 9;
    f.MaximumShare = 0.0f;
    for (const BracketSnapshot& s : snapshots) {
      const BracketStats& b = s.Brackets[k];
      if (b.Popularity < f.MinimumPopularity) f.MinimumPopularity = static_cast<quint8>(b.Popularity);
      if (b.VoteShare > f.MaximumShare) f.MaximumShare = b.VoteShare;
    }
    a.L_PTYMin[k].Caption = inPlay ? QString::number(f.MinimumPopularity) : QString();
    ConsolidB(a, k, snapshots, inPlay, f);
    ConsolidA(a, k, snapshots, inPlay, f);
  }
  return figures;
}

void ConsolidateBracketSnapshots(BracketAnalysis& a, BracketSnapshotArray& snapshots,
                                 const ConsolidationInputs& in, PatternLabels& labels) {
  // The totals need the per-bracket figures, so they run second.
  const ConsolidationFigures figures = ConsolidatePerBracket(a, snapshots, in);
  ConsolidateTotals(a, snapshots, in, figures, labels);
}

}  // namespace bv
