/*
 * Folds a downloaded copy of a day's file into the stored day file. The download sits beside the
 * day file under an added suffix, MergeDayDownload builds the new lines, and CommitDayDownload
 * writes them through the store, removing the download only after a successful write.
 */
#include "racedata/day_file_merge.h"

#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "racedata/day_file.h"

namespace bv {

QString DayDownloadPath(const QString& dateKey) {
  const QString day = paths::dayFilePath(dateKey);
  return day.isEmpty() ? QString() : day + QStringLiteral(".download");
}

QStringList MergeDayDownload(const QStringList& downloaded, const QStringList& old,
                             const QSet<QString>& resuppliedTags) {
  QStringList merged;
  QSet<QString> taken;
  const auto take = [&](const QString& line) {
    if (line.isEmpty() || taken.contains(line)) return;
    taken.insert(line);
    merged.append(line);
  };
  // Downloaded lines come first. Old lines follow only when their tag is not resupplied, and empty
  // or repeated lines are dropped. For example, downloaded RA,1 and SE,2 with old RA,0, PAT,x and
  // SE,2, and RA and SE resupplied, give RA,1, SE,2, PAT,x.
  for (const QString& line : downloaded) take(line);
  for (const QString& line : old) {
    if (!resuppliedTags.contains(DayLineTag(line))) take(line);
  }
  return merged;
}

bool CommitDayDownload(DayStore& store, const QString& dateKey,
                       const QSet<QString>& resuppliedTags) {
  const QString downloadPath = DayDownloadPath(dateKey);
  if (downloadPath.isEmpty()) return false;
  const linefile::ReadResult downloaded = linefile::readLines(downloadPath);
  if (downloaded.status != linefile::ReadStatus::Ok) return false;
  // The store loads this date only when it holds another; a failed load returns before anything is
  // written.
  if (store.dateKey() != dateKey && store.load(dateKey) == DayStore::LoadStatus::Failed)
    return false;
  const bool written = store.RewriteDayFile(
      [&](const QStringList& old) {
        return MergeDayDownload(downloaded.lines, old, resuppliedTags);
      },
      false);
  if (written) linefile::remove(downloadPath);
  return written;
}

void DiscardDayDownload(const QString& dateKey) {
  const QString path = DayDownloadPath(dateKey);
  if (!path.isEmpty() && linefile::exists(path)) linefile::remove(path);
}

}  // namespace bv
