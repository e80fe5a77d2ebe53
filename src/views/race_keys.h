#pragma once
// Keys of the race views: two-digit numbers and the ShortRaceKey of a race.
#include <QString>

namespace bv {

// A number in two digits with a leading zero (5 gives 05): horse and race numbers.
QString TwoDigits(int n);
// The ShortRaceKey of a race: date (yyyymmdd), venue code and race number in two digits.
QString ShortRaceKeyOf(const QString& dateKey, int venueCode, int raceNumber);

}  // namespace bv
