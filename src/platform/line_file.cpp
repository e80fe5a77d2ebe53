#include "platform/line_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/codec.h"
#include "platform/pauser.h"

namespace bv::linefile {

namespace {

RetryPolicy& policy() {
  static RetryPolicy p;
  return p;
}

// Exclusive advisory lock of the folder that holds the file (flock on the folder itself,
// released by the kernel when the process ends, so no stale lock survives a crash).
class FolderLock {
 public:
  explicit FolderLock(const QString& filePath) {
    const QString dir = QFileInfo(filePath).absolutePath();
    QDir().mkpath(dir);
    fd_ = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0) {
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_UN);
      ::close(fd_);
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

template <typename F>
bool withRetry(F&& attempt) {
  const RetryPolicy p = policy();
  for (int i = 0; i < qMax(1, p.attempts); ++i) {
    if (i > 0) pauser::pause(p.delayMs);
    if (attempt()) return true;
  }
  return false;
}

std::optional<QByteArray> readBytesOnce(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = f.readAll();
  if (f.error() != QFile::NoError) return std::nullopt;
  return bytes;
}

bool writeAllUnlocked(const QString& path, const QStringList& lines) {
  const QByteArray bytes = joinLines(lines);
  return withRetry([&] {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
      f.cancelWriting();
      return false;
    }
    return f.commit();
  });
}

}  // namespace

QStringList splitLines(const QByteArray& bytes) {
  QStringList lines;
  const QString text = fromCp932(bytes);
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      lines.append(text.mid(start, i - start));
      if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

QByteArray joinLines(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    out += toCp932(line);
    out += "\r\n";
  }
  return out;
}

ReadResult readLines(const QString& path) {
  ReadResult r;
  if (!QFileInfo::exists(path)) {
    r.status = ReadStatus::Missing;
    return r;
  }
  std::optional<QByteArray> bytes;
  const bool ok = withRetry([&] {
    bytes = readBytesOnce(path);
    return bytes.has_value();
  });
  if (!ok) {
    r.status = QFileInfo::exists(path) ? ReadStatus::Failed : ReadStatus::Missing;
    return r;
  }
  r.status = ReadStatus::Ok;
  r.lines = splitLines(*bytes);
  return r;
}

bool exists(const QString& path) { return QFileInfo(path).isFile(); }

bool appendLines(const QString& path, const QStringList& lines) {
  if (path.isEmpty()) return false;
  FolderLock lock(path);
  return withRetry([&] {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes;
    const qint64 size = f.size();
    if (size > 0) {
      f.seek(size - 1);
      const QByteArray last = f.read(1);
      if (last != "\n" && last != "\r") bytes += "\r\n";
    }
    bytes += joinLines(lines);
    f.seek(size);
    if (f.write(bytes) != bytes.size()) {
      f.resize(size);  // leave the file as it was, no half line
      return false;
    }
    return f.flush();
  });
}

bool appendLine(const QString& path, const QString& line) { return appendLines(path, {line}); }

std::optional<QStringList> rewrite(const QString& path,
                                   const std::function<QStringList(const QStringList&)>& change) {
  if (path.isEmpty()) return std::nullopt;
  FolderLock lock(path);
  QStringList current;
  if (QFileInfo::exists(path)) {
    std::optional<QByteArray> bytes;
    if (!withRetry([&] {
          bytes = readBytesOnce(path);
          return bytes.has_value();
        }))
      return std::nullopt;
    current = splitLines(*bytes);
  }
  QStringList next = change(current);
  if (!writeAllUnlocked(path, next)) return std::nullopt;
  return next;
}

bool writeAll(const QString& path, const QStringList& lines) {
  if (path.isEmpty()) return false;
  FolderLock lock(path);
  return writeAllUnlocked(path, lines);
}

bool remove(const QString& path) {
  FolderLock lock(path);
  return !QFileInfo::exists(path) || QFile::remove(path);
}

QDateTime modified(const QString& path) {
  const QFileInfo info(path);
  return info.exists() ? info.lastModified() : QDateTime();
}

void setRetryPolicy(const RetryPolicy& p) { policy() = p; }
RetryPolicy retryPolicy() { return policy(); }

}  // namespace bv::linefile
