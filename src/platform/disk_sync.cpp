/*
 * Flushes files and folders through fsync, or through the call a test installed with setSyncCall.
 * syncOpened opens the path, flushes it and closes it, and fails when any of these steps fails.
 */
#include "platform/disk_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace bv::disk {

namespace {

SyncCall syncCall = nullptr;

bool syncOpened(const QString& path, int flags) {
  const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = syncFile(fd);
  return ::close(fd) == 0 && synced;
}

}  // namespace

bool syncFile(int fd) { return (syncCall ? syncCall(fd) : ::fsync(fd)) == 0; }

bool syncFolder(const QString& folder) { return syncOpened(folder, O_RDONLY | O_DIRECTORY); }

bool syncFileAndFolder(const QString& path) {
  // The file is flushed before the folder holding its name. A file that cannot be flushed stops
  // the call before the folder is touched.
  return syncOpened(path, O_RDONLY) && syncFolder(QFileInfo(path).absolutePath());
}

void setSyncCall(SyncCall call) { syncCall = call; }

}  // namespace bv::disk
