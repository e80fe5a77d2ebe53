#include "racedata/day_store.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "platform/pauser.h"
#include "racedata/day_file.h"

namespace bv {

namespace {

QStringList withoutEmptyLines(QStringList lines) {
  lines.removeIf([](const QString& l) { return l.isEmpty(); });
  return lines;
}

}  // namespace

DayFileChange DropLinesStartingWith(const QString& head) {
  return [head](const QStringList& lines) {
    QStringList out;
    for (const QString& l : lines) {
      if (!l.startsWith(head)) out << l;
    }
    return out;
  };
}

QString DayStore::filePath() const { return paths::dayFilePath(dateKey_); }

void DayStore::refreshFileStamp() { fileStamp_ = FileStamp(filePath()); }

DayStore::LoadStatus DayStore::load(const QString& dateKey) {
  forget();
  const QString path = paths::dayFilePath(dateKey);
  if (path.isEmpty()) return LoadStatus::Failed;
  linefile::ReadResult read = linefile::readLines(path);
  if (read.status == linefile::ReadStatus::Failed) return LoadStatus::Failed;
  dateKey_ = dateKey;
  setLines(std::move(read.lines));
  return read.status == linefile::ReadStatus::Ok ? LoadStatus::Loaded : LoadStatus::Missing;
}

void DayStore::forget() {
  dateKey_.clear();
  setLines({});
  purchases_.clear();
  fileStamp_.clear();
}

void DayStore::setLines(QStringList lines) {
  lines_ = std::move(lines);
  index_ = QSet<QString>(lines_.cbegin(), lines_.cend());
}

void DayStore::holdLine(const QString& line) {
  lines_.append(line);
  index_.insert(line);
}

void DayStore::pauseLines(int count) const {
  for (int i = 0; i < count; ++i) pauser::pause(lineSaveDelayMs_);
}

DayAppend DayStore::appendUnless(const QString& dateKey, const QString& line,
                                 const std::function<bool(const QString&)>& isDuplicate,
                                 bool pause) {
  const QString path = paths::dayFilePath(dateKey);
  if (path.isEmpty()) return DayAppend::Failed;
  if (isLoaded(dateKey)) {
    if (std::any_of(lines_.cbegin(), lines_.cend(), isDuplicate)) return DayAppend::Held;
  } else {
    const QStringList held = linefile::readLines(path).lines;
    if (std::any_of(held.cbegin(), held.cend(), isDuplicate)) return DayAppend::Held;
  }
  return write(dateKey, line, pause, true) ? DayAppend::Written : DayAppend::Failed;
}

DayAppend DayStore::AppendDayLine(const QString& dateKey, const QString& line, bool pause) {
  // The equality test of the loaded date goes through the index of held lines, so that a
  // download of thousands of lines does not compare each new line with every held one.
  if (isLoaded(dateKey)) {
    if (holds(line)) return DayAppend::Held;
    return write(dateKey, line, pause, true) ? DayAppend::Written : DayAppend::Failed;
  }
  return appendUnless(dateKey, line, [&](const QString& l) { return l == line; }, pause);
}

DayAppend DayStore::AppendDayLineUnlessKeyHeld(const QString& dateKey, const QString& line,
                                               const QString& key, bool pause) {
  return appendUnless(dateKey, line, [&](const QString& l) { return l.startsWith(key); },
                      pause);
}

bool DayStore::write(const QString& dateKey, const QString& line, bool pause, bool hold) {
  if (!linefile::appendLine(paths::dayFilePath(dateKey), line)) return false;
  if (pause) pauseLines(1);
  if (hold && isLoaded(dateKey)) holdLine(line);
  return true;
}

bool DayStore::WriteDayLine(const QString& dateKey, const QString& line, bool pause) {
  return write(dateKey, line, pause, false);
}

bool DayStore::RecordDayLine(const QString& dateKey, const QString& line) {
  return write(dateKey, line, false, true);
}

bool DayStore::RewriteDayFile(const DayFileChange& change, bool pause) {
  const QString path = filePath();
  if (path.isEmpty()) return false;
  if (!QFileInfo::exists(path) && withoutEmptyLines(change({})).isEmpty()) {
    setLines({});  // nothing to write: a missing file stays missing
    return true;
  }
  const auto written = linefile::rewrite(
      path, [&](const QStringList& current) { return withoutEmptyLines(change(current)); });
  if (!written) return false;
  setLines(*written);
  if (pause) pauseLines(lineCount());
  return true;
}

bool DayStore::StartDayAnew(const QString& dateKey) {
  const QString path = paths::dayFilePath(dateKey);
  if (path.isEmpty()) return false;
  const auto kept = linefile::rewrite(path, [](const QStringList& current) {
    QStringList own;
    for (const QString& l : current) {
      if (!l.isEmpty() && !IsServiceTag(DayLineTag(l))) own << l;
    }
    return own;
  });
  if (!kept) return false;
  if (!isLoaded(dateKey)) {
    forget();
    dateKey_ = dateKey;
  }
  setLines(*kept);
  return true;
}

bool DayStore::AppendPurchaseLines() {
  if (dateKey_.isEmpty()) return false;
  QStringList fresh;
  for (const QString& l : purchases_.lines()) {
    if (!holds(l)) fresh << l;  // tested before any new line is held
  }
  if (fresh.isEmpty()) return true;
  if (!linefile::appendLines(filePath(), fresh)) return false;
  for (const QString& l : fresh) holdLine(l);
  return true;
}

}  // namespace bv
