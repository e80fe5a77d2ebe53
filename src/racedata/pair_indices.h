#pragma once
// Canonical numbers of the bracket pairs and horse pairs: first number ascending, then
// second number ascending. Bracket pairs 1-1, 1-2 .. 8-8 are 1 to 36; horse pairs
// 1-2, 1-3 .. 17-18 are 1 to 153.
#include <QString>
#include <QtGlobal>

namespace bv {

// Index of a bracket pair text of two digits a <= b ("11" -> 1, "88" -> 36); 0 for any
// other text (other length, not digits 1 to 8, first bracket above the second).
qint16 GetBracketPairIndex(const QString& pairText);
// Index of the horse pair a < b, both 1 to 18 ((1, 2) -> 1, (17, 18) -> 153); 0 otherwise.
qint16 GetHorsePairIndex(qint16 a, qint16 b);

// The bracket 1 to 8 of a horse among `count` registered horses; 0 for a horse number
// outside 1 to count or a count above 18.
qint16 GetHorseBracket(qint16 count, qint16 horse);

}  // namespace bv
