#pragma once
// The day file: one text file per race date, Data/yyyymmdd.data in the program folder,
// code page 932, one comma-separated line per record, each opened by its tag and ended by
// CR LF; no header, lines in the order written. The lines of the racing-data service
// (race, runners, payouts, odds) stand beside the program's own records (course lines,
// purchases, deposits, summaries).
//
// Which date's file a writer uses:
//   - the selected date (the date list's selected row): every writer not named below;
//   - the computer's date: the purchase log ("PAT" and "ERR" lines of purchases);
//   - the newest listed date (row 0 of the date list): deposits ("NK", "NG0".."NG3",
//     "NGH", "NGM").
#include <QString>

#include "racedata/schedule_table.h"

namespace bv {

// The tag of a line: the text before its first comma.
QString DayLineTag(const QString& line);
// True for the tags of the racing-data service's lines ("RA", "SE", "HR", "O1", "O2",
// "3H", "3T"), which a download of the day brings again; every other line is the
// program's own record.
bool IsServiceTag(const QString& tag);

// The date of the computer (the purchase log's file).
QString ComputerDateKey();
// The newest date of the date list, row 0 (the deposits' file); empty when the list is
// empty.
QString NewestListedDateKey(const ScheduleTable& table);
// The date at the selected row of a date list of rowCount rows; empty when no row is
// selected.
QString SelectedDateKey(const ScheduleTable& table, int row, int rowCount);

// A file's stamp: its last modification time to the millisecond (yyyymmddhhnnsszzz), a
// comma and its size, so that a write within the same second still changes it; empty
// when the file is missing.
QString FileStamp(const QString& path);

}  // namespace bv
