#pragma once
// Day-file lines for the window tests that choose a race.
#include <QString>

namespace bv::test {

// An "RA" line of venue 05 (meeting 3, day 12) with the post time in field 28.
QString RaceLineOfVenue05(int race, const QString& postTime);

// A race name as the service sends it in field 5: padded with full-width blanks to its 30
// characters.
QString PaddedRaceName(const QString& name);

}  // namespace bv::test
