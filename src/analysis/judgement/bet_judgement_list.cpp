/*
 * Turns the sorted records of WKQ_KaimeBunseki3 into the 36 rows of the bet-judgement list model
 * and keeps each row's memo look and designation guide in step with CheckMemo and the bracket
 * planner's cells. BetJudgementStatement builds the select from the list's four sort buttons.
 * FillBetJudgementRows writes each record into its row through fillRow, carries the running
 * appearance total from row to row, and blanks the remaining rows. ApplyJudgementLooks and
 * ToggleCheckMemo later repaint rows that already hold a pair. They find that pair through the
 * WakuRen text kept in the L_PWakuren Tag, so they rely on a fill having run first.
 */
#include "analysis/judgement/bet_judgement_list.h"

#include <algorithm>

#include "analysis/judgement/check_memo.h"
#include "analysis/snapshots/work_tables.h"
#include "platform/vb_strings.h"
#include "racedata/pair_indices.h"

namespace bv {

namespace {

using vb::Format;
using vb::Int;
using vb::Mid;

namespace layout = judgement_layout;

// Button k of every sort group orders by key k.
const char* const kSortKeyTexts[kSortKeys] = {
    ",WakuNinki", ",Jun1",     ",Jun2",        ",MarkJun1", ",MarkJun2", ",Kesi", ",Odds",
    ",SRITU Desc", ",PKairi", ",BKairi", ",THSISU2 Desc", ",GRPH",     ",NOH"};

// Stands for a missing divergence; a field that really holds 9999 is shown blank as well.
constexpr float kNoDivergence = 9999.0f;
// A NOH value that marks a record without pattern data: its index columns stay empty and it adds
// nothing to the running total.
constexpr int kNoPatternData = 99;

// A single-precision field; Null reads 0.
float single(const QVariant& v) { return IsNullField(v) ? 0.0f : static_cast<float>(v.toDouble()); }
int whole(const QVariant& v) { return IsNullField(v) ? 0 : v.toInt(); }
// A single-precision field formatted "0.0"; Null gives an empty caption.
QString oneDecimal(const QVariant& v) {
  return IsNullField(v) ? QString() : Format(single(v), QStringLiteral("0.0"));
}
// A single-precision field as it converts to text, unformatted (seven significant digits).
QString plainNumber(const QVariant& v) {
  return IsNullField(v) ? QString() : QString::number(static_cast<double>(single(v)), 'g', 7);
}

// The band of a divergence: 9999 no value (empty, white), 100 or more yellow, 0 to 10
// light orange, below 0 cyan, between 10 and 100 white.
void showDivergence(ResultLabel& l, const QVariant& field) {
  const float v = IsNullField(field) ? kNoDivergence : single(field);
  if (v == kNoDivergence) {
    l.Caption.clear();
    l.BackColor = colour::kWhite;
    return;
  }
  l.Caption = Format(v, QStringLiteral("0.0"));
  // The bands are tested top down, so 150 is yellow, 5.0 light orange, -3 cyan and 50 white;
  // exactly 100 is yellow and exactly 10 light orange.
  if (v >= 100.0f) l.BackColor = colour::kYellow;
  else if (v >= 0.0f && v <= 10.0f) l.BackColor = colour::kLightOrange;
  else if (v < 0.0f) l.BackColor = colour::kCyan;
  else l.BackColor = colour::kWhite;
}

// The columns that a blank row empties (the pair's Tag with them).
std::array<JudgementColumn*, 21> blankedColumns(BetJudgementList& list) {
  return {&list.L_PNO,     &list.L_PWNinki, &list.L_PWakuren, &list.L_PWNKumi,
          &list.L_PJunKumi, &list.L_POdds,   &list.L_PSRitu,   &list.L_PRuiKei,
          &list.L_PKOdds,  &list.L_PKairi,  &list.L_PSKairi,  &list.L_PHSisu,
          &list.L_PKRitu,  &list.L_PHSisu2, &list.L_Tekicyu,  &list.L_GuideSitei,
          &list.L_Mark1,   &list.L_Mark2,   &list.L_Kesi,     &list.L_Zone,
          &list.L_NOH};
}

// markerColour paints both the border and the fill of the row's marker; emptyMemo false keeps the
// memo caption, as the fill without records needs.
void blankRow(BetJudgementList& list, int r, unsigned markerColour, bool emptyMemo) {
  for (JudgementColumn* column : blankedColumns(list)) {
    (*column)[r].Caption.clear();
    (*column)[r].Tag.clear();
  }
  // The divergence columns are coloured by showDivergence, so their white is reset here along with
  // their captions.
  list.L_PKairi[r].BackColor = colour::kWhite;
  list.L_PSKairi[r].BackColor = colour::kWhite;
  if (emptyMemo) list.L_Memo[r].Caption.clear();
  list.Ln_PX[r] = {markerColour, markerColour};
}

void showMarker(RowMarker& m, unsigned c) { m = {c, c}; }

// The memo look of row r from CheckMemo; false when the row has no pair.
bool showMemoLook(BetJudgementList& list, int r, int& k) {
  // k is passed back even when it is out of range, so a caller that hands it to DesignationGuide
  // gets an empty guide for a row without a pair.
  k = GetBracketPairIndex(list.L_PWakuren[r].Tag);
  if (k < 1 || k > kJudgementRows) return false;
  ShowPairMemoLook(list.L_PWakuren[r], list.L_Memo[r], IsPairMarked(k));
  return true;
}

void fillRow(BetJudgementList& list, int r, const BetJudgementRecord& rec,
             const ResultPairCaptions& resultPairs, const BracketPairCells& cells,
             bool someFilled, float& cumulative) {
  // Only the first class-1 row in fill order places the line, since the fill hides it first and it
  // is shown once here; row 3, for example, puts it at 1680 + 3 × 240 − 15 = 2385 twips.
  if (whole(rec.THSISU2KBN) == 1 && !list.L_KBN.Visible) {
    list.L_KBN.Y = layout::rowTop(r) - 15;
    list.L_KBN.Visible = true;
  }
  const QString dsp = FieldText(rec.WakuRenNinkiDSP);
  list.L_PNO[r].Caption = QString::number(r + 1);
  list.L_PWNinki[r].Caption = FieldText(rec.Wakuninki) + QStringLiteral("番");
  // WakuRen "35" gives the caption "3-5", which is the text later compared with the result pairs;
  // the raw text goes to the Tag for the memo and guide look-ups.
  list.L_PWakuren[r].Caption = Mid(rec.WakuRen, 1, 1) + "-" + Mid(rec.WakuRen, 2, 1);
  list.L_PWakuren[r].Tag = rec.WakuRen;
  list.L_PWNKumi[r].Caption = "(" + Mid(dsp, 1, 1) + "-" + Mid(dsp, 2, 1) + ")";
  list.L_PJunKumi[r].Caption = "(" + FieldText(rec.Jun1) + "-" + FieldText(rec.Jun2) + ")";
  list.L_POdds[r].Caption = oneDecimal(rec.Odds);
  list.L_Mark1[r].Caption = FieldText(rec.Mark1);
  list.L_Mark2[r].Caption = FieldText(rec.Mark2);
  list.L_Zone[r].Caption = FieldText(rec.GRPH);

  int k = 0;
  if (!showMemoLook(list, r, k)) {
    // A record without a valid pair: no look of its own and no guide.
    list.L_PWakuren[r].Bold = false;
    list.L_PWakuren[r].ForeColor = colour::kBlack;
    list.L_Memo[r].Caption = QStringLiteral("□");
  }
  list.L_GuideSitei[r].Caption = DesignationGuide(cells, k, someFilled);

  list.L_Tekicyu[r].Caption.clear();
  const int kesi = whole(rec.Kesi);
  // A Kesi of 1 shows "X", a Kesi of 2 or more shows "XX", and 0 or below shows nothing.
  list.L_Kesi[r].Caption = QString(std::clamp(kesi, 0, 2), QLatin1Char('X'));

  showDivergence(list.L_PKairi[r], rec.pkairi);
  showDivergence(list.L_PSKairi[r], rec.BKairi);

  if (whole(rec.NOH) == kNoPatternData) {
    for (JudgementColumn* c : {&list.L_PHSisu2, &list.L_PKRitu, &list.L_PHSisu, &list.L_PKOdds,
                               &list.L_PSRitu, &list.L_NOH})
      (*c)[r].Caption.clear();
  } else {
    list.L_PHSisu2[r].Caption = plainNumber(rec.THSISU2);
    list.L_PKRitu[r].Caption = oneDecimal(rec.TKRITU);
    list.L_PHSisu[r].Caption = oneDecimal(rec.THSISU);
    list.L_PKOdds[r].Caption = oneDecimal(rec.KOdds);
    list.L_PSRitu[r].Caption = oneDecimal(rec.SRITU);
    list.L_NOH[r].Caption = FieldText(rec.NOH);
    // The appearance % (a double field, read as one so that 0.35 rounds to 0.4) rounded
    // half up to one decimal, summed in single precision.
    const double sritu = IsNullField(rec.SRITU) ? 0.0 : rec.SRITU.toDouble();
    cumulative = static_cast<float>(static_cast<double>(cumulative) + Int(sritu * 10 + 0.5) / 10);
  }
  // cumulative is passed by reference through all rows, so each row shows its own rounded % plus
  // every earlier row's; a no-pattern row repeats the total of the rows above it.
  list.L_PRuiKei[r].Caption = Format(cumulative, QStringLiteral("0.0"));

  // The Kesi colour is set first so that a hit found below overrides it with light green.
  showMarker(list.Ln_PX[r], kesi == 0   ? colour::kWhite
                            : kesi == 1 ? colour::kSilver
                                        : colour::kGrey);

  const QString pair = list.L_PWakuren[r].Caption.trimmed();
  for (const QString& result : resultPairs) {
    // Empty result captions are passed over; a match turns the marker light green and puts "●"
    // into L_Tekicyu, which was cleared above.
    if (result.trimmed().isEmpty() || result.trimmed() != pair) continue;
    showMarker(list.Ln_PX[r], colour::kLightGreen);
    list.L_Tekicyu[r].Caption = QStringLiteral("●");
  }
}

}  // namespace

BetJudgementList& betJudgementList() {
  // One list for the whole run, built on first use.
  static BetJudgementList list;
  return list;
}

QString BetJudgementOrder(const std::array<int, kSortGroups>& buttons) {
  QString order = QStringLiteral("THSISU2KBN");
  // With the default buttons {5, 7, 7, 7} the order reads "THSISU2KBN,Kesi,SRITU Desc,SRITU
  // Desc,SRITU Desc,WakuRen".
  for (int k : buttons) order += QString::fromLatin1(kSortKeyTexts[k >= 0 && k < kSortKeys ? k : 0]);
  return order + QStringLiteral(",WakuRen");
}

QString BetJudgementStatement(const std::array<int, kSortGroups>& buttons) {
  return QStringLiteral("Select * From WKQ_KaimeBunseki3 Order by ") + BetJudgementOrder(buttons);
}

bool SomeBracketDesignated(const BracketPairCells& cells) {
  // Only value 1 (shown "●") counts; a bracket designated 2 does not.
  for (int i = 0; i < kJudgementRows; ++i)
    if (cells[i].Designation1 == 1 || cells[i].Designation2 == 1) return true;
  return false;
}

QString DesignationGuide(const BracketPairCells& cells, int k, bool someFilled) {
  if (k < 1 || k > kJudgementRows) return QString();
  const PlannerCombo& e = cells[k - 1];
  // Example: designations 2 and 2 with odds give "●" while no bracket carries "●", and nothing
  // once some bracket does, since neither of the two is 1.
  const bool both = e.Designation1 != 0 && e.Designation2 != 0;
  const bool filled = e.Designation1 == 1 || e.Designation2 == 1;
  return e.Odds > 0 && both && (!someFilled || filled) ? QStringLiteral("●") : QString();
}

void FillBetJudgementRows(BetJudgementList& list, const BetJudgementRecords& records,
                          const ResultPairCaptions& resultPairs, const BracketPairCells& cells) {
  // Hidden first so that fillRow can place the line again above the first class-1 row, or leave it
  // hidden when there is no such row.
  list.L_KBN.Visible = false;
  if (records.empty()) {
    for (int r = 0; r < kJudgementRows; ++r) blankRow(list, r, colour::kGrey, false);
    return;
  }
  const bool someFilled = SomeBracketDesignated(cells);
  // Records after the 36th are not shown.
  const int filled = std::min<int>(static_cast<int>(records.size()), kJudgementRows);
  float cumulative = 0.0f;
  for (int r = 0; r < filled; ++r)
    fillRow(list, r, records[static_cast<size_t>(r)], resultPairs, cells, someFilled, cumulative);
  // Rows after the last record get white markers and empty memos, unlike the grey, memo-keeping
  // blank used when there are no records.
  for (int r = filled; r < kJudgementRows; ++r) blankRow(list, r, colour::kWhite, true);
}

void BlankBetJudgementRows(BetJudgementList& list) {
  list.L_KBN.Visible = false;
  for (int r = 0; r < kJudgementRows; ++r) blankRow(list, r, colour::kWhite, true);
}

// someFilled is taken once over all the cells, so every row's guide is judged against the same
// state.
void ApplyJudgementLooks(BetJudgementList& list, const BracketPairCells& cells) {
  const bool someFilled = SomeBracketDesignated(cells);
  for (int r = 0; r < kJudgementRows; ++r) {
    int k = 0;
    if (showMemoLook(list, r, k)) list.L_GuideSitei[r].Caption = DesignationGuide(cells, k, someFilled);
  }
}

void ToggleCheckMemo(BetJudgementList& list, int row) {
  if (row < 0 || row >= kJudgementRows) return;
  const int k = GetBracketPairIndex(list.L_PWakuren[row].Tag);
  if (k < 1 || k > kJudgementRows) return;
  // The mark is kept by pair index, not by row, so it follows the pair when a new sort moves the
  // pair to another row.
  TogglePairMark(k);
  int unused = 0;
  showMemoLook(list, row, unused);
}

void ResetBetJudgementList(BetJudgementList& list) {
  // Only the buttons and the marks are reset; the rows keep their content until the next fill.
  list.Opt_Sort = {5, 7, 7, 7};
  ResetCheckMemo();
}

}  // namespace bv
