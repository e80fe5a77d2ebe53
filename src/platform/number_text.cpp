#include "platform/number_text.h"

#include <cmath>
#include <limits>

#include "platform/vb_strings.h"

namespace bv {

std::optional<qint32> readWholeNumber(const QString& text) {
  const QString trimmed = vb::Trim(text);
  if (trimmed.isEmpty()) return std::nullopt;
  // Only signs, digits, one point and an exponent may appear: this keeps out the
  // "inf", "nan" and hexadecimal forms that the general converter would accept.
  for (QChar c : trimmed) {
    const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                         c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
                         c == QLatin1Char('e') || c == QLatin1Char('E');
    if (!allowed) return std::nullopt;
  }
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
