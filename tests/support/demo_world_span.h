#pragma once
// The last date of a demo world made for a process test: yesterday, so that every record of
// the world's newest race day is announced whatever the time of day the test runs at (Japan time,
// as the program's clock) (a
// world ending today holds only what the service would have announced by now).
#include <QString>

#include "platform/clock.h"

namespace bv::test {

inline QString worldLastDate() {
  return clock::today().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace bv::test
