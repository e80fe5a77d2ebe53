#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/app_paths.h"

namespace bv {

QString InstanceLockPath(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  const QByteArray key = (canonical.isEmpty() ? path : canonical).toUtf8();
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20));
  // The user's runtime folder when the session has one, else the temporary folder.
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::tempPath();
  return folder + QStringLiteral("/brevant2-") + hash + QStringLiteral(".lock");
}

bool AcquireInstanceLock(const QString& path) {
  const QByteArray lock = QFile::encodeName(InstanceLockPath(path));
  // O_CLOEXEC: programs started by this one do not inherit the lock.
  const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no lock folder: nothing can be compared, the start goes on
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  return true;  // the descriptor stays open until the process ends
}

bool EnsureSingleInstance() { return AcquireInstanceLock(paths::appFolder()); }

bool EnsureSingleAutoRun() { return AcquireInstanceLock(QCoreApplication::applicationFilePath()); }

}  // namespace bv
