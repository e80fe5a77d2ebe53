/*
 * Appends the venue code and race number, each as two digits, to the date key.
 */
#include "views/race_keys.h"

namespace bv {

QString ShortRaceKeyOf(const QString& dateKey, int venueCode, int raceNumber) {
  return dateKey + TwoDigits(venueCode) + TwoDigits(raceNumber);
}

}  // namespace bv
