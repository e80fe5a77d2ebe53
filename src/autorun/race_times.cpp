#include "autorun/race_times.h"

#include "platform/vb_strings.h"
#include "run/options_state.h"

namespace bv {

QString ShiftedClockText(const QString& postTime, int minutes) {
  const int colon = postTime.indexOf(QLatin1Char(':'));
  if (colon <= 0) return QString();
  bool okH = false;
  bool okM = false;
  const int h = postTime.left(colon).trimmed().toInt(&okH);
  const int m = postTime.mid(colon + 1).trimmed().toInt(&okM);
  if (!okH || !okM) return QString();
  int total = ((h * 60 + m + minutes) % 1440 + 1440) % 1440;
  return QStringLiteral("%1:%2").arg(total / 60, 2, 10, QLatin1Char('0')).arg(total % 60, 2, 10, QLatin1Char('0'));
}

int MinutesOfOptionText(const QString& text, int fallback) {
  const int unit = text.indexOf(QStringLiteral("分"));
  const QString number = (unit < 0 ? text : text.left(unit)).trimmed();
  if (number.isEmpty() || !number.at(0).isDigit() || number.at(0).unicode() > 127) return fallback;
  return static_cast<int>(vb::Val(number));
}

int BetMinutes() { return MinutesOfOptionText(liveOptions().Combo1Text[0], 15); }

int ConfirmMinutes() { return MinutesOfOptionText(liveOptions().Combo1Text[1], 10); }

}  // namespace bv
