#pragma once
// Download mode 99: the race calendar file renewed from the racing-data service's schedule
// records and the maker's corrections file, sorted by date and written anew without
// repeats.
#include <QString>
#include <QStringList>
#include <optional>

#include "intake/download_target.h"
#include "platform/racing_link.h"

namespace bv {

// The calendar file fileName: its old lines (each once), the schedule records from the
// date fromDate (yyyymmdd) on, then the corrections of "/upd/upscr.xml" on the update
// server (none when no update host is set). A failed open or fetch is told as
// "ダウンロードエラー:" with the error text (not in the automatic run); the old lines are
// written back sorted in any case.
void DownloadCalendar(RacingLink& link, DownloadTarget& target, const QString& fileName,
                      const QString& fromDate);

// Fetches the corrections file to the program folder's "upscr.xml" (through the capped
// HTTP client) and returns its lines; nothing when no update host is set or the fetch
// failed.
std::optional<QStringList> FetchCalendarCorrections();

}  // namespace bv
