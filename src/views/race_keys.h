#pragma once
// Keys of the race views: the ShortRaceKey of a race.
#include <QString>

#include "racedata/race_lines.h"

namespace bv {

// The ShortRaceKey of a race: date (yyyymmdd), venue code and race number in two digits.
QString ShortRaceKeyOf(const QString& dateKey, int venueCode, int raceNumber);

}  // namespace bv
