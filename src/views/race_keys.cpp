#include "views/race_keys.h"

namespace bv {

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString ShortRaceKeyOf(const QString& dateKey, int venueCode, int raceNumber) {
  return dateKey + TwoDigits(venueCode) + TwoDigits(raceNumber);
}

}  // namespace bv
