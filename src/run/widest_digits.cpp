#include "run/widest_digits.h"

namespace bv {

namespace {

// Of the digits from `first` to 9, the one the font draws widest (the first of equals).
QChar widestDigit(const TextWidth& widthOf, char first) {
  QChar widest = QLatin1Char(first);
  int widestWidth = widthOf(widest);
  for (char d = static_cast<char>(first + 1); d <= '9'; ++d) {
    const int width = widthOf(QString(QLatin1Char(d)));
    if (width > widestWidth) {
      widest = QLatin1Char(d);
      widestWidth = width;
    }
  }
  return widest;
}

}  // namespace

WidestDigits::WidestDigits(const TextWidth& widthOf)
    : any(widestDigit(widthOf, '0')), lead(widestDigit(widthOf, '1')) {}

}  // namespace bv
