#pragma once
// The odds texts of the race views: a stored field of tenths written as odds in their
// shortest form (0023 gives 2.3, 0150 gives 15, 9999 gives 999.9), and the marks of a
// scratched horse or of no sale ("取消") and of no odds (three blanks).
#include <QString>
#include <optional>

namespace bv {

inline const QString kScratchedText = QStringLiteral("取消");
inline const QString kNoOddsText = QStringLiteral("   ");

// A number in its shortest decimal form (15 significant digits, no trailing zeros).
QString ShortestNumberText(double value);
// A whole number of tenths as odds text: tenths / 10 in its shortest form.
QString TenthsText(long long tenths);
// The odds text of a field of the odds lines: "取消" for the three scratch marks of the
// field's width ("----", "****", "  -3" for four characters), three blanks for an
// all-blank field, otherwise the field's whole value / 10. A field that is no whole
// number gives three blanks, like no odds.
QString OddsFieldText(QStringView field);
// The value of a whole-number field of digits (leading and trailing blanks allowed); none
// for any other text.
std::optional<long long> DigitsValue(QStringView field);

}  // namespace bv
