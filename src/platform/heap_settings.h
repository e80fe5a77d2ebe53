#pragma once
// The heap settings the program runs with, set once at the start of main before anything
// is allocated. The benchmarks call the same function, so that their figures are the
// program's.

namespace bv {

// Keeps memory freed by a day load or an analysis pass with the process instead of giving
// it back to the system at every free, and serves large buffers from that heap, so that the
// next load or pass reuses pages already mapped instead of faulting in new ones; and asks
// for huge pages over the start of the heap, which a start fills first.
void ApplyProgramHeapSettings();

}  // namespace bv
