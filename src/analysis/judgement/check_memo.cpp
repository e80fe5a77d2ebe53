#include "analysis/judgement/check_memo.h"

namespace bv {

namespace {
constexpr int kPairs = 36;
}

QString& CheckMemo() {
  static QString memo(kPairs, QLatin1Char('0'));
  return memo;
}

void ResetCheckMemo() { CheckMemo() = QString(kPairs, QLatin1Char('0')); }

bool IsPairMarked(int k) {
  const QString& memo = CheckMemo();
  return k >= 1 && k <= memo.size() && memo.at(k - 1) == QLatin1Char('1');
}

bool TogglePairMark(int k) {
  QString& memo = CheckMemo();
  if (k < 1 || k > kPairs || memo.size() != kPairs) return IsPairMarked(k);
  const bool marked = memo.at(k - 1) != QLatin1Char('1');
  memo[k - 1] = marked ? QLatin1Char('1') : QLatin1Char('0');
  return marked;
}

}  // namespace bv
