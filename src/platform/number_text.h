#pragma once
// Strict reading of a whole number from a text field, as BASIC's conversion of a
// text to a 32-bit integer does: leading and trailing blanks are allowed, a decimal
// fraction is rounded half to even, and an empty text, a text that is not a number or a
// value outside the 32-bit range gives no number (unlike Val, which reads 0).
#include <QString>
#include <QStringView>
#include <optional>

namespace bv {

std::optional<qint32> readWholeNumberGeneral(QStringView text);

// Fields of one to nine plain digits, the form of nearly every field, are read here; any
// other text goes through the general reading.
inline std::optional<qint32> readWholeNumber(QStringView text) {
  const qsizetype n = text.size();
  if (n == 0 || n > 9) return readWholeNumberGeneral(text);
  qint32 v = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return readWholeNumberGeneral(text);
    v = v * 10 + (c - u'0');
  }
  return v;
}

}  // namespace bv
