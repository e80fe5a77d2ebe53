/*
 * Draws the eight BracketGraphRecords into the graph panel's columns and handles the panel's
 * designation clicks, writing each change back into the records and the bracket planner.
 * DrawBracketGraph first clears, from every planner view and from the candidate list, each
 * designation that the bracket view holds. It then sorts the records by the chosen key with
 * ExchangeOrder and fills or blanks each column. The drawn flag keeps it from running again until
 * an order click resets the flag. Each column's GL_Waku1 Tag holds the record it shows, and its
 * Sitei and UmaSitei Tags tell whether it may be clicked, so the toggles work only after a
 * drawing.
 */
#include "analysis/judgement/bracket_graph.h"

#include "analysis/exchange_order.h"
#include "analysis/judgement/comprehensive_window.h"
#include "planners/planner_model.h"
#include "planners/planner_services.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

// The rows of the planner's combination table.
constexpr int kRows = 153;

// The full-width digit of n: 3 gives "３".
QString fullWidthDigit(int n) { return QString(QChar(0xFF10 + n)); }

// Pads to two characters, so horse 7 at popularity 12 reads " 7番(12P)".
QString rightTwo(int n) { return QString::number(n).rightJustified(2, QLatin1Char(' ')); }

void blankHorse(BracketGraphPanel& p, int h) {
  p.GL_Uma[h].Caption.clear();
  p.GL_UmaSitei[h].Caption.clear();
  p.GL_UmaSitei[h].Tag = QStringLiteral("0");
  p.GL_Todds[h].Caption.clear();
  p.GL_UmaColor[h].BackColor = colour::kWhite;
}

void blankColumn(BracketGraphPanel& p, int i) {
  for (BracketLabels* l : {&p.GL_Waku1, &p.GL_Waku2, &p.GL_SPTY, &p.GL_S, &p.GL_TRitu, &p.GL_Mark,
                           &p.GL_HMark1, &p.GL_KMark, &p.GL_Guide, &p.GL_Sitei, &p.GL_Zorome})
    (*l)[i].Caption.clear();
  for (BracketLabels* l : {&p.GL_Waku1Color, &p.GL_Waku2Color, &p.GL_SPTYColor, &p.GL_SColor,
                           &p.GL_TRituColor, &p.GL_GuideColor, &p.GL_SiteiColor, &p.GL_ZoromeColor})
    (*l)[i].BackColor = colour::kWhite;
  p.GL_Graph[i].Top = p.GL_Graph[i].Height = 0;
  // Tag "0" makes ToggleBracketDesignation ignore the column; the GL_Waku1 Tag is left as it was,
  // so this tag is what guards the column.
  p.GL_Sitei[i].Tag = QStringLiteral("0");
  for (int j = 0; j < 3; ++j) blankHorse(p, 3 * i + j);
}

