#include "analysis/judgement/bracket_graph.h"

namespace bv {

quint8& BracketGraphDrawn() {
  static quint8 drawn = 0;
  return drawn;
}

void DrawBracketGraph(int) {
  if (BracketGraphDrawn() == 1) return;
  BracketGraphDrawn() = 1;
}

}  // namespace bv
