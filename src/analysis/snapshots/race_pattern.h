#pragma once
// The race pattern code of an odds snapshot: the starter count as two digits, the level of
// the largest bracket vote share ("Hi", "Me", "Lo") and that of the second largest ("Hi"
// or "ML"; "Hi", "Me" or "Lo" for 12, 14 and 16 starters; "Na" for 5 to 7), such as
// "08HiML". Also whether a popularity is acceptable in a pattern, and the encoding of the
// level codes into letters for the pattern labels.
#include <QString>
#include <QtGlobal>

namespace bv {

// The pattern code for the starter count and the two largest vote shares (percent, one
// decimal); "" for a starter count outside 5 to 18. Compared as 32-bit floats.
QString ClassifyRacePattern(qint16 starters, float topShare, float secondShare);

// 1 when a bracket of popularity `level` is acceptable in the pattern: always for 1 to 6,
// by the lists of their level for 7 and 8 (the code compared upper-cased), never else.
quint8 IsPatternAcceptedAtLevel(const QString& patternCode, qint16 level);

// A caption with its level codes replaced by letters ("Hi" A, "ML" C, "Me" B, "Lo" D):
// two passes of the four replacements, each replacing the first occurrence only.
QString EncodePatternCaption(const QString& caption);

// The rank of a pattern code by its last four characters, trimmed and upper-cased: HIHI 1,
// HIME 2, HIML 3, HINA 4, HILO 5, MEHI 6, LOHI 7, MEME 8, MEML 9, MENA 10, MELO 11, LOME 12,
// LOML 13, LONA 14, LOLO 15; any other text 99.
qint16 RankPatternCode(const QString& code);

// The code of the highest rank, as passed: code1 only when it ranks above code2, then each
// of code3 to code5 only when it ranks above the code held.
QString PickHighestPatternCode(const QString& code1, const QString& code2, const QString& code3,
                               const QString& code4, const QString& code5);

}  // namespace bv
