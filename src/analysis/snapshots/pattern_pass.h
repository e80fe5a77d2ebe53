#pragma once
// The five-snapshot pass over the work tables of the analysis database: per snapshot the
// bracket pairs in WK_WakuBunseki1, their pattern values appended to WK_KaimeBunseki1, and
// the analyses that read the pair table; and the quinella twin of the row builder. Every
// statement raises AnalysisDatabaseError on failure (work_tables.h).
#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/odds_snapshots.h"

namespace bv {

// What the row builders read of the loaded race.
struct PatternPassInputs {
  const OddsSnapshotArray& odds;
  const QuinellaOddsSnapshotArray& quinellaOdds;
  const BracketSnapshotArray& brackets;
  const BracketPresence& present;
  qint16 registeredCount = 0;  // for the bracket of a horse number
};

// Rebuilds WK_WakuBunseki1 with the pairs of snapshot n whose brackets are both in play and
// whose odds are above 0, and appends their pattern values to WK_KaimeBunseki1 (Kind 'B').
void BuildBracketPatternRows(QSqlDatabase& db, int snapshot, const PatternPassInputs& in);
// The quinella rows: one per horse pair with odds above 0 in snapshot n, WakuRen the horse
// pair ("110"), Odds its Thru odds, WakuPair its bracket pair, and the pattern values of
// that bracket pair as computed from the quinella odds (a bracket pair takes the lowest
// quinella odds above 0 of the horse pairs whose horses stand in its two brackets). Kind
// 'Q'; they replace the quinella rows of an earlier run. In one transaction.
void BuildQuinellaPatternRows(QSqlDatabase& db, int snapshot, const PatternPassInputs& in);

// One step of the pass: the step's progress size and text, and the snapshot.
using PatternPassStep = std::function<void(int size, const QString& text, int snapshot)>;
// The analyses run after the rows of a snapshot are built, in this order: odds matrix,
// popularity difference, MO/NO difference, odds divergence.
struct PatternPassAnalyses {
  std::function<void(int)> oddsMatrix;
  std::function<void(int)> popularityDifference;
  std::function<void(int)> moNoDifference;
  std::function<void(int)> oddsDivergence;
};

// Empties WK_KaimeBunseki1 and WK_KaimeBunseki2, then for snapshots 0 to 4 runs the six
// steps (progress, then rows or an analysis). The whole pass is one transaction: a failure
// rolls every work row of the pass back and raises.
void RunBracketPatternPasses(QSqlDatabase& db, const PatternPassInputs& in,
                             const PatternPassStep& progress,
                             const PatternPassAnalyses& analyses);

}  // namespace bv
