/*
 * Holds the one SelectedRace shared by its readers, created on first use.
 */
#include "racedata/selected_race.h"

namespace bv {

SelectedRace& selectedRace() {
  static SelectedRace s;
  return s;
}

}  // namespace bv
