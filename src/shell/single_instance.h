#pragma once
// One program per program folder. The normal start takes the lock file "program.lock" in
// the program folder itself (beside "purchase-journal.lock"), so a second program on a
// folder in use ends silently, whatever executable it was started from, whatever path
// names the folder and whatever the session (runtime folder) of the one or the other,
// while a program on another folder runs beside it. The automatic run of one race, which
// the runner starts on its own folder from a copy of the executable under another name,
// takes the lock of its executable file instead: one child per copy.
#include <QString>

namespace bv {

// The lock file of a program folder.
QString FolderLockPath(const QString& folder);
// The lock file of an executable file (in the user's runtime folder).
QString ExecutableLockPath(const QString& executable);
// Takes the lock of the program folder, or of the executable file, for the rest of the
// process. False when another process (or another holder in this process) has it. The lock
// goes with the process.
bool AcquireFolderLock(const QString& folder);
bool AcquireExecutableLock(const QString& executable);
// The normal start's test for this process's program folder: false when the program must
// end.
bool EnsureSingleInstance();
// The automatic run's test for this process's executable file: false when the run must
// end.
bool EnsureSingleAutoRun();

}  // namespace bv
