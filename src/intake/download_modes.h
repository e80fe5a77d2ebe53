#pragma once
// The downloads of the racing-data service that the shell starts: one download by mode
// into a day file or the race calendar, the set-up download, and the quick reports.
// Until the download modes are built these do nothing.
#include <QString>

namespace bv {

// One download of mode `mode` into the file fileName (full path) for the date
// (yyyymmdd) and the key (a RaceKey, a ShortRaceKey, a venue-day key, the date, or empty).
void RP9000_DStart(int mode, const QString& fileName, const QString& dateKey,
                   const QString& key);
// Starts the set-up download of the race calendar and the past race data.
void DLabsOLD();
// Reads the quick reports of the day.
void TodayRead();

}  // namespace bv
