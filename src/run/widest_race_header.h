#pragma once
// The widest race header a race of the racing-data service can give the race card: the three
// header lines as WriteRaceHeader writes them, each field at the widest text it can hold,
// so that the card lays its header labels out wide enough for every race.
#include <QString>
#include <array>

#include "run/widest_digits.h"

namespace bv {

// The three header lines at their widest, as `widthOf` measures texts: every code field at
// the code whose name is widest of all the codes its record bytes can carry (grade, race
// type, the three race symbols, the class of three digits, the venue), a race name of 30
// full-width characters (the record's 60 bytes, as the service pads every name), and the
// numbers (date, race, distance, edition, post time) in their most places, each place at
// the font's widest digit.
std::array<QString, 3> WidestRaceHeaderLines(const TextWidth& widthOf);

}  // namespace bv
