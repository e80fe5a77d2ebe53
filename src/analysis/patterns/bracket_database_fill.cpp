/*
 * Fills the bracket-quinella database model from query rows in one of three orders. In P-DB and
 * B-DB, fillJoined writes both panels row by row from one joined list, crosses each panel's
 * divergence into the other's SKairi, sets the "*" index columns, then computes the GAP panel. In
 * Org-DB, fillOrgPanel fills each panel from its own list and the GAP columns are cleared. A
 * PanelRun per panel carries the running cumulative and the settled zone marks from row to row.
 * Rows after the last query row are blanked, and hit markers frame rows whose pair matches a
 * winning pair.
 */
#include "analysis/patterns/bracket_database_fill.h"

#include <algorithm>
#include <cmath>

#include "analysis/judgement/check_memo.h"
#include "analysis/snapshots/result_labels.h"
#include "analysis/snapshots/work_tables.h"
#include "platform/vb_strings.h"
#include "racedata/pair_indices.h"

namespace bv {

namespace {

namespace layout = database_layout;
using vb::CLng;
using vb::Format;
using vb::Int;
using vb::Mid;
using vb::Val;

// The selected order's panel gets the active header strip; the other panel and the GAP strip get
// the plain one.
constexpr unsigned kHeaderActive = colour::kOrange;
constexpr unsigned kHeaderPlain = colour::kPaleYellow;
using colour::kCyan;
// Indexes into DatabasePanel::Zone and PanelRun::placed, in the same order as kZoneCaptions.
constexpr int kZone70 = 0, kZone80 = 1, kZone90 = 2, kZone100 = 3;
const char* const kZoneCaptions[] = {"70%", "80%", "90%", "100%"};

const QString kStar = QStringLiteral("*");

// One decimal place through the vb Format helper, e.g. 7.26 gives "7.3".
QString oneDecimal(double v) { return Format(v, QStringLiteral("0.0")); }

// A trimmed caption read as a number; false when it is not one.
bool numericCaption(const QString& caption, double& value) {
  const QString t = caption.trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  value = t.toDouble(&ok);
  return ok;
}

// The background of a divergence caption as read back.
unsigned divergenceColour(const QString& caption) {
  // Bands: 100 and above yellow, 10 to under 100 white, 0 to under 10 light orange, negative cyan;
  // e.g. "12.5" is white, "-3.0" cyan.
  const double d = Val(caption);
  if (d >= 100) return colour::kYellow;
  if (d >= 10) return colour::kWhite;
  if (d >= 0) return colour::kLightOrange;
  return kCyan;
}

void setLabel(ResultLabel& l, const QString& caption, unsigned back = colour::kWhite) {
  l.Caption = caption;
  l.BackColor = back;
}

// The working state of one panel during a fill.
struct PanelRun {
  DatabasePanel* panel = nullptr;
  bool isP = false;
  bool setsOrder = false;  // the panel whose order the rows follow
  bool joined = true;      // P-DB / B-DB (one query for both panels)
  // The running cumulative appearance %, carried from row to row.
  float c = 0;
  // placed[z]: zone z is settled, either shown on a row or hidden; a band places its mark only
  // while this is false.
  std::array<bool, 4> placed{};
  bool placedKijun = false;
  bool rowMark = false;  // P panel, joined orders: a zone mark went onto this row

  // The 98% label is suppressed on a zone-mark row only in the P panel of the joined orders.
  bool flagsRowMark() const { return isP && joined; }

  void place(int zone, int row) {
    ZoneMark& m = panel->Zone[zone];
    row = std::max(row, 0);  // no row above the first
    m.Caption = QString::fromLatin1(kZoneCaptions[zone]);
    m.Row = row;
    m.Top = layout::rowTop(row);
    // The line sits 165 twips below the label's top, inside the 180-twip row; e.g. row 2 gives Top
    // 480+360=840 and LineY 1005.
    m.LineY = m.Top + 165;
    m.Visible = m.LineVisible = true;
    placed[zone] = true;
  }
  void hide(int zone) {
    panel->Zone[zone].Visible = panel->Zone[zone].LineVisible = false;
    // Hiding also counts as placed, so a lower band that the cumulative jumped over never shows
    // later.
    placed[zone] = true;
  }

