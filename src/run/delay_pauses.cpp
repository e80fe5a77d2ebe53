#include "run/delay_pauses.h"

#include "platform/vb_strings.h"

namespace bv {

// The products are formed from the single-precision seconds in double precision and then
// rounded half to even, so 0.7 x 5 (3.49999994...) gives 3 and 1.5 x 5 gives 8.

float DelaySeconds(const QString& delayText) { return vb::CSng(vb::Val(vb::Left(delayText, 3))); }

Pauses StartupPauses(const QString& delayText) {
  const double s = DelaySeconds(delayText);
  return {static_cast<int>(vb::CLng(s * 1000 + 100)), static_cast<int>(vb::CLng(s * 3))};
}

Pauses AcceptedPauses(const QString& delayText) {
  const double s = DelaySeconds(delayText);
  return {static_cast<int>(vb::CLng(s * 1000)), static_cast<int>(vb::CLng(s * 5))};
}

}  // namespace bv
