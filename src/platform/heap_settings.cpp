#include "platform/heap_settings.h"

#include <malloc.h>

namespace bv {

void ApplyProgramHeapSettings() {
  // A day file of a few megabytes and its lines are read and freed at every date chosen:
  // blocks up to 32 MB come from the heap, and up to 64 MB of free heap stays mapped.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // The heap grows in steps of 4 MB rather than a page at a time.
  mallopt(M_TOP_PAD, 4 << 20);
}

}  // namespace bv
