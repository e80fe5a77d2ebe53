#include "run/time_box_minutes.h"

#include <cmath>

#include "platform/vb_strings.h"

namespace bv {

namespace {

// The number in front of "分", as Val reads it; std::nullopt when none stands there.
std::optional<double> numberOf(const QString& text) {
  const int unit = text.indexOf(QStringLiteral("分"));
  const QString number = (unit < 0 ? text : text.left(unit)).trimmed();
  if (number.isEmpty() || !number.at(0).isDigit() || number.at(0).unicode() > 127) return std::nullopt;
  return vb::Val(number);
}

bool withinADay(double minutes) { return minutes < kMinutesOfADay; }

// The list's entry nearest to the minutes (the first of two as near), or -1.
int nearestEntry(double minutes, const QStringList& list) {
  int nearest = -1;
  double distance = 0;
  for (int i = 0; i < list.size(); ++i) {
    const std::optional<double> entry = numberOf(list.at(i));
    if (!entry || !withinADay(*entry)) continue;
    const double d = std::fabs(*entry - minutes);
    if (nearest < 0 || d < distance) {
      nearest = i;
      distance = d;
    }
  }
  return nearest;
}

}  // namespace

std::optional<int> TimeBoxMinutes(const QString& text, const QStringList& list) {
  const std::optional<double> number = numberOf(text);
  if (!number) return std::nullopt;
  if (withinADay(*number)) return static_cast<int>(*number);
  const int entry = nearestEntry(*number, list);
  if (entry < 0) return std::nullopt;
  return static_cast<int>(*numberOf(list.at(entry)));
}

QString TimeBoxText(const QString& text, const QStringList& list) {
  const std::optional<double> number = numberOf(text);
  if (!number || withinADay(*number)) return text;
  const int entry = nearestEntry(*number, list);
  return entry < 0 ? text : list.at(entry);
}

}  // namespace bv
