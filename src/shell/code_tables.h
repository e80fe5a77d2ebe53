#pragma once
// Fixed tables that turn the codes of the racing-data service, as they stand in the day
// files and the race calendar, into the Japanese texts shown to the user.
#include <QString>

namespace bv {

// Venue name of a two-digit venue code ("05" -> "東京"); the code is upper-cased and
// compared whole, untrimmed; any other code gives two full-width spaces.
QString GetVenueNameByCode(const QString& venueCode);

}  // namespace bv
