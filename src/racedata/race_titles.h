#pragma once
// Titles of the analysed race, shown in the main window and in the analyses' progress texts.
#include <QString>
#include <QtGlobal>

#include "racedata/analysed_race.h"

namespace bv {

// "2005年01月05日 東京 11 R": date, venue name, race number without leading zeros.
QString GetRaceTitle(const AnalysedRace& race);
// The title with the counts, "2005年01月05日 東京 11 R (出走頭数:16頭/登録頭数:18頭)",
// followed by "*" when the odds loader restarted its scan once and "**" when twice.
QString GetRaceTitleWithCounts(const AnalysedRace& race, qint16 oddsRetryCount);

}  // namespace bv
