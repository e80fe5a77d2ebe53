/*
 * Builds the season once: twelve races for each meeting day that meetingDaysBetween gives from 15
 * January to 10 March 2024, all from kSeasonSeed.
 */
#include "demo_season.h"

namespace bv::test {

const QList<demo::Race>& demoSeason() {
  // A function-local static, so the first call builds the list and every later call gets that same
  // list back.
  static const QList<demo::Race> races = [] {
    QList<demo::Race> list;
    for (const demo::MeetingDay& day :
         demo::meetingDaysBetween(QDate(2024, 1, 15), QDate(2024, 3, 10)))
      for (int n = 1; n <= 12; ++n) list.append(demo::buildRace(kSeasonSeed, day, n));
    return list;
  }();
  return races;
}

}  // namespace bv::test
