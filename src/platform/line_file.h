#pragma once
// Text files of lines in code page 932 with CR LF line ends (the day files, the race
// calendar, the statistics file). Writers take an advisory lock of the file's folder, so
// that the program and its analysis child never interleave a rewrite with an append.
// A read or write that fails is retried after 300 ms, at most 10 times, then reported.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace bv::linefile {

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  QStringList lines;
};

// Splits code page 932 bytes into lines: CR LF, CR or LF end a line; the text after the
// last line end, when not empty, is a last line.
QStringList splitLines(const QByteArray& bytes);
// Lines joined, each followed by CR LF, as code page 932 bytes.
QByteArray joinLines(const QStringList& lines);

// The lines of splitLines that hold one of the texts, in file order (every line when no
// text is given). When every text is plain ASCII, the lines holding one are found in the
// bytes and only those are decoded: no byte outside ASCII decodes to an ASCII character.
QStringList linesHoldingAny(const QByteArray& bytes, const QStringList& texts);

ReadResult readLines(const QString& path);
// The same for a reader that wants only the lines holding one of the given texts (a line's
// key): the file's lines as linesHoldingAny gives them.
ReadResult readLinesHoldingAny(const QString& path, const QStringList& texts);
bool exists(const QString& path);
// Appends the lines, each followed by CR LF, creating the file when missing. A file whose
// last line has no line end gets one first, so no two lines ever run together.
bool appendLines(const QString& path, const QStringList& lines);
bool appendLine(const QString& path, const QString& line);
// Under the lock: reads the file (a missing file reads as no lines), hands its lines to
// change, writes the result to a temporary file and renames it into place. Returns the
// lines now in the file, or nothing when reading or writing failed (the file is then
// left as it was).
std::optional<QStringList> rewrite(const QString& path,
                                   const std::function<QStringList(const QStringList&)>& change);
// Replaces the file's content with the lines (temporary file, then rename, under the lock).
bool writeAll(const QString& path, const QStringList& lines);
bool remove(const QString& path);
// Last modification time; invalid when the file is missing.
QDateTime modified(const QString& path);

// What tells one state of a file from another: its identity on the disk, its size and its
// modification time (nanoseconds). A file that is missing has the zero state.
struct FileState {
  quint64 device = 0;
  quint64 inode = 0;
  qint64 size = -1;
  qint64 modifiedNs = 0;
  bool operator==(const FileState&) const = default;
};
FileState fileState(const QString& path);

// A run of appends to one file with the folder lock taken and the file opened once (the
// lines of a download, a batch of the day store). The lock is the one every writer takes,
// and it is held by the process: a nested writer of the same process (an event handler
// run during a pause) shares it instead of waiting for itself.
class Appender {
 public:
  // Takes the lock and opens the file for appending (creating it), retrying a failed open.
  explicit Appender(const QString& path);
  ~Appender();
  Appender(const Appender&) = delete;
  Appender& operator=(const Appender&) = delete;

  bool isOpen() const;
  // The file's state as it is now, under the lock.
  FileState state() const;
  // The file's lines as they are now, read under the lock; nothing when unreadable.
  std::optional<QStringList> readLines() const;
  // Appends the lines, each followed by CR LF; a file whose last line has no line end gets
  // one first. A failed write is retried and leaves no half line behind.
  bool append(const QStringList& lines);
  bool append(const QString& line);
  // Lets other writers in while a pause lasts: the lock is released, the file stays open.
  // The lock is taken again by the next call; a file renamed away meanwhile (a rewrite) is
  // opened anew, so no line goes to a file that is no longer the day's.
  void releaseLock();

 private:
  bool appendBytes(const QByteArray& body);
  bool lockAndCheck() const;
  struct Private;
  std::unique_ptr<Private> d_;
};

// Retry policy (tests shorten it).
struct RetryPolicy {
  int attempts = 10;
  int delayMs = 300;
};
void setRetryPolicy(const RetryPolicy& policy);
RetryPolicy retryPolicy();

}  // namespace bv::linefile
