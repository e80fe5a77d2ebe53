#include "racedata/schedule_table.h"

#include <QHash>
#include <algorithm>
#include <optional>

#include "platform/app_paths.h"
#include "platform/vb_strings.h"
#include "racedata/code_tables.h"

namespace bv {

namespace {

struct ScheduleLine {
  QString date, venueCode, kai, nichi;
};

// Whether the field is a plain small whole number, one or two ASCII digits, as the venue
// code ("05"), the meeting number and the meeting day ("5", "12") of a calendar line are.
bool isSmallNumber(const QString& field) {
  if (field.isEmpty() || field.size() > 2) return false;
  for (QChar c : field)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// The four comma-ended fields of a calendar line, or nothing when the line is cut short,
// its date is not a real date (the date becomes part of a day file's name) or its venue
// code, meeting number or meeting day is not a small whole number (they become parts of
// race keys).
std::optional<ScheduleLine> parseLine(const QString& line) {
  const QStringList parts = line.split(QLatin1Char(','));
  if (parts.size() < 5) return std::nullopt;  // four fields, each followed by a comma
  ScheduleLine l{parts[0], parts[1], parts[2], parts[3]};
  if (!paths::isValidDateKey(l.date)) return std::nullopt;
  if (!isSmallNumber(l.venueCode) || !isSmallNumber(l.kai) || !isSmallNumber(l.nichi))
    return std::nullopt;
  return l;
}

void fillBlock(ScheduleVenue& block, const ScheduleLine& l) {
  block.venueCode = l.venueCode;
  block.venueName = GetVenueNameByCode(l.venueCode);
  block.kai = l.kai;
  block.nichi = l.nichi;
}

QString dateTextOf(const QString& dateKey) {
  return vb::Mid(dateKey, 1, 4) + QStringLiteral("年") + vb::Mid(dateKey, 5, 2) +
         QStringLiteral("月") + vb::Mid(dateKey, 7) + QStringLiteral("日");
}

}  // namespace

QStringList ScheduleEntry::venueRows() const {
  QStringList rows;
  for (const ScheduleVenue& v : venues) {
    if (v.venueName.isEmpty()) break;
    rows << v.venueName + QLatin1Char('(') + v.kai + QStringLiteral("回") + v.nichi +
                QStringLiteral("日)");
  }
  return rows;
}

ScheduleTable ScheduleTable::fromLines(const QStringList& lines) {
  ScheduleTable table;
  QHash<QString, qsizetype> indexOfDate;
  for (const QString& text : lines) {
    const auto line = parseLine(text);
    if (!line) continue;
    const auto found = indexOfDate.constFind(line->date);
    if (found == indexOfDate.constEnd()) {
      ScheduleEntry entry;
      entry.dateKey = line->date;
      entry.dateText = dateTextOf(line->date);
      fillBlock(entry.venues[0], *line);
      indexOfDate.insert(line->date, table.entries_.size());
      table.entries_.append(entry);
      continue;
    }
    // Blocks 1 and 2 take a further venue of the date; a fourth is dropped.
    ScheduleEntry& entry = table.entries_[*found];
    for (int b = 1; b < ScheduleEntry::kVenueBlocks; ++b) {
      if (entry.venues[b].isFree()) {
        fillBlock(entry.venues[b], *line);
        break;
      }
    }
  }
  std::stable_sort(table.entries_.begin(), table.entries_.end(),
                   [](const ScheduleEntry& a, const ScheduleEntry& b) {
                     return a.dateKey < b.dateKey;
                   });
  return table;
}

int ScheduleTable::dateRowCount(const QString& todayKey) const {
  // Sorted by date: the listed entries are 0 .. n - 1.
  const auto firstLater = std::upper_bound(
      entries_.begin(), entries_.end(), todayKey,
      [](const QString& key, const ScheduleEntry& e) { return key < e.dateKey; });
  return static_cast<int>(firstLater - entries_.begin());
}

QStringList ScheduleTable::dateRows(const QString& todayKey) const {
  QStringList rows;
  for (int i = dateRowCount(todayKey) - 1; i >= 0; --i) rows << entries_[i].dateText;
  return rows;
}

const ScheduleEntry* ScheduleTable::entryAtRow(int row, int rowCount) const {
  if (row < 0 || row >= rowCount) return nullptr;
  const int index = EntryIndexForDateRow(row, rowCount);
  return index >= 0 && index < size() ? &entries_[index] : nullptr;
}

ScheduleEntry* ScheduleTable::entryAtRow(int row, int rowCount) {
  return const_cast<ScheduleEntry*>(std::as_const(*this).entryAtRow(row, rowCount));
}

}  // namespace bv
