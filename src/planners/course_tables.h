#pragma once
// The state the three planners share: the published course table and the courses'
// availability of the race, the drag-and-drop counter, and the bracket pairs that the
// bracket ステディ course last took.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

namespace bv {

// 864 texts: the combination at bet x 144 + course x 18 + row and its expected odds at
// 432 + the same index (bet 0 win, 1 bracket quinella, 2 quinella; course 0-7; row 0-17).
std::array<QString, 864>& CourseResultTable();
// Entry course x 3 + bet: -1 (any value but 0) when the course is offered, 0 when the
// course chose no bet for the race.
std::array<qint16, 24>& CourseAvailability();
// The planners' drag-and-drop counter; the main window's timer resets it.
quint8& DragDropCount();

inline int CourseCell(int bet, int course, int row) { return bet * 144 + course * 18 + row; }
inline int CourseOddsCell(int bet, int course, int row) { return 432 + CourseCell(bet, course, row); }

// The race choice's reset of the shared tables: every cell "", every availability -1.
void BlankCourseTables();

// The pairs ("1-2") that the bracket ステディ course took, and the race they were taken
// for. The quinella and win ステディ courses start from them only for that race.
struct SteadyPairs {
  QStringList Pairs;
  QString RaceKey;
};
SteadyPairs& SteadyBracketPairs();
// The pairs taken for the race raceKey; none when they belong to another race.
QStringList SteadyPairsForRace(const QString& raceKey);

}  // namespace bv
