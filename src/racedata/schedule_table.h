#pragma once
// The race calendar in memory: one entry per race date, each with up to three venue
// blocks, built from the lines of the calendar file "Race.scH" (date yyyymmdd, venue code,
// meeting number, meeting day, each followed by a comma).
//
// The main window's date list shows the entries whose date is not later than today,
// newest first; row r (0 at the top) of a list of n rows is entry n - 1 - r. That rule
// needs the entries in ascending date order, so the table keeps them sorted by date
// whatever the order of the file's lines.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace bv {

struct ScheduleVenue {
  QString venueCode;  // empty for a free block
  QString venueName;
  QString kai;    // meeting number, as written in the file
  QString nichi;  // meeting day, as written in the file
  std::array<quint8, 12> raceFlags{};  // races 1 to 12 listed for this block

  bool isFree() const { return venueCode.isEmpty(); }
};

struct ScheduleEntry {
  static constexpr int kVenueBlocks = 3;
  QString dateKey;   // yyyymmdd
  QString dateText;  // 2005年01月05日
  std::array<ScheduleVenue, kVenueBlocks> venues;

  // Rows of the venue list: one per block from block 0 up to the first block without a
  // venue name, each "東京(5回8日)".
  QStringList venueRows() const;
};

class ScheduleTable {
 public:
  const QList<ScheduleEntry>& entries() const { return entries_; }
  QList<ScheduleEntry>& entries() { return entries_; }
  int size() const { return static_cast<int>(entries_.size()); }
  bool isEmpty() const { return entries_.isEmpty(); }
  void clear() { entries_.clear(); }

  // Builds the table from the calendar file's lines. A line whose first field is not a
  // real date of eight digits, whose venue code, meeting number or meeting day is not a
  // whole number of one or two digits, or that has fewer than four comma-ended fields, is
  // dropped; so is a fourth line of one date (a date holds three venue blocks).
  static ScheduleTable fromLines(const QStringList& lines);

  // The date list: the date texts of the entries whose date is not later than todayKey
  // (yyyymmdd), newest first.
  QStringList dateRows(const QString& todayKey) const;
  // Number of rows of the date list.
  int dateRowCount(const QString& todayKey) const;
  // The entry shown at row `row` of a date list of rowCount rows; nullptr when the row is
  // outside the list.
  const ScheduleEntry* entryAtRow(int row, int rowCount) const;
  ScheduleEntry* entryAtRow(int row, int rowCount);

 private:
  QList<ScheduleEntry> entries_;
};

// Entry index of date-list row `row` when the list has rowCount rows.
inline int EntryIndexForDateRow(int row, int rowCount) { return rowCount - 1 - row; }

}  // namespace bv
