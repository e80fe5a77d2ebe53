#pragma once
// AutoRaceTable: one venue's race table of the runner window RP7200, 34 rows x 15
// columns of texts, in which the whole run of the venue lives. Rows 0 and 1 and columns
// 0 and 1 are hidden and stay empty; column 2 holds the row titles, column race + 2 the
// race (columns 3 .. 14). Row 2: race headers, and in column 2 the venue's run status;
// 3 post time, 4 bet time, 5 confirm time, 6 stake, 7 payout, 8 .. 25 tickets,
// 26 RaceState, 27 CourseCode, 28 .. 33 results.
//
// Each cell keeps its text, its back colour, the selection back colour it was painted
// with, its text colour and whether it is centred; a cell never painted shows the grid's
// own colours. Colours are colour values (red in the low byte).
#include <QString>
#include <QStringList>
#include <array>

#include "run/bracket_colours.h"

namespace bv {

inline constexpr int kTableRows = 34;
inline constexpr int kTableColumns = 15;
inline constexpr int kStatusRow = 2;
inline constexpr int kTitleColumn = 2;
inline constexpr int kFirstRaceColumn = 3;
inline constexpr int kLastRaceColumn = 14;
inline constexpr int kPostTimeRow = 3;
inline constexpr int kBetTimeRow = 4;
inline constexpr int kConfirmTimeRow = 5;
inline constexpr int kStakeRow = 6;
inline constexpr int kPayoutRow = 7;
inline constexpr int kFirstTicketRow = 8;
inline constexpr int kLastTicketRow = 25;
inline constexpr int kRaceStateRow = 26;
inline constexpr int kCourseCodeRow = 27;
inline constexpr int kLastRow = 33;

inline constexpr unsigned kHeadingBack = colourValue(157, 123, 29);
inline constexpr unsigned kRunningBack = colourValue(0, 200, 0);
inline constexpr unsigned kStoppedBack = colourValue(0, 100, 0);
inline constexpr unsigned kUserStoppedBack = colourValue(100, 0, 0);

// The run statuses of a venue's status cell.
inline const QString kStatusRunning = QStringLiteral("自動実行中");
inline const QString kStatusResumed = QStringLiteral("部分実行中");
inline const QString kStatusStopped = QStringLiteral("自動停止中");
inline const QString kStatusEmergency = QStringLiteral("緊急停止中");
// RaceState of a race not to be processed (or finished).
inline const QString kRaceDone = QStringLiteral("*****");

struct TableCell {
  QString text;
  bool painted = false;
  unsigned back = 0;
  unsigned selectionBack = 0;
  unsigned fore = 0;
  bool centred = false;
};

struct AutoRaceTable {
  // False until the table is built at a date choice (the grid then has its 34 rows).
  bool built = false;
  // The grid's current cell (Row, Col).
  int Row = 0;
  int Col = 0;
  std::array<std::array<TableCell, kTableColumns>, kTableRows> cells{};
  // By column, the tickets of a race bought before (combination:odds:amount) that its
  // ticket rows cannot hold: shown in no cell, booked and settled with the rows.
  std::array<QStringList, kTableColumns> ticketsBeyondRows{};

  static bool inRange(int row, int column) {
    return row >= 0 && row < kTableRows && column >= 0 && column < kTableColumns;
  }
  // The text of a cell; empty outside the table or before it is built.
  QString text(int row, int column) const;
  void setText(int row, int column, const QString& text);
  // Makes the cell current and paints it: back colour, the same selection back colour,
  // text colour, centred.
  void paint(int row, int column, unsigned back, unsigned fore);
  // Every ticket of the race in the column: its ticket rows down to the first empty one,
  // then those beyond the rows.
  QStringList tickets(int column) const;
  // Empties the table (nothing built, no text, no colour).
  void clear();
  // Builds the table of a date: titles in column 2, races' numbers, post, bet and confirm
  // times in their columns (index race - 1; an empty post time is a column without race).
  void build(const std::array<QString, 12>& postTimes, const std::array<QString, 12>& betTimes,
             const std::array<QString, 12>& confirmTimes);

  QString status() const { return text(kStatusRow, kTitleColumn); }
  // Writes a run status into the status cell with its colours (white text on green, dark
  // green or dark red).
  void setStatus(const QString& status);
  // True when a race column holds a post time (a race to run).
  bool hasRaceToRun() const;
};

// The title of a table row in column 2.
QString AutoTableRowTitle(int row);

}  // namespace bv
