#pragma once
// The pattern values of a bracket pair in one snapshot, worked out from its row of the
// pattern query WKQ_PtnBunseki2 (the pair's odds and the fields of both pattern tables),
// and the small functions they use: the larger or smaller of two query values, and the
// coefficient that scales the standard odds of the Thru snapshot.
#include <QVariant>
#include <functional>

namespace bv {

// The larger (mode 0) or smaller (any other mode) of two values as read from a query
// field. A value that is Null, an empty text or not a number counts as -9999 (mode 0) or
// 9999.
float PickExtremeValue(const QVariant& a, const QVariant& b, int mode);
// The coefficient of the standard odds for an appearance percentage (the band table).
float GetOddsBandCoefficient(float percentage);
// 1 except in snapshot 0 with a numeric value, which goes through the band table.
float GetSnapshotBandCoefficient(int snapshot, const QVariant& value);

// The values the pass writes into WK_KaimeBunseki1 besides the pair's own fields; a Null
// QVariant stands for Null.
struct PatternValues {
  double KOdds = 0;
  double SRITU = 0;
  QVariant pkairi;
  QVariant BKairi;
  double THSISU2 = 0;
  double THSISU = 0;
  double TKRITU = 0;
};

// The values of a query row of WKQ_PtnBunseki2 for snapshot n. A pair with no value in
// either table has -9999 in KOdds, SRITU, THSISU, TKRITU and THSISU2; a divergence is Null
// when the odds or that table's standard odds are missing or the standard odds times the
// coefficient is not above 0.
// `field` gives a field of the row by name ("P-Dbase.SRITU"; Null for a field the row lacks).
PatternValues ComputePatternValues(int snapshot,
                                   const std::function<QVariant(const QString&)>& field);


}  // namespace bv
