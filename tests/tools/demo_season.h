#pragma once
// A season of the demo world for the tests: eight weeks of race days, built once.
#include <QList>

#include "demo_world/calendar.h"
#include "demo_world/race_model.h"

namespace bv::test {

inline constexpr std::uint64_t kSeasonSeed = 20240310;

// The races of the eight weeks up to Sunday 10 March 2024.
const QList<demo::Race>& demoSeason();

}  // namespace bv::test
