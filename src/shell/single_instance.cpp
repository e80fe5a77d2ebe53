#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/app_paths.h"

namespace bv {

namespace {

// Takes the lock file for the rest of the process.
bool acquire(const QString& lockFile) {
  const QByteArray lock = QFile::encodeName(lockFile);
  // O_CLOEXEC: programs started by this one do not inherit the lock.
  const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no lock file can be made: nothing can be compared, the start goes on
  int locked = -1;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    ::close(fd);
    return false;
  }
  return true;  // the descriptor stays open until the process ends
}

}  // namespace

QString FolderLockPath(const QString& folder) {
  return QDir(folder).filePath(QStringLiteral("program.lock"));
}

QString ExecutableLockPath(const QString& executable) {
  const QString canonical = QFileInfo(executable).canonicalFilePath();
  const QByteArray key = (canonical.isEmpty() ? executable : canonical).toUtf8();
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20));
  // The user's runtime folder when the session has one, else the temporary folder.
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::tempPath();
  return folder + QStringLiteral("/brevant2-") + hash + QStringLiteral(".lock");
}

bool AcquireFolderLock(const QString& folder) { return acquire(FolderLockPath(folder)); }

bool AcquireExecutableLock(const QString& executable) { return acquire(ExecutableLockPath(executable)); }

bool EnsureSingleInstance() { return AcquireFolderLock(paths::appFolder()); }

bool EnsureSingleAutoRun() { return AcquireExecutableLock(QCoreApplication::applicationFilePath()); }

}  // namespace bv
