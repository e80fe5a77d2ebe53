#pragma once
// The main window's busy state for one handler (a venue or race being loaded and
// analysed): holds the busy flag as a span of work (run/busy_span.h), so that the user's
// input reaches only a modal message box of the work until it ends. The flag is back to what
// it was then, whatever path the handler took, and an end of the program asked for meanwhile
// is carried out once no work runs.
#include <optional>

#include "run/busy_span.h"

namespace bv {

class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  std::optional<BusySpan> span_;
};

}  // namespace bv
