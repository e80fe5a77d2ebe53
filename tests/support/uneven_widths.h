#pragma once
// Widths of texts as a font gives them whose digits are of unequal widths, for the layouts
// that take a number at its widest digits: "0" the widest digit and "7" the widest a number
// can begin with; half-width characters (half-width katakana among them) half as wide as
// full-width ones.
#include <QString>

namespace bv::test {

inline int UnevenWidth(const QString& text) {
  int width = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char('0')) width += 10;
    else if (c == QLatin1Char('7')) width += 9;
    else if (c.isDigit()) width += 7;
    else if (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) width += 6;
    else width += 12;
  }
  return width;
}

}  // namespace bv::test
