#pragma once
// Fixed tables that turn the codes of the racing-data service, as they stand in the day
// files and the race calendar, into the Japanese texts shown to the user, and a venue
// name back into its code.
//
// Every lookup but GetVenueCode upper-cases its argument and compares it, untrimmed and
// unpadded, with the table's codes as whole texts; a code outside the table gives the
// table's fallback. GetVenueCode compares the untouched name.
#include <QString>

namespace bv {

// Venue name of a two-digit venue code ("05" -> "東京"); fallback two full-width spaces.
QString GetVenueName(const QString& venueCode);
// The same table under the name the other windows use.
QString GetVenueNameByCode(const QString& venueCode);
// Venue code of a venue name ("東京" -> "05"); any other text gives "00".
QString GetVenueCode(const QString& venueName);
// Race type text of a two-digit race type code; fallback "　   　".
QString GetRaceTypeName(const QString& raceTypeCode);
// Text of the first character of the race symbol code; fallback empty.
QString GetRaceSymbolName(const QString& symbolCode);
// Sex limit text of the second character of the race symbol code; fallback "性別制限なし".
QString GetSexLimitName(const QString& symbolCode);
// Weight condition text of the third character of the race symbol code; fallback empty.
QString GetWeightConditionName(const QString& symbolCode);
// Race condition class, long form: the named classes, else the prize limit
// ("005" -> "500万円以下"); empty when the code is not a whole number.
QString GetRaceClassName(const QString& conditionCode);
// Race condition class, short form ("005" -> "500万下", "999" -> "ｵｰﾌﾟﾝ").
QString GetRaceClassShortName(const QString& conditionCode);
// Grade text of a one-letter grade code; fallback empty.
QString GetGradeName(const QString& gradeCode);

// Going and weather texts of a one-digit code ("1" -> 良, 晴); empty for other codes.
QString GetGoingName(const QString& code);
QString GetWeatherName(const QString& code);

}  // namespace bv
