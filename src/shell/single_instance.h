#pragma once
// One running process per executable file. The lock is keyed by the executable's path, so
// a copy of the executable under another name (the automatic run of one race) runs beside
// the program, while a second start of the same file ends silently.
#include <QString>

namespace bv {

// The lock file of an executable path (in the user's runtime folder).
QString InstanceLockPath(const QString& executablePath);
// Takes the lock of the executable for the rest of the process. False when another
// process (or another holder in this process) has it. The lock goes with the process.
bool AcquireInstanceLock(const QString& executablePath);
// The start-up's test for this process's executable: false when the program must end.
bool EnsureSingleInstance();

}  // namespace bv
