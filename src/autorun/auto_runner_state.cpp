/*
 * Picks the runner window's height from the number of shown venue frames; zero or one frame gives
 * the smallest height.
 */
#include "autorun/auto_runner_state.h"

namespace bv {

int RunnerHeightTwips(int shownVenues) {
  if (shownVenues >= 3) return 7140;
  if (shownVenues == 2) return 5160;
  return 3195;
}

}  // namespace bv
