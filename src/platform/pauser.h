#pragma once
// Pauses and event pumping. The program runs on one thread; a long loop keeps the windows
// responsive by pumping pending events between its steps, and every pause (between
// download steps, after a line written, before a retry) pumps events while it waits.
// Tests make pauses instant and read how long the program asked to wait. The events pumped
// run inside work (platform/work_scope.h): the user's input starts no other work meanwhile.

namespace bv::pauser {

// The environment switch that makes every pause instant from the start of the process
// ("1"); programs started by this one inherit it. For benchmarks.
inline constexpr char kInstantPausesVariable[] = "BREVANT_INSTANT_PAUSES";

// Waits ms milliseconds, processing pending events meanwhile.
void pause(int ms);
// Processes the pending events once (between the steps of a long loop).
void pumpEvents();
// Instant mode: pause() returns at once (still pumping once). For tests.
void setInstant(bool instant);
bool isInstant();
// The milliseconds asked for by pause() since the last resetRequested(). For tests.
long long requestedMs();
int requestedCount();
void resetRequested();

}  // namespace bv::pauser
