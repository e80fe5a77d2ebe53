#include "handover/journal_append.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "handover/journal_lines.h"
#include "platform/disk_sync.h"

namespace bv::journal {

namespace {

// How much of the file's end is read at a time for the link.
constexpr qint64 kTailStep = 4096;

// Holds the exclusive lock of an open file while it lives (waiting for another process's).
class AppendLock {
 public:
  explicit AppendLock(int fd) : fd_(fd) {
    int done = -1;
    do {
      done = ::flock(fd_, LOCK_EX);
    } while (done != 0 && errno == EINTR);
    held_ = done == 0;
  }
  ~AppendLock() {
    if (held_) ::flock(fd_, LOCK_UN);
  }
  AppendLock(const AppendLock&) = delete;
  AppendLock& operator=(const AppendLock&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

// What the next line of the file of that size follows: the link it takes (the check of the
// file's last whole line, read from as far back from its end as that line lies) and whether
// the file ends in a line end; nullopt when the file could not be read.
struct FileEnd {
  quint32 link = 0;
  bool lineEnded = true;
};
std::optional<FileEnd> endOf(int fd, qint64 size) {
  QByteArray tail;
  qint64 from = size;
  while (true) {
    const qint64 step = std::min(from, std::max(kTailStep, qint64(tail.size())));
    from -= step;
    QByteArray more(step, Qt::Uninitialized);
    if (::pread(fd, more.data(), size_t(step), from) != step) return std::nullopt;
    tail.prepend(more);
    if (const std::optional<quint32> link = lines::linkAfter(tail, from == 0))
      return FileEnd{*link, tail.isEmpty() || tail.endsWith('\n')};
  }
}

bool writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      return false;
    }
    done += n;
  }
  return true;
}

}  // namespace

bool appendSynced(const QString& file, const QString& record) {
  const bool created = !QFile::exists(file);
  const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = false;
  {
    const AppendLock lock(fd);
    struct stat st {};
    std::optional<FileEnd> end;
    if (lock.held() && ::fstat(fd, &st) == 0) end = endOf(fd, st.st_size);
    if (end) {
      QByteArray bytes = lines::withCheck(record.toUtf8(), end->link) + '\n';
      if (!end->lineEnded) bytes.prepend(lines::kFragmentEnd);
      ok = writeAll(fd, bytes) && disk::syncFile(fd);
    }
  }
  ok = ::close(fd) == 0 && ok;
  return ok && (!created || disk::syncFolder(QFileInfo(file).absolutePath()));
}

}  // namespace bv::journal
