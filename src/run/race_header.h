#pragma once
// The race header of the race card window: three header lines (date, venue, race and
// distance; edition, name and grade; type, class, symbols, conditions and post time) and
// the weather line, written from the race's "RA" fields when a race is selected. The
// window shows these texts; the bet list reads the weather line back.
#include <QString>
#include <QStringList>
#include <array>

#include "racedata/weather_table.h"

namespace bv {

struct RaceHeaderTexts {
  std::array<QString, 3> lines;  // Label1(0) .. Label1(2)
  QString weather;               // TenkiB1
};

// Rewrites the header lines from the "RA" fields of the race (fields [0] to [40]) of the
// date (yyyymmdd) and the race number as the race list shows it; extends the weather line
// by the race's weather and going codes (the line is emptied at each choice of a race, so
// it holds the codes of that race's lines alone; codes "0" add nothing).
void WriteRaceHeader(const std::array<QString, 41>& fields, const QString& raceLine,
                     const QString& dateKey, const QString& raceNumber,
                     RaceHeaderTexts& header);

// Reloads the weather table from the last "WE" line of the day's lines: groups of a venue
// character ("A" venue 10, a digit that venue) and three codes (weather, turf, dirt), each
// followed by a comma, up to the time stamp. Without a "WE" line the table is unchanged.
void ReloadWeatherTable(const QStringList& lines, WeatherTable& weather);

}  // namespace bv
