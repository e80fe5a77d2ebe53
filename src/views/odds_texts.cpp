#include "views/odds_texts.h"

namespace bv {

QString ShortestNumberText(double value) { return QString::number(value, 'g', 15); }

QString TenthsText(long long tenths) { return ShortestNumberText(static_cast<double>(tenths) / 10.0); }

std::optional<long long> DigitsValue(const QString& field) {
  const QString t = field.trimmed();
  if (t.isEmpty() || t.size() > 18) return std::nullopt;
  int start = 0;
  if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) start = 1;
  if (start == t.size()) return std::nullopt;
  long long v = 0;
  for (int i = start; i < t.size(); ++i) {
    if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return std::nullopt;
    v = v * 10 + (t[i].unicode() - '0');
  }
  return t[0] == QLatin1Char('-') ? -v : v;
}

QString OddsFieldText(const QString& field) {
  const int w = static_cast<int>(field.size());
  if (w >= 3 && (field == QString(w, QLatin1Char('-')) || field == QString(w, QLatin1Char('*')) ||
                 field == QString(w - 2, QLatin1Char(' ')) + QStringLiteral("-3")))
    return kScratchedText;
  if (field.trimmed().isEmpty()) return kNoOddsText;
  const std::optional<long long> v = DigitsValue(field);
  return v ? TenthsText(*v) : kNoOddsText;
}

}  // namespace bv
