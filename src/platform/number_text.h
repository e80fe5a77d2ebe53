#pragma once
// Strict reading of a whole number from a text field, as BASIC's conversion of a
// text to a 32-bit integer does: leading and trailing blanks are allowed, a decimal
// fraction is rounded half to even, and an empty text, a text that is not a number or a
// value outside the 32-bit range gives no number (unlike Val, which reads 0).
#include <QString>
#include <optional>

namespace bv {

std::optional<qint32> readWholeNumber(const QString& text);

}  // namespace bv
