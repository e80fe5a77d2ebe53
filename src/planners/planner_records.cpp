/*
 * Rounds a planner's expected odds, the odds times its factor, to one decimal place, halves going
 * up.
 */
#include "planners/planner_records.h"

#include <cmath>

namespace bv {

float ExpectedOdds(float odds, float factor) {
  const double product = static_cast<double>(odds) * static_cast<double>(factor);
  return static_cast<float>(std::floor(product * 10.0 + 0.5) / 10.0);
}

}  // namespace bv
