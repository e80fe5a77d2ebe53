/*
 * Keeps the planners' shared state as function-local statics made on first use: 864 course cells
 * starting empty, 24 availability flags starting at -1 (which BlankCourseTables restores), a
 * drag-and-drop counter, and the steady pairs, which are given out only for their race.
 */
#include "planners/course_tables.h"

namespace bv {

std::array<QString, 864>& CourseResultTable() {
  static std::array<QString, 864> table;
  return table;
}

std::array<qint16, 24>& CourseAvailability() {
  static std::array<qint16, 24> flags = [] {
    std::array<qint16, 24> f;
    f.fill(-1);
    return f;
  }();
  return flags;
}

quint8& DragDropCount() {
  static quint8 count = 0;
  return count;
}

void BlankCourseTables() {
  for (QString& cell : CourseResultTable()) cell.clear();
  CourseAvailability().fill(-1);
}

SteadyPairs& SteadyBracketPairs() {
  static SteadyPairs pairs;
  return pairs;
}

QStringList SteadyPairsForRace(const QString& raceKey) {
  const SteadyPairs& s = SteadyBracketPairs();
  return s.RaceKey == raceKey ? s.Pairs : QStringList();
}

}  // namespace bv
