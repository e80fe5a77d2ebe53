#pragma once
// The rows of the stored query WKQ_PtnBunseki1 as the odds-matrix and pattern-difference
// analyses read them: the snapshot's bracket pairs from the work table with the matching
// rows of the two pattern tables p-dbase and b-dbase (a side without a row has a Null ptn).
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

#include "analysis/snapshots/held_reads.h"

namespace bv {

// One pattern table's row for the pair.
struct PatternSide {
  bool Exists = false;           // its ptn is not Null
  QString Mo, No, Wninki;        // the texts as stored
  std::optional<float> Sritu;    // appearance percentage; empty when Null
  float Sritukei = 0.0f;         // cumulative appearance percentage
  std::optional<double> Kodds;   // standard odds; empty when Null
};

struct PatternRow {
  QString WakuRen;  // the pair's two bracket digits, smaller first
  qint16 Wakuninki = 0;
  float Odds = 0.0f;
  PatternSide P, B;  // p-dbase, b-dbase
};

using PatternRows = std::vector<PatternRow>;

// Runs "Select * From WKQ_PtnBunseki1 Order by WakurenNinki" on db and reads every row;
// empty when the query fails (the analyses then leave their results as they were).
// While a HeldPatternRows lives, the rows read on a connection are kept and handed out
// again instead of being read anew.
std::optional<PatternRows> ReadPatternRows(QSqlDatabase db);

// Keeps the pattern rows read while it lives: the five-snapshot pass holds them while the
// analyses of one snapshot read them, between the writes of its work rows and the next's.
class HeldPatternRows {
 public:
  HeldPatternRows();

 private:
  HeldReads<QString, PatternRows>::Hold hold_;
};

// The canonical index 0 to 35 of a pair text of two bracket digits a <= b (1-1 .. 8-8);
// -1 when the text is not such a pair.
int PairIndexOf(const QString& pairDigits);

// Bracket b (1 to 8) as a full-width digit followed by "枠"; a full-width or narrow first
// digit read back (0 when the text does not begin with a digit 1 to 8).
QString BracketHeading(int bracket);
int BracketOfHeading(const QString& heading);

}  // namespace bv
