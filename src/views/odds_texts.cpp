/*
 * Turns the stored odds fields of tenths into display text. DigitsValue parses a field as a whole
 * number, and TenthsText writes that number divided by ten without floating point when it fits.
 * OddsFieldText first checks for the scratch marks and falls back to the no-odds mark for anything
 * unparsable.
 */
#include "views/odds_texts.h"

#include <array>

namespace bv {

namespace {

// Every whole number of tenths below this in size has at most 15 digits, so its shortest
// form is its digits with the point before the last (and no ".0").
constexpr long long kDigitsLimit = 1'000'000'000'000'000LL;

// An empty field counts as all of any character. The callers only pass fields of at least one
// character.
bool allOf(QStringView field, QChar c) {
  for (const QChar ch : field)
    if (ch != c) return false;
  return true;
}

}  // namespace

QString ShortestNumberText(double value) { return QString::number(value, 'g', 15); }

QString TenthsText(long long tenths) {
  // Values of sixteen or more digits go through double formatting. Smaller ones are built digit by
  // digit from the end of the buffer.
  if (tenths <= -kDigitsLimit || tenths >= kDigitsLimit)
    return ShortestNumberText(static_cast<double>(tenths) / 10.0);
  std::array<char, 24> text{};
  auto at = text.size();
  const bool negative = tenths < 0;
  unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(tenths) : static_cast<unsigned long long>(tenths);
  // For 23 this writes "3" and then ".", and the loop adds "2", giving "2.3". For 150 no point is
  // written, giving "15". For -5 it gives ".5", then "0" from the do-while, then "-", giving
  // "-0.5".
  if (const auto tenth = magnitude % 10; tenth != 0) {
    text[--at] = static_cast<char>('0' + tenth);
    text[--at] = '.';
  }
  magnitude /= 10;
  do {
    text[--at] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) text[--at] = '-';
  return QString::fromLatin1(text.data() + at, static_cast<qsizetype>(text.size() - at));
}

std::optional<long long> DigitsValue(QStringView field) {
  const QStringView t = field.trimmed();
  // The limit of 18 characters keeps every accepted value inside long long. A lone sign, inner
  // blanks or any non-digit gives no value.
  if (t.isEmpty() || t.size() > 18) return std::nullopt;
  int start = 0;
  if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) start = 1;
  if (start == t.size()) return std::nullopt;
  long long v = 0;
  for (qsizetype i = start; i < t.size(); ++i) {
    if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return std::nullopt;
    v = v * 10 + (t[i].unicode() - '0');
  }
  return t[0] == QLatin1Char('-') ? -v : v;
}

QString OddsFieldText(QStringView field) {
  const qsizetype w = field.size();
  // The marks apply only to fields of three or more characters. For example, "  -3" is a scratch
  // mark, while an all-blank field parses to no value and so gives kNoOddsText.
  if (w >= 3 && (allOf(field, QLatin1Char('-')) || allOf(field, QLatin1Char('*')) ||
                 (allOf(field.first(w - 2), QLatin1Char(' ')) && field.last(2) == u"-3")))
    return kScratchedText;
  const std::optional<long long> v = DigitsValue(field);
  return v ? TenthsText(*v) : kNoOddsText;
}

}  // namespace bv
