#pragma once
// The downloads of the racing-data service that the shell starts: one download by mode
// into a day file or the race calendar, the set-up download, and the quick reports.
//
// Modes (the callers name the target file: the date's day file, or the calendar file for
// mode 99):
//    0  the day's race data, the day file made anew (date chosen without a day file, menu)
//    1  the day's data fetched into the link, nothing written (race chosen)
//    2  the race's odds series (race chosen, menu, the automatic run of one race)
//    5  the day's payouts, appended (race chosen, menu)
//    6  payouts and race records of the current day (menu)
//    7  the day's payouts by the writing rule (automatic purchase)
//    8  trio odds, and from race 9 on trifecta odds, of one race (menu)
//   19  the odds series of every race of the date (date chosen without a day file, menu)
//   29  the odds series of the twelve races of one venue (venue chosen, menu)
//   79  the day's race data made anew for the automatic-purchase setup
//   99  the race calendar renewed and corrected
// Any other mode shows the start of a download and returns. While the set-up download
// runs, every download is refused.
#include <QString>

namespace bv {

// One download of mode `mode` into the file fileName (full path) for the date
// (yyyymmdd) and the key (a RaceKey, a ShortRaceKey, a venue-day key, the date, or empty).
void RP9000_DStart(int mode, const QString& fileName, const QString& dateKey,
                   const QString& key);
// Starts the set-up download of the race calendar and the past race data; Timer1 of the
// download window follows it to its end while the user goes on working.
void DLabsOLD();
// Reads the quick reports of the day: horse weights (dropped), weather and going into the
// weather table and the selected race's race line (intake/gui/today_read.cpp).
void TodayRead();

}  // namespace bv
