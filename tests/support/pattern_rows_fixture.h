#pragma once
// Hand-made inputs of the matrix analyses: bracket snapshots in a chosen popularity order
// and pattern rows of single pairs.
#include <array>
#include <initializer_list>

#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/pattern_rows.h"

namespace bv::test {

// A snapshot in which bracket order[k] (1 to 8) has popularity k + 1, category "Ｈ".
inline BracketSnapshot SnapshotInOrder(std::array<int, 8> order = {1, 2, 3, 4, 5, 6, 7, 8}) {
  BracketSnapshot s;
  for (int k = 0; k < 8; ++k) {
    BracketStats& b = s.Brackets[order[k] - 1];
    b.BracketNumber = static_cast<qint16>(order[k]);
    b.Popularity = static_cast<qint16>(k + 1);
    b.CategoryMark = QStringLiteral("Ｈ");
  }
  return s;
}

inline BracketPresence AllInPlay() { return {1, 1, 1, 1, 1, 1, 1, 1}; }

// A row of pair "ab" with odds and both pattern rows present at cumulative rate 50.
inline PatternRow PairRow(const char* pair, float odds, qint16 popularity = 1) {
  PatternRow r;
  r.WakuRen = QString::fromLatin1(pair);
  r.Odds = odds;
  r.Wakuninki = popularity;
  for (PatternSide* s : {&r.P, &r.B}) {
    s->Exists = true;
    s->Sritukei = 50.0f;
    s->Mo = s->No = s->Wninki = QStringLiteral("0");
    s->Kodds = 8.0;
  }
  return r;
}

}  // namespace bv::test
