#pragma once
// Names of the demo world: horses (katakana, at most nine characters, as the service's
// names are), jockeys and trainers (short names of at most four full-width characters:
// kanji for most, katakana for the riders from abroad), and race names.
#include <QString>

#include "demo_world/prng.h"

namespace bv::demo {

QString horseName(Rng& rng);
QString jockeyName(Rng& rng);
QString trainerName(Rng& rng);
// The name of a special (named) race at the venue.
QString specialRaceName(Rng& rng, const QString& venue);
// The name of a graded race at the venue.
QString gradedRaceName(Rng& rng, const QString& venue);
// A sponsor's sub-title of a graded race.
QString sponsorTitle(Rng& rng);

}  // namespace bv::demo
