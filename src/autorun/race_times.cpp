/*
 * Derives a race's bet and confirm clock texts from its post time, using minutes read from the
 * options window's time boxes.
 */
#include "autorun/race_times.h"

#include "run/options_state.h"
#include "run/time_box_minutes.h"

namespace bv {

QString ShiftedClockText(const QString& postTime, int minutes) {
  const int colon = postTime.indexOf(QLatin1Char(':'));
  if (colon <= 0) return QString();
  bool okH = false;
  bool okM = false;
  const int h = postTime.left(colon).trimmed().toInt(&okH);
  const int m = postTime.mid(colon + 1).trimmed().toInt(&okM);
  if (!okH || !okM) return QString();
  // Wide enough for any hour and minute a text can give.
  const qint64 day = kMinutesOfADay;
  // The second modulo brings a negative remainder back into the day: "23:50" plus 15 gives
  // "00:05", and "00:05" less 10 gives "23:55".
  const qint64 total = ((qint64{h} * 60 + m + minutes) % day + day) % day;
  return QStringLiteral("%1:%2").arg(total / 60, 2, 10, QLatin1Char('0')).arg(total % 60, 2, 10, QLatin1Char('0'));
}

namespace {

int boxMinutes(int box, int designMinutes) {
  const OptionsState& o = liveOptions();
  const auto b = static_cast<size_t>(box);
  // A box without a usable number falls back to the given design minutes.
  return TimeBoxMinutes(o.Combo1Text[b], o.Combo1List[b]).value_or(designMinutes);
}

}  // namespace

int BetMinutes() { return boxMinutes(0, 15); }

int ConfirmMinutes() { return boxMinutes(1, 10); }

}  // namespace bv