  // The cumulative of row r from the row's appearance % (summed, or the table's running
  // total in Org-DB), the forced 100 % of a Null row, the zone marks and the 98 % mark.
  void cumulative(int r, const PatternTableFields& f) {
    if (!IsNullField(f.SRITU)) {
      // Joined orders add each row's % to c; Org-DB takes the table's own running total sritukei
      // instead.
      if (joined)
        c = static_cast<float>(static_cast<double>(c) + Int(f.SRITU.toDouble() * 10 + 0.5) / 10);
      else
        c = static_cast<float>(f.sritukei.toDouble());
    } else if (!placed[kZone100] && setsOrder) {
      place(kZone100, r - 1);
      if (r > 0) panel->RuiKei[r - 1].Caption = QStringLiteral("100");
      c = 100;
    }
    // A cumulative at or above 100 is shown as exactly "100", so an overshoot such as 100.2 never
    // appears.
    panel->RuiKei[r].Caption = c >= 100 ? QStringLiteral("100") : oneDecimal(c);

    rowMark = false;
    int band = -1;
    // The bands leave gaps: e.g. 79.95 falls in none, so that row places no mark, and a later row
    // in a higher band hides the skipped lower zones.
    if (c >= 70.0f && c <= 79.9f) band = kZone70;
    if (c >= 80.0f && c <= 89.9f) band = kZone80;
    if (c >= 90.0f && c <= 99.9f) band = kZone90;
    if (band >= 0 && !placed[band]) {
      // The band's label goes on the row above the one whose cumulative first entered the band;
      // e.g. c reaching 81.2 on row 5 puts the 80% mark on row 4 (Top 1200).
      place(band, r - 1);
      for (int lower = 0; lower < band; ++lower)
        if (!placed[lower]) hide(lower);
      rowMark = true;
    }
    // Reaching 100 puts the 100% mark on this row itself, unless both the 90% and 100% marks are
    // settled; so a 100% placed by the Null branch above is moved here while 90% is still open.
    if (c >= 100 && (!placed[kZone90] || !placed[kZone100])) {
      place(kZone100, r);
      for (int lower = 0; lower < kZone100; ++lower)
        if (!placed[lower]) hide(lower);
      rowMark = true;
    }
    // Set once per fill, on the row above the first row reaching 98; if that is row 0 the mark
    // stays at row 0.
    if (!placedKijun && c >= 98) {
      ZoneMark& m = panel->ZoneKijun;
      m.Caption = QStringLiteral("98%");
      m.Row = std::max(r - 1, 0);
      m.Top = layout::rowTop(m.Row);
      const bool onZoneRow = flagsRowMark() && rowMark;
      // On a zone-mark row the 98% label is hidden and its line drawn one twip below the zone line
      // at Top+165.
      m.LineY = m.Top + 165 + (onZoneRow ? 1 : 0);
      m.Visible = !onZoneRow;
      m.LineVisible = true;
      placedKijun = true;
    }
  }

