#pragma once
// One program per program folder. The normal start takes a lock keyed by the program
// folder, so a second program on a folder in use (another copy of the executable, or the
// same one) ends silently, while a program on another folder runs beside it. The automatic
// run of one race, which the runner starts on its own folder from a copy of the executable
// under another name, takes the lock of its executable file instead: one child per copy.
#include <QString>

namespace bv {

// The lock file of a path (an executable file or a program folder; in the user's runtime
// folder).
QString InstanceLockPath(const QString& path);
// Takes the lock of the path for the rest of the process. False when another process (or
// another holder in this process) has it. The lock goes with the process.
bool AcquireInstanceLock(const QString& path);
// The normal start's test for this process's program folder: false when the program must
// end.
bool EnsureSingleInstance();
// The automatic run's test for this process's executable file: false when the run must
// end.
bool EnsureSingleAutoRun();

}  // namespace bv
