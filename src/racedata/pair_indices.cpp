/*
 * Computes pair indices and a horse's bracket with arithmetic formulas instead of lookup tables.
 */
#include "racedata/pair_indices.h"

#include "platform/vb_strings.h"

namespace bv {

qint16 GetBracketPairIndex(const QString& pairText) {
  if (pairText.size() != 2) return 0;
  const int a = pairText[0].unicode() - '0';
  const int b = pairText[1].unicode() - '0';
  if (a < 1 || b > 8 || a > b) return 0;
  // "23": a = 2, b = 3 gives 1 × 16 / 2 + 1 + 1 = 10, after 1-1 … 1-8 (1 to 8) and 2-2 (9).
  return static_cast<qint16>((a - 1) * (18 - a) / 2 + 1 + (b - a));
}

qint16 GetHorsePairIndex(qint16 a, qint16 b) {
  if (a < 1 || b > 18 || a >= b) return 0;
  // (2, 3) gives 1 × 34 / 2 + 1 + 0 = 18, just after 1-2 … 1-18 (1 to 17).
  return static_cast<qint16>((a - 1) * (36 - a) / 2 + 1 + (b - a - 1));
}

qint16 GetHorseBracket(qint16 count, qint16 horse) {
  if (count > 18 || horse < 1 || horse > count) return 0;
  if (count <= 8) return horse;
  if (count <= 16) {
    // With 12 horses, 4 have a bracket of their own; horses 5 and 6 give Fix(1.0) and Fix(1.5), 1
    // + 4 = 5, and horse 12 gives Fix(4.5) + 4 = 8.
    const int single = 16 - count;  // horses with a bracket of their own
    if (horse <= single) return horse;
    return static_cast<qint16>(vb::Fix((horse - single) / 2.0 + 0.5) + single);
  }
  // With 17 horses bracket 8 holds 15 to 17; with 18 horses bracket 7 holds 13 to 15 and bracket 8
  // holds 16 to 18.
  if (horse <= 14) return static_cast<qint16>((horse + 1) / 2);
  if (count == 17) return 8;
  return horse <= 15 ? 7 : 8;
}

}  // namespace bv
