#pragma once
// The user's marked bracket pairs, one character per pair in the canonical order 1-1 ..
// 8-8: "1" marked, "0" not. Run-wide: empty until the first race is analysed, 36 "0"
// after each race's reset; the database window and the bet-judgement list toggle it one
// pair at a time, and both draw a marked pair the same way.
#include <QString>

#include "analysis/snapshots/result_labels.h"

namespace bv {

QString& CheckMemo();
// Back to 36 "0".
void ResetCheckMemo();
// True when pair k (1 to 36) is marked; a character the memo lacks reads "0".
bool IsPairMarked(int k);
// Flips pair k (1 to 36); a k outside 1 to 36 changes nothing. A memo shorter than 36
// (empty before the first race) is first filled up with "0". Returns whether the pair is
// marked afterwards.
bool TogglePairMark(int k);

// The look of a pair by its mark: the pair's caption bold and red with the memo cell "■",
// or plain in the button-text colour with "□".
void ShowPairMemoLook(ResultLabel& pair, ResultLabel& memo, bool marked);

}  // namespace bv
