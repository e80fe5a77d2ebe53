#pragma once
// Download modes 19 and 29: the odds series (win, place and bracket-quinella "0B41",
// quinella "0B42") of many races in one call. The records are fetched race by race into a
// list (a record equal to the one stored just before it is dropped) and only then written,
// through the odds converters, to the date's day file.
#include <QString>

#include "intake/download_target.h"
#include "platform/racing_link.h"

namespace bv {

// Mode 19: every race of the date's venues in the race calendar; all "0B41" fetches
// before all "0B42" fetches, without pauses.
void DownloadOddsSeriesOfDay(RacingLink& link, DownloadTarget& target, const QString& dateKey);
// Mode 29: the twelve races of the venue-day key (date, venue, meeting number, meeting
// day: 14 characters), each race's two fetches one after the other.
void DownloadOddsSeriesOfVenue(RacingLink& link, DownloadTarget& target,
                               const QString& venueDayKey);

}  // namespace bv
