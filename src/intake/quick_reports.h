#pragma once
// The quick reports of a race day (TodayRead): horse weights, received and dropped, and
// the announced weather and going of each venue, which fill the weather table and then
// the chosen race's race line.
#include <QString>
#include <array>

#include "racedata/day_store.h"
#include "racedata/weather_table.h"

namespace bv {

// The race shown in the main window: its date, its venue code and its race number as the
// race list shows it without the "R".
struct QuickReportRace {
  QString dateKey;
  QString venueCode;
  QString raceNumber;
};

// Reads "0B11" and "0B14" of the race's date; after a good weather read the race's last
// "RA" line (the one that stands for the race wherever it is read) gets the venue's
// weather, turf going and dirt going (RebuildRaceLineWeather) in the day file, through the
// day store's locked rewrite, and in DayLines, so that the race keeps them when it is
// chosen again (the caller chooses it again at once). A failed open is told as
// "読み込みに失敗しました。" with the error text (not in the automatic run). Once the program's
// end has been asked for during the horse weights' read (platform/work_scope.h), what was
// read stays and the weather is not read (nor the race chosen again by the caller).
void ReadQuickReports(const QuickReportRace& race);

// The race line with fields [33] to [35] (weather, turf going, dirt going) set to the
// venue's announced codes and four empty fields added after [36]; empty when the line is
// not the race's "RA" line (venue code as two digits, race number as given) or none of the
// three codes changes. An announced code replaces whatever the line held, a "0" (nothing
// announced yet when the line was written) included; a kind that no weather record
// announced (an empty code, or the service's "0" for a code not set) keeps the old code.
QString RebuildRaceLineWeather(const QString& line, const QString& venue, const QString& raceNumber,
                               const std::array<QString, 3>& codes);

}  // namespace bv
