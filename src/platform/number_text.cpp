#include "platform/number_text.h"

#include <cmath>
#include <limits>

#include "platform/vb_strings.h"

namespace bv {

std::optional<qint32> readWholeNumberGeneral(QStringView text) {
  // Leading and trailing half-width blanks removed (as Trim).
  qsizetype from = 0, to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  const QStringView trimmed = text.sliced(from, to - from);
  if (trimmed.isEmpty()) return std::nullopt;
  // Most fields are plain digits: read them without the general converter.
  {
    qsizetype i = (trimmed[0] == u'-' || trimmed[0] == u'+') ? 1 : 0;
    const qsizetype digits = trimmed.size() - i;
    if (digits > 0 && digits <= 9) {
      qint32 v = 0;
      bool plain = true;
      for (; i < trimmed.size() && plain; ++i) {
        const char16_t c = trimmed[i].unicode();
        plain = c >= u'0' && c <= u'9';
        v = v * 10 + (c - u'0');
      }
      if (plain) return trimmed[0] == u'-' ? -v : v;
    }
  }
  // Only signs, digits, one point and an exponent may appear: this keeps out the
  // "inf", "nan" and hexadecimal forms that the general converter would accept.
  // A text without a digit (a mark such as "----") is no number either.
  bool digit = false;
  for (QChar c : trimmed) {
    const bool isDigit = c >= u'0' && c <= u'9';
    digit = digit || isDigit;
    const bool allowed = isDigit || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E';
    if (!allowed) return std::nullopt;
  }
  if (!digit) return std::nullopt;
  bool ok = false;
  const double value = trimmed.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  const double rounded = vb::RoundHalfEven(value);
  if (rounded < static_cast<double>(std::numeric_limits<qint32>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<qint32>::max()))
    return std::nullopt;
  return static_cast<qint32>(rounded);
}

}  // namespace bv
