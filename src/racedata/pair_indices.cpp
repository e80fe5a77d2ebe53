#include "racedata/pair_indices.h"

namespace bv {

qint16 GetBracketPairIndex(const QString& pairText) {
  if (pairText.size() != 2) return 0;
  const int a = pairText[0].unicode() - '0';
  const int b = pairText[1].unicode() - '0';
  if (a < 1 || b > 8 || a > b) return 0;
  return static_cast<qint16>((a - 1) * (18 - a) / 2 + 1 + (b - a));
}

qint16 GetHorsePairIndex(qint16 a, qint16 b) {
  if (a < 1 || b > 18 || a >= b) return 0;
  return static_cast<qint16>((a - 1) * (36 - a) / 2 + 1 + (b - a - 1));
}

}  // namespace bv
