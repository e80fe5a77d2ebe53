/*
 * Keeps the run-wide 36-character pair memo, reads and flips single pairs in it, and sets the
 * shared look of a marked pair.
 */
#include "analysis/judgement/check_memo.h"

namespace bv {

namespace {
constexpr int kPairs = 36;
}

QString& CheckMemo() {
  // The function-local static is built at the first call.
  static QString memo(kPairs, QLatin1Char('0'));  // 36 "0" from the start of the run
  return memo;
}

void ResetCheckMemo() { CheckMemo() = QString(kPairs, QLatin1Char('0')); }

bool IsPairMarked(int k) {
  const QString& memo = CheckMemo();
  return k >= 1 && k <= memo.size() && memo.at(k - 1) == QLatin1Char('1');
}

bool TogglePairMark(int k) {
  // An out-of-range k changes nothing and reports the current reading.
  if (k < 1 || k > kPairs) return IsPairMarked(k);
  QString& memo = CheckMemo();
  // A shorter memo is padded with "0" so that index k - 1 exists.
  if (memo.size() < kPairs) memo = memo.leftJustified(kPairs, QLatin1Char('0'));
  const bool marked = memo.at(k - 1) != QLatin1Char('1');
  memo[k - 1] = marked ? QLatin1Char('1') : QLatin1Char('0');
  return marked;
}

void ShowPairMemoLook(ResultLabel& pair, ResultLabel& memo, bool marked) {
  pair.Bold = marked;
  pair.ForeColor = marked ? colour::kRed : colour::kBlack;
  memo.Caption = marked ? QStringLiteral("■") : QStringLiteral("□");
}

}  // namespace bv
