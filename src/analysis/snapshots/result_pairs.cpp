/*
 * Keeps a replaceable function that supplies the two result-pair captions, and tests whether a
 * bracket number appears at either end of a trimmed caption.
 */
#include "analysis/snapshots/result_pairs.h"

#include "platform/vb_strings.h"

namespace bv {

namespace {
std::function<ResultPairCaptions()>& source() {
  static std::function<ResultPairCaptions()> s;
  return s;
}
}  // namespace

ResultPairCaptions CurrentResultPairs() { return source() ? source()() : ResultPairCaptions{}; }

void setResultPairSource(std::function<ResultPairCaptions()> s) { source() = std::move(s); }

bool IsResultHit(int bracket, const ResultPairCaptions& captions) {
  const QString digit = QString::number(bracket);
  for (const QString& caption : captions) {
    const QString t = vb::Trim(caption);
    if (t.isEmpty()) continue;
    // With captions "3-5" and blank, brackets 3 and 5 are hits and 4 is not; the blank caption is
    // skipped.
    if (vb::Left(t, 1) == digit || vb::Right(t, 1) == digit) return true;
  }
  return false;
}

}  // namespace bv
