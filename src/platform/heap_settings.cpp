#include "platform/heap_settings.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>

namespace bv {

namespace {

constexpr std::uintptr_t kHugePage = 2u << 20;
// The first 24 MB of the heap: most of what a start or a one-race run uses, below the size
// that would be mapped apart from the heap, and small enough that the peak of a long run
// does not end in a huge page only partly used.
constexpr std::size_t kHugePageHeap = 24u << 20;

// The part of the heap before its first whole huge page, set aside for good.
void* volatile heapHeadSetAside = nullptr;

// Asks the kernel for huge pages over the start of the heap, so that the heap's first use
// faults in whole 2 MB pages rather than one 4 KB page at a time (on a short run the faults
// cost more than the work done in the memory). Only whole 2 MB pages of the heap can be
// huge, and the heap's free part does not begin on one: the part before the first whole
// page is set aside for good (its pages are never touched, so it takes no memory), and the
// allocations that would have filled it in 4 KB pages come from the huge pages instead.
// The huge part goes back to the heap at once and stays mapped (below the trim
// threshold); untouched pages take no memory.
void askHugePagesForHeapStart() {
  void* probe = std::malloc(kHugePageHeap);  // from the free top of the heap
  if (!probe) return;
  const auto first = reinterpret_cast<std::uintptr_t>(probe);
  std::free(probe);  // back into the top, which begins there again
  const std::uintptr_t wholePage = (first + kHugePage - 1) & ~(kHugePage - 1);
  // A block whose chunk ends where the next block's memory begins on the whole page (a
  // chunk's header lies just before its memory). Were the heap to place it elsewhere, the
  // huge pages below begin at the first whole page of the block as before.
  constexpr std::uintptr_t kChunkHeader = 2 * sizeof(std::size_t);
  if (wholePage - first > kChunkHeader) heapHeadSetAside = std::malloc(wholePage - first - kChunkHeader);
  void* block = std::malloc(kHugePageHeap);
  if (!block) return;
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t begin = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (start + kHugePageHeap) & ~(kHugePage - 1);
  if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  std::free(block);
}

}  // namespace

void ApplyProgramHeapSettings() {
  // A day file of a few megabytes and its lines are read and freed at every date chosen:
  // blocks up to 32 MB come from the heap, and up to 64 MB of free heap stays mapped.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // The heap grows in steps of 4 MB rather than a page at a time.
  mallopt(M_TOP_PAD, 4 << 20);
  askHugePagesForHeapStart();
}

}  // namespace bv
