/*
 * Turns one row of the pattern query into the values written for a bracket pair. For each pair of
 * p-dbase and b-dbase fields it takes the larger value, and it also works out the divergence of
 * the pair's odds from each table's standard odds and a combined index. Every field goes through
 * numberOf, so Null, blank text and non-numbers are treated alike and filled with ±9999 before
 * comparison. Only snapshot 0 scales the standard odds, by a coefficient taken from the band
 * table.
 */
#include "analysis/snapshots/pattern_values.h"

#include <array>
#include <cmath>
#include <optional>

#include "analysis/snapshots/work_tables.h"

namespace bv {

namespace {

constexpr double kMissing = -9999.0;

// The number a query value holds; empty when it is Null, an empty text or not a number.
std::optional<double> numberOf(const QVariant& v) {
  // Text is trimmed first, so a blank field counts as missing; infinities and NaN are refused as
  // well.
  if (v.isNull() || !v.isValid()) return std::nullopt;
  bool ok = false;
  double d = 0;
  if (v.typeId() == QMetaType::QString) {
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return std::nullopt;
    d = t.toDouble(&ok);
  } else {
    d = v.toDouble(&ok);
  }
  if (!ok || !std::isfinite(d)) return std::nullopt;
  return d;
}

// Rounds half up at 1/scale: roundTo(3.14159, 10) is floor(31.9159) / 10 = 3.1. It also brings a
// value that passed through float back to its decimal, so 3.3f, held as 3.2999999, comes back as
// 3.3.
double roundTo(double x, double scale) { return std::floor(x * scale + 0.5) / scale; }

struct Band {
  float from;
  float to;  // 0: no upper bound
  float coefficient;
};

// Bands are tried in order and the first one holding x wins; a to of 0 marks the open top band, so
// 30 and above give 0.95. A value below 0.1 matches no band, and GetOddsBandCoefficient returns 1.
constexpr std::array<Band, 18> kBands{{
    {30.0f, 0.0f, 0.95f}, {20.0f, 29.99f, 0.9f}, {15.0f, 19.99f, 0.86f},
    {10.0f, 14.99f, 0.85f}, {5.0f, 9.99f, 0.84f}, {4.0f, 4.99f, 0.83f},
    {3.0f, 3.99f, 0.82f}, {2.0f, 2.99f, 0.81f}, {1.0f, 1.99f, 0.8f},
    {0.9f, 0.99f, 0.77f}, {0.8f, 0.89f, 0.74f}, {0.7f, 0.79f, 0.7f},
    {0.6f, 0.69f, 0.67f}, {0.5f, 0.59f, 0.63f}, {0.4f, 0.49f, 0.6f},
    {0.3f, 0.39f, 0.56f}, {0.2f, 0.29f, 0.53f}, {0.1f, 0.19f, 0.5f},
}};

// The divergence in percent with one decimal of odds against standard odds times f.
QVariant divergence(const QVariant& odds, const QVariant& standard, float f) {
  const auto o = numberOf(odds);
  const auto k = numberOf(standard);
  if (!o || !k) return QVariant();
  const double divisor = *k * static_cast<double>(f);
  if (!(divisor > 0)) return QVariant();
  // With odds 12, standard odds 10 and f 0.9, the divisor is 9, and (12 - 9) / 9 * 1000 = 333.3
  // rounds to 333, giving 33.3.
  return std::floor((*o - divisor) / divisor * 1000.0 + 0.5) / 10.0;
}

}  // namespace

float PickExtremeValue(const QVariant& a, const QVariant& b, int mode) {
  // The fill always loses the comparison: -9999 against any number in mode 0, and +9999 in the
  // other mode. The result is therefore the fill only when both values are missing.
  const double fill = mode == 0 ? kMissing : -kMissing;
  const double x = numberOf(a).value_or(fill);
  const double y = numberOf(b).value_or(fill);
  if (mode == 0) return static_cast<float>(x > y ? x : y);
  return static_cast<float>(x > y ? y : x);
}

float GetOddsBandCoefficient(float x) {
  for (const Band& band : kBands) {
    if (x >= band.from && (band.to == 0.0f || x <= band.to)) return band.coefficient;
  }
  return 1.0f;
}

float GetSnapshotBandCoefficient(int snapshot, const QVariant& value) {
  if (snapshot != 0) return 1.0f;
  const auto x = numberOf(value);
  return x ? GetOddsBandCoefficient(static_cast<float>(*x)) : 1.0f;
}

PatternValues ComputePatternValues(int snapshot,
                                   const std::function<QVariant(const QString&)>& field) {
  PatternValues v;
  const QVariant pS = field(QStringLiteral("P-Dbase.SRITU"));
  const QVariant bS = field(QStringLiteral("B-Dbase.SRITU"));
  const QVariant pK = field(QStringLiteral("p-Dbase.KODDS"));
  const QVariant bK = field(QStringLiteral("b-Dbase.KODDS"));
  v.KOdds = roundTo(PickExtremeValue(pK, bK, 0), 10.0);
  v.SRITU = roundTo(PickExtremeValue(pS, bS, 0), 100.0);
  const QVariant odds = field(QStringLiteral("Odds"));
  // Each divergence uses the coefficient of its own table's SRITU, so in snapshot 0 the p-dbase
  // and b-dbase sides can be scaled differently.
  v.pkairi = divergence(odds, pK, GetSnapshotBandCoefficient(snapshot, pS));
  v.BKairi = divergence(odds, bK, GetSnapshotBandCoefficient(snapshot, bS));
  // THSISU must be set before THSISU2, which combines it with SRITU: SRITU 20 and THSISU 10 give
  // floor((0.55 + 1) * 10 + 0.5) = 16.
  v.THSISU = roundTo(PickExtremeValue(field(QStringLiteral("P-Dbase.HSISU")),
                                      field(QStringLiteral("B-Dbase.HSISU")), 0),
                     10.0);
  v.TKRITU = roundTo(PickExtremeValue(field(QStringLiteral("P-Dbase.KRITU")),
                                      field(QStringLiteral("B-Dbase.KRITU")), 0),
                     10.0);
  // A pair without data keeps the missing mark instead of a huge index that every
  // descending order would put first.
  v.THSISU2 = (v.SRITU == kMissing || v.THSISU == kMissing)
                  ? kMissing
                  : std::floor((v.SRITU * 2.75 / 100.0 + 1.0) * v.THSISU + 0.5);
  return v;
}

}  // namespace bv