void fillColumn(BracketGraphPanel& p, int i, int b, const BracketGraphRecord& r) {
  p.GL_Waku1[i].Caption = p.GL_Waku2[i].Caption = fullWidthDigit(r.BracketNumber);
  // The record index is kept rather than the bracket number, so a click can reach the record
  // whatever the drawing order.
  p.GL_Waku1[i].Tag = QString::number(b);
  p.GL_Waku1Color[i].BackColor = p.GL_Waku2Color[i].BackColor = r.BracketColour;
  p.GL_SPTY[i].Caption = QString::number(r.MinPopularity);
  p.GL_SPTYColor[i].BackColor = r.MinPopularityColour;
  p.GL_S[i].Caption = r.FavouriteMark;
  p.GL_SColor[i].BackColor = r.FavouriteMarkColour;
  p.GL_TRitu[i].Caption = vb::Format(r.MaxVoteShare, QStringLiteral("#0.0"));
  p.GL_TRituColor[i].BackColor = r.MaxVoteShareColour;
  p.GL_Mark[i].Caption = r.JudgementMark;
  p.GL_HMark1[i].Caption = r.MarkTally;
  p.GL_KMark[i].Caption = QString(r.EliminationCount, QChar(0x00D7));
  p.GL_Graph[i] = {r.GraphTop, r.GraphHeight, true};
  p.GL_Guide[i].Caption = QString::number(r.GuideRank);
  p.GL_GuideColor[i].BackColor = r.GuideColour;
  p.GL_Sitei[i].Caption = DesignationText(r.Designation);
  p.GL_Sitei[i].Tag = QStringLiteral("1");
  p.GL_SiteiColor[i].BackColor = r.HitFlag ? colour::kLightGreen : colour::kWhite;
  for (int j = 0; j < 3; ++j) {
    const int h = 3 * i + j;
    const GraphHorseSlot& s = r.Horses[j];
    // Because the test is negated, a slot whose odds are NaN is blanked as well.
    if (!(s.WinOdds > 0.0f)) {
      blankHorse(p, h);
      continue;
    }
    p.GL_Uma[h].Caption = rightTwo(s.HorseNumber) + QStringLiteral("番(") +
                          rightTwo(s.Popularity) + QStringLiteral("P)");
    p.GL_UmaSitei[h].Caption = DesignationText(s.Designation);
    p.GL_UmaSitei[h].Tag = QStringLiteral("1");
    p.GL_UmaColor[h].BackColor = s.HitFlag ? colour::kLightGreen : colour::kWhite;
    p.GL_Todds[h].Caption = vb::Format(s.WinOdds, QStringLiteral("0.0"));
  }
  p.GL_Zorome[i].Caption = r.SameBracketMark;
  p.GL_ZoromeColor[i].BackColor = r.SameBracketColour;
}

// Cycles 0, 1, 2 and back to 0; any other value restarts at 0.
quint8 cycle(quint8 d) { return d == 0 ? 1 : d == 1 ? 2 : 0; }

int tagValue(const ResultLabel& l) { return static_cast<int>(vb::Val(l.Tag)); }

}  // namespace

BracketGraphPanel& bracketGraphPanel() {
  static BracketGraphPanel panel;
  return panel;
}

QString DesignationText(quint8 designation) {
  return designation == 1 ? QStringLiteral("●") : designation == 2 ? QStringLiteral("○") : QString();
}

void DrawBracketGraph(BracketGraphPanel& panel, const BracketGraphRecordArray& records,
                      int order, quint8& drawn, PlannerModel& planner) {
  // A second call without a reset returns here, leaving the designations made in the graph in the
  // planner.
  if (drawn == 1) return;
  // The planner's copies of the designations are cleared; the records keep theirs.
  for (int r = 0; r < kRows; ++r) {
    const PlannerCombo& bracketCell = planner.Table[1][r];
    // Both flags are taken before the loop, which zeroes the bracket view as well; if they were
    // read afterwards they would be false, and the later views and the candidate list would keep
    // their copies.
    const bool first = bracketCell.Designation1 > 0, second = bracketCell.Designation2 > 0;
    for (auto& view : planner.Table) {
      if (first) view[r].Designation1 = 0;
      if (second) view[r].Designation2 = 0;
    }
    if (first) planner.Candidates.Entries[r].Designation1 = 0;
    if (second) planner.Candidates.Entries[r].Designation2 = 0;
  }
  // Blank records ("0" or empty keys) go last.
  struct Keyed {
    QString key;
    int record;
  };
  std::array<Keyed, 8> columns;
  for (int b = 0; b < 8; ++b) {
    const BracketGraphRecord& r = records[b];
    QString key = order == 0   ? r.PopularityOrderKey
                  : order == 1 ? vb::Format(int(r.BracketNumber), QStringLiteral("0"))
                               : r.IndexOrderKey;
    const QString t = vb::Trim(key);
    // "ZZZ" compares above any key that starts with a digit, so blank records end up in the last
    // columns; with order 1, a bracket number 0 formats as "0" and goes there too.
    if (t.isEmpty() || t == QStringLiteral("0")) key = QStringLiteral("ZZZ");
    columns[b] = {key, b};
  }
  // Keys compare as text, and equal keys stay in the order the exchanges leave them, which fixes
  // the column of tied brackets.
  ExchangeOrder(columns, [](const Keyed& a, const Keyed& c) { return a.key < c.key; });
  for (int i = 0; i < 8; ++i) {
    const BracketGraphRecord& r = records[columns[i].record];
    // A record without a vote share is blanked even when it has a key.
    if (r.MaxVoteShare > 0.0f) fillColumn(panel, i, columns[i].record, r);
    else blankColumn(panel, i);
  }
  panel.Option1 = order;
  // drawn must go back to 0 before a later drawing can take effect.
  drawn = 1;
}

