#pragma once
// The race's winning bracket-quinella pairs as the main window shows them ("3-5"; two after
// a dead heat; blank while the race has no result), and the result hits they give.
#include <QString>
#include <array>
#include <functional>

namespace bv {

using ResultPairCaptions = std::array<QString, 2>;

// The captions of the main window's L_Waku(0) and L_Waku(1); blank without a source.
ResultPairCaptions CurrentResultPairs();
// Where the captions come from (the main window sets itself; nullptr: none).
void setResultPairSource(std::function<ResultPairCaptions()> source);

// A bracket (1 to 8) is a hit when a caption, trimmed and not blank, has its number as
// first or last character.
bool IsResultHit(int bracket, const ResultPairCaptions& captions);

}  // namespace bv
