#pragma once
// Flushing what was written to the disk. A record that vouches for lines of another file
// (the purchase journal's outcome for the purchase log, its KEPT for the purchase list) is
// written only after those lines are flushed, so that a power cut between the two never
// leaves the record on the disk without them.
#include <QString>

namespace bv::disk {

// Flushes the open file to the disk; false when that failed.
bool syncFile(int fd);
// Flushes the folder's entries (a file made or renamed in it) to the disk.
bool syncFolder(const QString& folder);
// Flushes the file at the path, and the folder that holds its name, to the disk; false
// when either could not be opened or flushed.
bool syncFileAndFolder(const QString& path);

// For tests: the call that flushes an open file or folder (nullptr: fsync).
using SyncCall = int (*)(int fd);
void setSyncCall(SyncCall call);

}  // namespace bv::disk