void ToggleBracketDesignation(BracketGraphPanel& panel, BracketGraphRecordArray& records,
                              int column, PlannerModel& planner) {
  // A column blanked by blankColumn has Sitei Tag "0" and is ignored here.
  if (column < 0 || column > 7 || tagValue(panel.GL_Sitei[column]) == 0) return;
  const int b = tagValue(panel.GL_Waku1[column]);
  if (b < 0 || b > 7) return;
  BracketGraphRecord& r = records[b];
  r.Designation = cycle(r.Designation);
  panel.GL_Sitei[column].Caption = DesignationText(r.Designation);
  const int bracket = b + 1;
  planner.WriteBracketDesignation(bracket, r.Designation);
  // The candidate list is matched through the bracket view's pair numbers: a pair whose first or
  // second bracket is this one takes the new value on that side.
  for (int k = 0; k < kRows; ++k) {
    const PlannerCombo& pair = planner.Table[1][k];
    if (pair.Number1 == bracket) planner.Candidates.Entries[k].Designation1 = r.Designation;
    if (pair.Number2 == bracket) planner.Candidates.Entries[k].Designation2 = r.Designation;
  }
}

void ToggleHorseDesignation(BracketGraphPanel& panel, BracketGraphRecordArray& records, int h,
                            PlannerModel& planner) {
  if (h < 0 || h > 23 || tagValue(panel.GL_UmaSitei[h]) == 0) return;
  // Slot h lies in column h / 3 at place h % 3; h = 7 is column 2, slot 1.
  const int b = tagValue(panel.GL_Waku1[h / 3]);
  if (b < 0 || b > 7) return;
  GraphHorseSlot& s = records[b].Horses[h % 3];
  s.Designation = cycle(s.Designation);
  panel.GL_UmaSitei[h].Caption = DesignationText(s.Designation);
  planner.WriteHorseDesignation(s.HorseNumber, s.Designation);
}

void ActivateBracketGraph(BracketGraphPanel& panel) {
  for (ResultLabel& l : panel.GL_UmaSitei) l.Visible = false;
}

void DrawBracketGraph(int order) {
  DrawBracketGraph(bracketGraphPanel(), BracketGraphRecords(), order, BracketGraphDrawn(),
                   BracketPlanner());
  comprehensiveWindow().notifyChanged();
}

void BracketGraphOrderClick(int order) {
  // Resetting the flag makes the drawing run even though one already stands.
  BracketGraphDrawn() = 0;
  DrawBracketGraph(order);
}

void BracketGraphSiteiClick(int column) {
  ToggleBracketDesignation(bracketGraphPanel(), BracketGraphRecords(), column, BracketPlanner());
  comprehensiveWindow().notifyChanged();
}

void BracketGraphUmaSiteiClick(int h) {
  ToggleHorseDesignation(bracketGraphPanel(), BracketGraphRecords(), h, BracketPlanner());
  comprehensiveWindow().notifyChanged();
}

}  // namespace bv
