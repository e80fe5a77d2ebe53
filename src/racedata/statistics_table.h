#pragma once
// Forecast statistics of the planners, read from the file "ks.xml" of the program folder,
// which the update server publishes at "/shkei/ks.xml".
//
// The table holds 32-bit integers by line (0 to 19, the number of starters of a race),
// code (0 to 16; 1 to 16 the two-letter pattern codes "AA" to "DD", 0 any other code) and
// category (0 to 15; 0 the total, 1-5 the win planner, 6-10 the bracket-quinella planner,
// 11-15 the quinella planner).
//
// The file: text line n (from 0) holds table line n as 272 comma-separated integers, for
// code 0 to 16 the categories 0 to 15; fields after the 272nd are ignored, blanks around a
// field are allowed and a decimal fraction is rounded half to even. A line that does not
// read (fewer than 272 fields, a field that is no number or leaves the 32-bit range) leaves
// its table line at zero; the lines after it keep their own indices. Lines after the 20th
// are ignored.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace bv {

class StatisticsTable {
 public:
  static constexpr int kLines = 20;
  static constexpr int kCodes = 17;
  static constexpr int kCategories = 16;
  static constexpr int kFieldsPerLine = kCodes * kCategories;  // 272

  // 0 outside the table.
  qint32 value(int line, int code, int category) const;
  void clear() { values_.fill(0); }

  // The table of the lines of a statistics file; linesRead (when given) receives how many
  // of its lines were stored.
  static StatisticsTable fromLines(const QStringList& lines, int* linesRead = nullptr);

 private:
  static bool inRange(int line, int code, int category);
  std::array<qint32, kLines * kFieldsPerLine> values_{};
};

// The table of this run, all zero until LoadStatisticsTable fills it.
StatisticsTable& statisticsTable();

// True when the bytes of a statistics file hold at least one line that reads in full.
bool isUsableStatisticsFile(const QByteArray& bytes);

// Fetches "/shkei/ks.xml" from the update server into "ks.xml" of the program folder. The
// kept copy is replaced only by a complete answer that holds at least one usable line.
// Returns true when it was replaced; false (and nothing changed) when no host is set or the
// download failed.
bool downloadStatisticsFile();

// A step of the normal start: downloads the file (failures are silent) and reads the kept
// copy into statisticsTable(); without any copy the table stays zero.
void LoadStatisticsTable();

// 1 to 16 for "AA" .. "DD" (4 x first letter's place + second letter's place + 1, places
// A 0 to D 3), 0 for any other text, small letters included.
int GetStatisticsCodeIndex(const QString& code);

// Share of a planner's statistics label as a whole percentage followed by "% " (37.5 gives
// "38% ", halves away from zero), or " 0%" when it cannot be computed (line outside 0-19,
// category outside 0-15, a total of 0). kind 0 win, 1 bracket quinella, 2 quinella selects
// category base + 1, base + 6 or base + 11; any other kind is the category itself. line is
// the race's number of starters, base the label's position 0 to 4, code the last two
// letters of the race's adjusted pattern.
QString GetStatisticsPercentage(const StatisticsTable& table, int kind, int line, int base,
                                const QString& code);
// The same over statisticsTable().
QString GetStatisticsPercentage(int kind, int line, int base, const QString& code);

}  // namespace bv
