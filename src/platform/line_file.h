#pragma once
// Text files of lines in code page 932 with CR LF line ends (the day files, the race
// calendar, the statistics file). Writers take an advisory lock of the file's folder, so
// that the program and its analysis child never interleave a rewrite with an append.
// A read or write that fails is retried after 300 ms, at most 10 times, then reported.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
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

ReadResult readLines(const QString& path);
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

// Retry policy (tests shorten it).
struct RetryPolicy {
  int attempts = 10;
  int delayMs = 300;
};
void setRetryPolicy(const RetryPolicy& policy);
RetryPolicy retryPolicy();

}  // namespace bv::linefile
