/*
 * Writes one bracket snapshot onto the analysis panel's labels. Each of the eight brackets either
 * gets its row filled or, when out of play, has its captions cleared, its colour cells set to
 * white and its category marker hidden. Colour codes become back colours through ColourOfCode, and
 * the category code decides where the marker sits horizontally. The snapshot-wide SD and race
 * pattern code are written last.
 */
#include "analysis/snapshots/bracket_snapshot_display.h"

#include "platform/vb_strings.h"

namespace bv {

namespace {

// The "0.0" format always shows one decimal, so a share of 7 appears as 7.0.
QString Tenth(float v) { return vb::Format(v, QStringLiteral("0.0")); }

// k asterisks; for a negative k, -k lower-case "x".
QString LevelMarks(int k) {
  // A ratio level of -1 shows as "x", level 2 as "**", and level 0 as an empty caption.
  return k >= 0 ? QString(k, QLatin1Char('*')) : QString(-k, QLatin1Char('x'));
}

// Left edge of the category marker under the Hi, Me or Lo column.
constexpr int kCategoryMarkerLeft[] = {0, 3780, 4260, 4740};

}  // namespace

// Any code other than 1 or 2 falls to white, including 0 and out-of-range values.
unsigned ColourOfCode(int code) {
  switch (code) {
    case 1:
      return colour::kLightOrange;
    case 2:
      return colour::kRed;
    default:
      return colour::kWhite;
  }
}

void ShowBracketSnapshot(BracketAnalysis& a, const BracketSnapshot& s,
                         const BracketPresence& present) {
  for (int i = 0; i < kBracketCount; ++i) {
    const BracketStats& b = s.Brackets[i];
    // Only a presence of exactly 1 counts as in play; any other value blanks the row.
    if (present[i] != 1) {
      for (BracketLabels* l :
           {&a.L_PTY, &a.L_Tan, &a.L_TRitu, &a.L_TRituAsu, &a.L_KRitu, &a.L_KRituAsu,
            &a.L_HRitu, &a.L_HRituAsu, &a.L_HRituJun, &a.L_KijunHi, &a.L_KijunMe, &a.L_KijunLo,
            &a.L_HKubun, &a.L_AsuTotal, &a.L_AsutJun, &a.L_Sisu, &a.L_SisuJun, &a.L_Hantei,
            &a.L_Juni, &a.L_HanteiMark})
        (*l)[i].Caption.clear();
      for (BracketLabels* l : {&a.L_SColor, &a.L_TColor, &a.L_KRColor, &a.L_HColor, &a.L_JColor})
        (*l)[i].BackColor = colour::kWhite;
      // Hiding the marker keeps one placed by an earlier call from staying visible on a blank row.
      a.L_KColor[i].Visible = false;
      continue;
    }
    a.L_PTY[i].Caption = QString::number(b.Popularity);
    a.L_Tan[i].Caption = b.WinFavouriteMark;
    a.L_SColor[i].BackColor = b.WinFavouriteFlag == 1 ? colour::kYellow : colour::kWhite;
    a.L_TRitu[i].Caption = Tenth(b.VoteShare);
    a.L_TColor[i].BackColor = ColourOfCode(b.VoteShareColour);
    a.L_TRituAsu[i].Caption = LevelMarks(b.VoteShareLevel);
    a.L_KRitu[i].Caption = Tenth(b.PatternTableValue);
    a.L_KRColor[i].BackColor = ColourOfCode(b.PatternTableColour);
    a.L_KRituAsu[i].Caption = LevelMarks(b.PatternTableLevel);
    a.L_HRitu[i].Caption = Tenth(b.Ratio);
    a.L_HColor[i].BackColor = b.RatioFlag == 1 ? colour::kLightOrange : colour::kWhite;
    a.L_HRituAsu[i].Caption = LevelMarks(b.RatioLevel);
    a.L_HRituJun[i].Caption = QString::number(b.RatioRank);
    a.L_KijunHi[i].Caption = Tenth(b.StandardShareHi);
    a.L_KijunMe[i].Caption = Tenth(b.StandardShareMe);
    a.L_KijunLo[i].Caption = Tenth(b.StandardShareLo);
    // Codes 1 to 3 index the left-edge table, whose element 0 is unused. For example, code 2 (Ｍ)
    // puts the marker at 4260.
    if (b.CategoryCode >= 1 && b.CategoryCode <= 3) {
      a.L_KColor[i].Visible = true;
      a.L_KColor[i].Left = kCategoryMarkerLeft[b.CategoryCode];
    } else {
      a.L_KColor[i].Visible = false;
    }
    a.L_HKubun[i].Caption = b.CategoryMark;
    a.L_AsuTotal[i].Caption = QString::number(b.LevelTotal);
    a.L_AsutJun[i].Caption = QString::number(b.LevelTotalRank);
    a.L_Sisu[i].Caption = QString::number(b.Index);
    a.L_SisuJun[i].Caption = QString::number(b.IndexRank);
    a.L_Hantei[i].Caption = QString::number(b.JudgementValue);
    a.L_Juni[i].Caption = QString::number(b.JudgementRank);
    a.L_JColor[i].BackColor = b.TopFourFlag == 1 ? colour::kLightOrange : colour::kWhite;
    a.L_HanteiMark[i].Caption = b.JudgementMark;
  }
  // These two labels are written even when no bracket is in play.
  a.L_SD.Caption = Tenth(s.SD);
  a.L_PTN.Caption = s.RacePatternCode;
}

}  // namespace bv