  // At the end of the rows: a 100 % mark not yet placed goes onto the last filled row.
  void forceHundredAtEnd(int rowsFilled) {
    // With no rows filled there is nothing to mark; otherwise the last row's shown cumulative is
    // overwritten with "100".
    if (rowsFilled == 0 || placed[kZone100]) return;
    place(kZone100, rowsFilled - 1);
    panel->RuiKei[rowsFilled - 1].Caption = QStringLiteral("100");
  }
};

// The pair caption "3-5" of a WakuRen "35".
QString pairCaption(const QString& wakuRen) { return Mid(wakuRen, 1, 1) + "-" + Mid(wakuRen, 2, 1); }
// "(4-2)" from two digits; "" for a Null source.
QString combination(const QVariant& digits) {
  if (IsNullField(digits)) return QString();
  const QString t = digits.toString();
  return "(" + Mid(t, 1, 1) + "-" + Mid(t, 2, 1) + ")";
}

// The P panel's pair with its CheckMemo look and L_Memo.
void writePPair(BracketQuinellaDatabase& db, int r, const QString& wakuRen) {
  ResultLabel& l = db.L_PWakuren[r];
  l.Caption = pairCaption(wakuRen);
  l.Tag = wakuRen;
  // Tag is set before the look is applied because ApplyRowMemoLook reads the pair index from Tag.
  ApplyRowMemoLook(db, r);
}

void showHit(HitMarker& m, int row) {
  m.Row = row;
  // Ten twips above the row's label top, e.g. row 3 gives 480+540-10=1010.
  m.Top = layout::rowTop(row) - 10;
  m.Visible = true;
}

// The columns of one panel in row r after its pair: popularity, combination, odds,
// appearance, cumulative and marks, standard odds, divergence, index, payback.
void fillPanelRow(PanelRun& run, int r, const DatabaseQueryRow& q, const PatternTableFields& f,
                  const DatabaseFillInputs& in) {
  DatabasePanel& p = *run.panel;
  p.Mo[r].Caption = FieldText(f.mo);
  p.No[r].Caption = FieldText(f.no);
  // P takes the popularity from the pattern table (empty when Null); B takes it from the query
  // row's Wakuninki.
  if (run.isP)
    p.WNinki[r].Caption = IsNullField(f.wninki) ? QString() : FieldText(f.wninki) + "番";
  else
    p.WNinki[r].Caption = QString::number(q.Wakuninki) + "番";
  // The combination comes from the query's WakuRenNinkiDSP for P and from the pattern table's
  // wninki digits for B.
  p.WNKumi[r].Caption = run.isP ? combination(q.WakuRenNinkiDSP) : combination(f.wninki);
  p.Odds[r].Caption = oneDecimal(q.Odds);
  // A Null % shows "0.0" here, while the cumulative still takes its Null branch.
  p.SRitu[r].Caption = IsNullField(f.SRITU) ? QStringLiteral("0.0") : oneDecimal(f.SRITU.toDouble());
  run.cumulative(r, f);

  // The band coefficient scales the standard odds only for snapshot 0 and only for a row with an
  // appearance %; otherwise the factor stays 1.
  float factor = 1;
  if (in.snapshot == 0 && !IsNullField(f.SRITU) && in.bandCoefficient)
    factor = in.bandCoefficient(static_cast<float>(f.SRITU.toDouble()));
  const double standard = IsNullField(f.KODDS) ? 0 : static_cast<double>(factor) * f.KODDS.toDouble();
  if (!IsNullField(f.KODDS) && standard > 0) {
    p.KOdds[r].Caption = oneDecimal(standard);
    // The odds' percentage above or below the standard, rounded half up to one decimal; e.g. odds
    // 12.0 on standard 10.0 give 200+0.5, then 200, then 20.0.
    const double d = Int((static_cast<double>(q.Odds) - standard) / standard * 1000 + 0.5) / 10;
    const QString caption = oneDecimal(d);
    // The back colour is read from the formatted caption, so it matches the shown value.
    setLabel(p.Kairi[r], caption, divergenceColour(caption));
  } else {
    // No standard odds, or none above 0 that a divergence could be taken from.
    p.KOdds[r].Caption = IsNullField(f.KODDS) ? QString() : oneDecimal(standard);
    setLabel(p.Kairi[r], QString());
  }

  if (IsNullField(f.HSISU)) {
    setLabel(p.HSisu[r], QString());
  } else {
    const double h = f.HSISU.toDouble();
    // Index 100 or more turns yellow, the same threshold indexAtLeast100 uses for the "*" columns.
    setLabel(p.HSisu[r], oneDecimal(h), h >= 100 ? colour::kYellow : colour::kWhite);
  }
  p.KRitu[r].Caption = IsNullField(f.KRITU) ? QString() : oneDecimal(f.KRITU.toDouble());
}

bool indexAtLeast100(const PatternTableFields& f) {
  return !IsNullField(f.HSISU) && f.HSISU.toDouble() >= 100;
}

// Rows from r on, which no query row filled, of one panel.
void blankPanelRows(DatabasePanel& p, int from) {
  // Captions are cleared; Kairi, SKairi and HSisu also go back to the white default of setLabel.
  for (int r = from; r < kDatabaseRows; ++r) {
    for (DatabaseColumn* col : {&p.Mo, &p.No, &p.WNinki, &p.Wakuren, &p.WNKumi, &p.Odds,
                                &p.SRitu, &p.RuiKei, &p.KOdds, &p.KRitu})
      (*col)[r].Caption.clear();
    for (DatabaseColumn* col : {&p.Kairi, &p.SKairi, &p.HSisu}) setLabel((*col)[r], QString());
  }
}

void blankPRows(BracketQuinellaDatabase& db, int from) {
  blankPanelRows(db.P, from);
  for (int r = from; r < kDatabaseRows; ++r) {
    // P rows also lose the pair Tag, bold and colour, the memo mark, and L_BHSisu2, the "*" column
    // shown in the P panel.
    ResultLabel& pair = db.L_PWakuren[r];
    pair.Tag.clear();
    pair.Bold = false;
    pair.ForeColor = colour::kBlack;
    db.L_Memo[r].Caption.clear();
    setLabel(db.L_BHSisu2[r], QString());
  }
}

void blankBRows(BracketQuinellaDatabase& db, int from) {
  blankPanelRows(db.B, from);
  // B rows also clear L_PHSisu2, the "*" column shown in the B panel.
  for (int r = from; r < kDatabaseRows; ++r) setLabel(db.L_PHSisu2[r], QString());
}

// Whole-number value of a trimmed caption; false when it is not numeric.
bool wholeCaption(const QString& caption, long long& value) {
  double v = 0;
  if (!numericCaption(caption, v)) return false;
  value = CLng(v);
  return true;
}

// NO - p - 1 of a panel row, p the popularity number before "番".
QString gapOf(const QString& noCaption, const QString& popularity) {
  // Gap is NO minus the popularity number minus 1; e.g. NO "8" with "3番" gives 8-3-1=4. Any
  // non-numeric part gives an empty caption.
  if (popularity.isEmpty()) return QString();
  const int cut = popularity.indexOf(QStringLiteral("番"));
  long long no = 0, p = 0;
  if (!wholeCaption(noCaption, no) || !wholeCaption(cut < 0 ? popularity : popularity.left(cut), p))
    return QString();
  return QString::number(no - p - 1);
}

QString differenceOf(const QString& a, const QString& b) {
  long long x = 0, y = 0;
  if (!wholeCaption(a, x) || !wholeCaption(b, y)) return QString();
  // P minus B minus 1, e.g. Mo 6 and 4 give 1; a non-numeric side gives "".
  return QString::number(x - y - 1);
}

void fillGap(BracketQuinellaDatabase& db, const DatabasePanel& orderPanel) {
  for (int r = 0; r < kDatabaseRows; ++r) {
    double c = 0;
    // GAP is shown only where the order-setting panel's cumulative is numeric and below 98; e.g.
    // 97.5 shows, 98.0 and "100" stay empty.
    const bool inRange = numericCaption(orderPanel.RuiKei[r].Caption, c) && c < 98;
    db.L_GapP[r].Caption = inRange ? gapOf(db.P.No[r].Caption, db.P.WNinki[r].Caption) : QString();
    db.L_GapB[r].Caption = inRange ? gapOf(db.B.No[r].Caption, db.B.WNinki[r].Caption) : QString();
    db.L_GapMo[r].Caption = inRange ? differenceOf(db.P.Mo[r].Caption, db.B.Mo[r].Caption) : QString();
    db.L_GapNo[r].Caption = inRange ? differenceOf(db.P.No[r].Caption, db.B.No[r].Caption) : QString();
  }
}

void fillJoined(BracketQuinellaDatabase& db, const DatabaseFillInputs& in,
                const std::array<QString, 2>& winners) {
  // Both panels sum their own %; only the order-setting panel forces 100 on a Null %.
  const bool pOrder = in.order == DatabaseOrder::PDb;
  PanelRun p{&db.P, true, pOrder, true};
  PanelRun b{&db.B, false, !pOrder, true};
  int r = 0;
  for (const DatabaseQueryRow& q : in.rows) {
    // At most 36 rows are filled; any further query rows are ignored.
    if (r >= kDatabaseRows) break;
    writePPair(db, r, q.WakuRen);
    // Rows line up across the panels in joined orders, so B shows P's pair caption.
    db.L_BWakuren[r].Caption = db.L_PWakuren[r].Caption;
    for (int k = 0; k < 2; ++k) {
      // Each winner is compared with the trimmed shown caption such as "3-5"; an empty winner
      // never matches, and up to two rows can be hit.
      if (winners[k].isEmpty() || db.L_PWakuren[r].Caption.trimmed() != winners[k]) continue;
      // The rows line up, so one hit frames the row in all three panels.
      showHit(db.Ln_PTekicyu1[k], r);
      showHit(db.Ln_PTekicyu2[k], r);
      showHit(db.Ln_PTekicyu3[k], r);
    }
    fillPanelRow(p, r, q, q.P, in);
    fillPanelRow(b, r, q, q.B, in);
    // Each panel's SKairi shows the other panel's divergence, colour included.
    db.B.SKairi[r] = db.P.Kairi[r];
    db.P.SKairi[r] = db.B.Kairi[r];
    const bool pHigh = indexAtLeast100(q.P), bHigh = indexAtLeast100(q.B);
    // Both "*" columns get the star when either index reaches 100; each turns yellow only for its
    // own panel's index.
    const QString star = pHigh || bHigh ? kStar : QString();
    setLabel(db.L_PHSisu2[r], star, pHigh ? colour::kYellow : colour::kWhite);
    setLabel(db.L_BHSisu2[r], star, bHigh ? colour::kYellow : colour::kWhite);
    ++r;
  }
  // Forced after the loop, since the cumulative may never reach 100 within the filled rows.
  p.forceHundredAtEnd(r);
  b.forceHundredAtEnd(r);
  blankPRows(db, r);
  blankBRows(db, r);
  // GAP follows the panel whose order was chosen.
  fillGap(db, pOrder ? db.P : db.B);
}

void fillOrgPanel(BracketQuinellaDatabase& db, bool isP, const DatabaseQueryRows& rows,
                  const DatabaseFillInputs& in, const std::array<QString, 2>& winners) {
  // In Org-DB each panel sets its own order and reads its cumulative from the table's running
  // total.
  PanelRun run{isP ? &db.P : &db.B, isP, true, false};
  int r = 0;
  for (const DatabaseQueryRow& q : rows) {
    if (r >= kDatabaseRows) break;
    if (isP)
      writePPair(db, r, q.WakuRen);
    else
      db.L_BWakuren[r].Caption = pairCaption(q.WakuRen);
    // Hits are matched against this panel's own pair, so only its marker shows; the GAP marker
    // stays hidden in this order.
    const QString shown = run.panel->Wakuren[r].Caption.trimmed();
    for (int k = 0; k < 2; ++k)
      if (!winners[k].isEmpty() && shown == winners[k])
        showHit(isP ? db.Ln_PTekicyu1[k] : db.Ln_PTekicyu3[k], r);
    fillPanelRow(run, r, q, isP ? q.P : q.B, in);
    // Rows do not line up across panels here, so the cross-panel divergence and the "*" column
    // shown in this panel are cleared.
    setLabel(run.panel->SKairi[r], QString());
    setLabel(isP ? db.L_BHSisu2[r] : db.L_PHSisu2[r], QString());
    ++r;
  }
  run.forceHundredAtEnd(r);
  if (isP)
    blankPRows(db, r);
  else
    blankBRows(db, r);
}

}  // namespace

void FillDatabaseRows(BracketQuinellaDatabase& db, const DatabaseFillInputs& in) {
  db.P.HeaderColor = in.order == DatabaseOrder::PDb ? kHeaderActive : kHeaderPlain;
  db.B.HeaderColor = in.order == DatabaseOrder::BDb ? kHeaderActive : kHeaderPlain;
  db.L_GColor = kHeaderPlain;

  // Markers from the previous fill are hidden first, so only rows matching this fill's winners
  // show one.
  for (auto* markers : {&db.Ln_PTekicyu1, &db.Ln_PTekicyu2, &db.Ln_PTekicyu3})
    for (HitMarker& m : *markers) m.Visible = false;
  const std::array<QString, 2> winners = {in.winningPairs[0].trimmed(),
                                          in.winningPairs[1].trimmed()};

  // The panels' rows follow different orders here, so the GAP columns are cleared rather than
  // computed.
  if (in.order == DatabaseOrder::OrgDb) {
    fillOrgPanel(db, true, in.pRows, in, winners);
    fillOrgPanel(db, false, in.bRows, in, winners);
    for (int r = 0; r < kDatabaseRows; ++r)
      for (DatabaseColumn* col : {&db.L_GapP, &db.L_GapB, &db.L_GapMo, &db.L_GapNo})
        (*col)[r].Caption.clear();
  } else {
    fillJoined(db, in, winners);
  }
  // Records the order the rows now follow, as DatabaseOrder's value 0 to 2.
  db.Opt_Sort = static_cast<int>(in.order);
}

}  // namespace bv
