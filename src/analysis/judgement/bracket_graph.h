#pragma once
// The bracket graph of RP1700: eight columns, one per bracket, in the order chosen with
// Option1 (0 "最小人気順", 1 "枠番順", 2 "指数順"), drawn from BracketGraphRecords.
#include <QtGlobal>

namespace bv {

// 1 once the graph is drawn; the race choice, the order buttons and the bracket planner's
// filter buttons set it to 0 to have the next drawing take place.
quint8& BracketGraphDrawn();

// Draws the graph in the given order unless it is drawn already.
void DrawBracketGraph(int order);

}  // namespace bv
