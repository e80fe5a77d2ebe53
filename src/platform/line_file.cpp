#include "platform/line_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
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
// released by the kernel when the process ends, so no stale lock survives a crash). The
// process holds each folder's lock once: a lock taken again while it is held (a writer run
// from an event handler during another writer's pause) shares it. The process keeps the
// folders it has locked open, so that a lock costs no path lookup.
QString folderOf(const QString& filePath) {
  const qsizetype slash = filePath.lastIndexOf(QLatin1Char('/'));
  if (slash > 0 && filePath.startsWith(QLatin1Char('/')) && !filePath.contains(QLatin1String("/.")))
    return filePath.left(slash);
  return QFileInfo(filePath).absolutePath();
}

class FolderLock {
 public:
  explicit FolderLock(const QString& filePath) : dir_(folderOf(filePath)) {
    QMutexLocker guard(&mutex());
    Held& h = held()[dir_];
    if (h.depth++ > 0) return;
    // The folder stays open between locks; a folder removed since is opened anew.
    struct stat st;
    if (h.fd >= 0 && (::fstat(h.fd, &st) != 0 || st.st_nlink == 0)) {
      ::close(h.fd);
      h.fd = -1;
    }
    const QByteArray name = QFile::encodeName(dir_);
    if (h.fd < 0) h.fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (h.fd < 0 && QDir().mkpath(dir_))
      h.fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (h.fd >= 0) {
      while (::flock(h.fd, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~FolderLock() {
    QMutexLocker guard(&mutex());
    auto it = held().find(dir_);
    if (it == held().end() || --it->depth > 0) return;
    if (it->fd >= 0) ::flock(it->fd, LOCK_UN);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  struct Held {
    int fd = -1;
    int depth = 0;
  };
  static QHash<QString, Held>& held() {
    static QHash<QString, Held> h;
    return h;
  }
  static QMutex& mutex() {
    static QMutex m;
    return m;
  }
  QString dir_;
};

FileState stateOf(const struct stat& st) {
  FileState s;
  s.device = static_cast<quint64>(st.st_dev);
  s.inode = static_cast<quint64>(st.st_ino);
  s.size = static_cast<qint64>(st.st_size);
  s.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return s;
}

// Where this process last left a file it appended to or rewrote: the file (device and
// inode) and its size then. Such a file ends with a line end, so that the next append need
// not read its last byte back while it is that file at that size (a rewrite of another
// writer renames a new file into place, an append makes it longer).
struct EndMark {
  quint64 device = 0;
  quint64 inode = 0;
  qint64 size = -1;
  bool operator==(const EndMark&) const = default;
};
EndMark endMarkOf(const FileState& s) { return {s.device, s.inode, s.size}; }
QHash<QString, EndMark>& endedFiles() {
  static QHash<QString, EndMark> h;
  return h;
}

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

namespace {

// One line of the bytes: its text [start, stop) and its line end [stop, next).
struct LineBytes {
  qsizetype start, stop, next;
};

// The line that begins at start: it ends at the first CR or LF, and a CR LF ends it as one.
LineBytes lineAt(const char* p, qsizetype n, qsizetype start) {
  const char* end = static_cast<const char*>(std::memchr(p + start, '\n', static_cast<size_t>(n - start)));
  qsizetype stop = end ? end - p : n;
  if (const void* cr = std::memchr(p + start, '\r', static_cast<size_t>(stop - start)))
    stop = static_cast<const char*>(cr) - p;
  qsizetype next = stop;
  if (next < n) next += (p[next] == '\r' && next + 1 < n && p[next + 1] == '\n') ? 2 : 1;
  return {start, stop, next};
}

// A line's text: a line of plain bytes as it stands, any other decoded. The codec reads no
// CR or LF byte into a character, so the line's text is what it is within the whole text.
QString decodeLine(const char* p, const LineBytes& l) {
  const QByteArrayView line(p + l.start, l.stop - l.start);
  if (isPlainCp932(line)) return QString::fromLatin1(line);
  return fromCp932(QByteArray::fromRawData(line.data(), line.size()));
}

// The first place of key in bytes at or after from; -1 when none (glibc's search, several
// times as fast as QByteArray's on a day file).
qsizetype find(const QByteArray& bytes, const QByteArray& key, qsizetype from) {
  if (from >= bytes.size()) return -1;
  const void* at = memmem(bytes.constData() + from, static_cast<size_t>(bytes.size() - from),
                          key.constData(), static_cast<size_t>(key.size()));
  return at ? static_cast<const char*>(at) - bytes.constData() : -1;
}

bool holdsAny(const QString& line, const QStringList& texts) {
  return std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return line.contains(t); });
}

// The lines holding one of the texts, found in the bytes: each text plain ASCII without a
// line end, none empty.
QStringList plainLinesHolding(const QByteArray& bytes, const QStringList& texts) {
  const char* p = bytes.constData();
  const qsizetype n = bytes.size();
  std::vector<qsizetype> starts;  // of the lines holding a text
  for (const QString& t : texts) {
    const QByteArray key = t.toLatin1();
    for (qsizetype at = find(bytes, key, 0); at >= 0;) {
      qsizetype start = at;
      while (start > 0 && p[start - 1] != '\n' && p[start - 1] != '\r') --start;
      starts.push_back(start);
      at = find(bytes, key, lineAt(p, n, start).next);
    }
  }
  std::sort(starts.begin(), starts.end());
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  QStringList lines;
  for (const qsizetype start : starts) {
    QString text = decodeLine(p, lineAt(p, n, start));
    // The text's bytes may be the second byte of a character and the ones after it.
    if (holdsAny(text, texts)) lines.append(std::move(text));
  }
  return lines;
}

}  // namespace

// Code page 932 uses no CR or LF byte inside a character, so the bytes are cut into lines
// first and each line decoded on its own: each is what the decoder makes of it within the
// whole text, without the whole text being held twice.
QStringList splitLines(const QByteArray& bytes) {
  QStringList lines;
  const char* p = bytes.constData();
  const qsizetype n = bytes.size();
  for (qsizetype start = 0; start < n;) {
    const LineBytes line = lineAt(p, n, start);
    lines.append(decodeLine(p, line));
    start = line.next;
  }
  return lines;
}

QStringList linesHoldingAny(const QByteArray& bytes, const QStringList& texts) {
  if (texts.isEmpty()) return splitLines(bytes);
  // A plain text's bytes are the same in code page 932, and no byte outside ASCII decodes
  // to an ASCII character: the lines holding it are found in the bytes.
  const auto plainKey = [](const QString& t) {
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) {
      return c.unicode() < 0x80 && c != QLatin1Char('\r') && c != QLatin1Char('\n');
    });
  };
  if (std::all_of(texts.begin(), texts.end(), plainKey)) return plainLinesHolding(bytes, texts);
  QStringList lines = splitLines(bytes);
  lines.removeIf([&](const QString& line) { return !holdsAny(line, texts); });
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

ReadResult readLines(const QString& path) { return readLinesHoldingAny(path, {}); }

ReadResult readLinesHoldingAny(const QString& path, const QStringList& texts) {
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
  r.lines = linesHoldingAny(*bytes, texts);
  return r;
}

bool exists(const QString& path) { return QFileInfo(path).isFile(); }

bool appendLines(const QString& path, const QStringList& lines) {
  if (path.isEmpty()) return false;
  Appender appender(path);
  return appender.append(lines);
}

struct Appender::Private {
  QString path;
  std::optional<FolderLock> lock;
  int fd = -1;
  qint64 endSize = -1;  // the size after this appender's last write: the file ends there
  EndMark endMark;      // the same with the file's identity
  explicit Private(const QString& p) : path(p) { lock.emplace(p); }
  bool open() {
    const QByteArray name = QFile::encodeName(path);
    return withRetry([&] {
      fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
      return fd >= 0;
    });
  }
};

Appender::Appender(const QString& path) : d_(std::make_unique<Private>(path)) {
  if (!path.isEmpty()) d_->open();
}

Appender::~Appender() {
  if (d_->fd < 0) return;
  if (d_->endSize >= 0 && d_->lock) endedFiles().insert(d_->path, d_->endMark);
  ::close(d_->fd);
}

bool Appender::isOpen() const { return d_->fd >= 0; }

void Appender::releaseLock() { d_->lock.reset(); }

bool Appender::lockAndCheck() const {
  if (!d_->lock) {
    d_->lock.emplace(d_->path);
    // Written by another writer meanwhile: this appender no longer knows how the file ends.
    d_->endSize = -1;
    struct stat st;
    if (d_->fd >= 0 && ::fstat(d_->fd, &st) == 0 && st.st_nlink == 0) {
      ::close(d_->fd);  // renamed away by a rewrite: the day's file is the new one
      d_->fd = -1;
      d_->open();
    }
  }
  return d_->fd >= 0;
}

FileState Appender::state() const {
  struct stat st;
  if (!lockAndCheck() || ::fstat(d_->fd, &st) != 0) return FileState();
  return stateOf(st);
}

std::optional<QStringList> Appender::readLines() const {
  if (!lockAndCheck()) return std::nullopt;
  std::optional<QByteArray> bytes;
  if (!withRetry([&] {
        bytes = readBytesOnce(d_->path);
        return bytes.has_value();
      }))
    return std::nullopt;
  return splitLines(*bytes);
}

bool Appender::append(const QStringList& lines) { return appendBytes(joinLines(lines)); }

bool Appender::append(const QString& line) {
  QByteArray body = toCp932(line);
  body += "\r\n";
  return appendBytes(body);
}

bool Appender::appendBytes(const QByteArray& body) {
  if (!lockAndCheck()) return false;
  return withRetry([&] {
    struct stat st;
    if (::fstat(d_->fd, &st) != 0) return false;
    const qint64 size = st.st_size;
    // A file as this appender or an earlier writer of this process left it ends with a
    // line end; any other file's last byte is looked at.
    bool ended = size == 0 || size == d_->endSize;
    if (!ended && d_->endSize < 0) {
      const auto known = endedFiles().constFind(d_->path);
      ended = known != endedFiles().constEnd() && *known == endMarkOf(stateOf(st));
    }
    QByteArray bytes;
    if (!ended) {
      char last = 0;
      if (::pread(d_->fd, &last, 1, size - 1) != 1) return false;
      if (last != '\n' && last != '\r') bytes += "\r\n";
    }
    const QByteArray& out = bytes.isEmpty() ? body : (bytes += body);
    qsizetype done = 0;
    while (done < out.size()) {
      const ssize_t n = ::write(d_->fd, out.constData() + done, static_cast<size_t>(out.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (::ftruncate(d_->fd, size) != 0) {  // leave the file as it was, no half line
        }
        return false;
      }
      done += n;
    }
    d_->endSize = size + out.size();
    d_->endMark = {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino), d_->endSize};
    return true;
  });
}

bool appendLine(const QString& path, const QString& line) {
  if (path.isEmpty()) return false;
  Appender appender(path);
  return appender.append(line);
}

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
  endedFiles().insert(path, endMarkOf(fileState(path)));
  return next;
}

bool writeAll(const QString& path, const QStringList& lines) {
  if (path.isEmpty()) return false;
  FolderLock lock(path);
  if (!writeAllUnlocked(path, lines)) return false;
  endedFiles().insert(path, endMarkOf(fileState(path)));
  return true;
}

FileState fileState(const QString& path) {
  struct stat st;
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return FileState();
  return stateOf(st);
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
