#pragma once
// The bracket graph of RP1700: eight columns, one per bracket, in the order chosen with
// Option1 (0 "最小人気順", 1 "枠番順", 2 "指数順"), drawn from BracketGraphRecords into a
// widget-free column model that the window shows. Column i holds the labels of index i,
// horse slot j of column i those of index h = 3i + j. In the graph the user designates
// brackets and horses ("●", "○"); a bracket designation is copied into the bracket
// planner's combination table (all three views of each matching row) and its candidate
// list, a horse designation into the quinella view.
#include <QString>
#include <QtGlobal>
#include <array>

#include "analysis/judgement/bracket_graph_records.h"
#include "analysis/snapshots/result_labels.h"
#include "planners/planner_inputs.h"

namespace bv {

class PlannerModel;

// A bar: Top and Height in twips from the top of the graph area.
struct GraphBar {
  qint32 Top = 0;
  qint32 Height = 0;
  bool Visible = false;
};

using HorseLabels = std::array<ResultLabel, 24>;

struct BracketGraphPanel {
  BracketLabels GL_Waku1, GL_Waku2, GL_Waku1Color, GL_Waku2Color;  // GL_Waku1 Tag: record
  BracketLabels GL_SPTY, GL_SPTYColor, GL_S, GL_SColor, GL_TRitu, GL_TRituColor;
  BracketLabels GL_Mark, GL_HMark1, GL_KMark;
  std::array<GraphBar, 8> GL_Graph;
  BracketLabels GL_Guide, GL_GuideColor;
  BracketLabels GL_Sitei, GL_SiteiColor;  // Sitei Tag "1": the column holds a bracket
  HorseLabels GL_Uma, GL_UmaSitei, GL_UmaColor, GL_Todds;  // UmaSitei Tag "1": a horse
  BracketLabels GL_Zorome, GL_ZoromeColor;
  int Option1 = 0;  // the order last drawn
};

// The graph panel of the run.
BracketGraphPanel& bracketGraphPanel();

// "", "●" or "○" for designation 0, 1, 2.
QString DesignationText(quint8 designation);

// Draws the records in the given order unless drawn is 1: the planner's designation
// copies are cleared first (the records keep theirs), then drawn becomes 1.
void DrawBracketGraph(BracketGraphPanel& panel, const BracketGraphRecordArray& records,
                      int order, quint8& drawn, PlannerModel& planner);
// GL_Sitei(i) clicked: the column's bracket designation cycles 0, 1, 2, 0 and is copied
// into the planner's rows of that bracket. Nothing for a blank column.
void ToggleBracketDesignation(BracketGraphPanel& panel, BracketGraphRecordArray& records,
                              int column, PlannerModel& planner);
// GL_UmaSitei(h) clicked: the slot's horse designation cycles and is copied into the
// quinella view's pairs of that horse. Nothing for an empty slot.
void ToggleHorseDesignation(BracketGraphPanel& panel, BracketGraphRecordArray& records,
                            int h, PlannerModel& planner);
// The window's activation hides the horse-designation labels.
void ActivateBracketGraph(BracketGraphPanel& panel);

// The run's procedures over the records, the panel and the bracket planner.
void DrawBracketGraph(int order);
// An order button: a drawing in its order at once.
void BracketGraphOrderClick(int order);
void BracketGraphSiteiClick(int column);
void BracketGraphUmaSiteiClick(int h);

}  // namespace bv
