#pragma once
// The user's marked bracket pairs, one character per pair in the canonical order 1-1 ..
// 8-8: "1" marked, "0" not. Run-wide: 36 "0" at start and after each race's reset; the
// database window and the bet-judgement list toggle it one pair at a time.
#include <QString>

namespace bv {

QString& CheckMemo();
// Back to 36 "0".
void ResetCheckMemo();
// True when pair k (1 to 36) is marked.
bool IsPairMarked(int k);
// Flips pair k (1 to 36); a k outside 1 to 36 or a memo that is not 36 long changes nothing.
// Returns whether the pair is marked afterwards.
bool TogglePairMark(int k);

}  // namespace bv
