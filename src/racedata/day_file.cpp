/*
 * Small helpers for the day files: the tag of a line, whether a tag belongs to the service, the
 * date keys the writers use, and a stamp that changes whenever a file is rewritten.
 */
#include "racedata/day_file.h"

#include <array>

#include "platform/clock.h"
#include <QFileInfo>

#include "platform/line_file.h"

namespace bv {

QString DayLineTag(const QString& line) { return line.section(QLatin1Char(','), 0, 0); }

bool IsServiceTag(const QString& tag) {
  static const std::array<const char*, 7> kServiceTags{"RA", "SE", "HR", "O1", "O2", "3H", "3T"};
  for (const char* t : kServiceTags) {
    if (tag == QLatin1String(t)) return true;
  }
  return false;
}

QString ComputerDateKey() { return clock::todayKey(); }

QString NewestListedDateKey(const ScheduleTable& table) {
  const int rows = table.dateRowCount(clock::todayKey());
  // The row count is taken for today's date key; when no entry comes back, the key is empty.
  const ScheduleEntry* e = table.entryAtRow(0, rows);
  return e ? e->dateKey : QString();
}

QString SelectedDateKey(const ScheduleTable& table, int row, int rowCount) {
  const ScheduleEntry* e = table.entryAtRow(row, rowCount);
  return e ? e->dateKey : QString();
}

QString FileStamp(const QString& path) {
  const QDateTime t = linefile::modified(path);
  if (!t.isValid()) return QString();
  return t.toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QLatin1Char(',') +
         QString::number(QFileInfo(path).size());
}

}  // namespace bv
