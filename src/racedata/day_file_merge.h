#pragma once
// A download of a whole day is written to a temporary file beside the day file, never into
// the day file itself. Only when the download brought data is it merged with the lines of
// the old file that it does not bring again (odds series, course lines, purchases,
// deposits, bet lists ...) and renamed into place under the day file's lock; a failed or
// empty download leaves the old file and DayLines as they were.
#include <QSet>
#include <QString>
#include <QStringList>

#include "racedata/day_store.h"

namespace bv {

// The temporary file of a whole-day download of the date (Data/yyyymmdd.data.download).
QString DayDownloadPath(const QString& dateKey);

// The new day: the downloaded lines in their order without repeats, then the old file's
// lines whose tag is not one of resuppliedTags, in their old order, leaving out empty lines
// and lines already taken.
QStringList MergeDayDownload(const QStringList& downloaded, const QStringList& old,
                             const QSet<QString>& resuppliedTags);

// Merges the date's download file into its day file (under the lock, through a temporary
// file renamed into place), makes the date the store's loaded date with the merged lines
// as DayLines, and removes the download file. False when the download file cannot be read
// or the day file not written: the day file is then as it was.
bool CommitDayDownload(DayStore& store, const QString& dateKey,
                       const QSet<QString>& resuppliedTags);
// Removes the date's download file (a failed or empty download).
void DiscardDayDownload(const QString& dateKey);

}  // namespace bv
