/*
 * Implements DayStore and DayAppendBatch so that DayLines, its duplicate index and the day file
 * stay in step. load, forget and the rewrites set lines_ and held_ together through setLines,
 * which resets the index to the same lines. Each single-line writer builds a short-lived
 * DayAppendBatch, so every append passes through put(). put tests duplicates against held_ for the
 * loaded date, or against a cached per-date index in others_ for other dates, and appends the
 * line. It then updates whichever index applies and may pause with the lock released. Rewrites
 * apply their change inside linefile::rewrite and reload DayLines from the lines actually written.
 */
#include "racedata/day_store.h"

#include <QFileInfo>
#include <optional>

#include "platform/app_paths.h"
#include "platform/disk_sync.h"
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

// head is captured by value, so the returned change stays valid after the argument is gone.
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

// forget runs first, so a Failed read or an empty path leaves no date loaded.
DayStore::LoadStatus DayStore::load(const QString& dateKey) {
  forget();
  const QString path = paths::dayFilePath(dateKey);
  if (path.isEmpty()) return LoadStatus::Failed;
  linefile::ReadResult read = linefile::readLines(path);
  if (read.status == linefile::ReadStatus::Failed) return LoadStatus::Failed;
  // Any read status other than Ok or Failed loads the date with the lines read, which are empty
  // for a missing file, and reports Missing.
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
  held_.reset(lines_);
}

void DayStore::holdLine(const QString& line) {
  lines_.append(line);
  held_.add(line);
}

// Total wait is count × lineSaveDelayMs_, e.g. a rewrite of 200 lines at 5 ms waits 1000 ms.
void DayStore::pauseLines(int count) const {
  for (int i = 0; i < count; ++i) pauser::pause(lineSaveDelayMs_);
}

// A cached index is reused only while the file's state still equals the state recorded with it. An
// empty file yields an empty index without being read. A failed read drops the cache entry and
// returns nullptr, so the caller writes without a duplicate test.
HeldLines* DayStore::heldFor(const QString& dateKey, const linefile::Appender& appender) {
  if (isLoaded(dateKey)) return &held_;
  const linefile::FileState now = appender.state();
  auto it = others_.find(dateKey);
  if (it != others_.end() && it->state == now) return &it->held;
  const std::optional<QStringList> lines =
      now.size == 0 ? std::optional<QStringList>(QStringList()) : appender.readLines();
  if (!lines) {
    others_.remove(dateKey);
    return nullptr;
  }
  if (it == others_.end()) {
    // With 4 other dates cached, all are dropped before the fifth is added.
    if (others_.size() >= kOtherFilesKept) others_.clear();
    it = others_.insert(dateKey, OtherFile());
  }
  it->state = now;
  it->held.reset(*lines);
  return &it->held;
}

// The batch is destroyed on return, so the lock and the open file last for this one line only.
DayAppend DayStore::AppendDayLine(const QString& dateKey, const QString& line, bool pause) {
  return DayAppendBatch(*this, dateKey).AppendDayLine(line, pause);
}

DayAppend DayStore::AppendDayLineUnlessKeyHeld(const QString& dateKey, const QString& line,
                                               const QString& key, bool pause) {
  return DayAppendBatch(*this, dateKey).AppendDayLineUnlessKeyHeld(line, key, pause);
}

bool DayStore::WriteDayLine(const QString& dateKey, const QString& line, bool pause) {
  return DayAppendBatch(*this, dateKey).WriteDayLine(line, pause);
}

bool DayStore::RecordDayLine(const QString& dateKey, const QString& line) {
  return DayAppendBatch(*this, dateKey).RecordDayLine(line);
}

DayAppendBatch::DayAppendBatch(DayStore& store, QString dateKey)
    : store_(store), dateKey_(std::move(dateKey)), path_(paths::dayFilePath(dateKey_)) {}

DayAppendBatch::~DayAppendBatch() = default;

DayAppend DayAppendBatch::AppendDayLine(const QString& line, bool pause) {
  return put(line, Test::Equal, QString(), pause, true);
}

DayAppend DayAppendBatch::AppendDayLineUnlessKeyHeld(const QString& line, const QString& key,
                                                     bool pause) {
  return put(line, Test::Key, key, pause, true);
}

bool DayAppendBatch::WriteDayLine(const QString& line, bool pause) {
  return put(line, Test::None, QString(), pause, false) == DayAppend::Written;
}

bool DayAppendBatch::RecordDayLine(const QString& line) {
  return put(line, Test::None, QString(), false, true) == DayAppend::Written;
}

DayAppend DayAppendBatch::put(const QString& line, Test test, const QString& key, bool pause,
                              bool hold) {
  if (path_.isEmpty()) return DayAppend::Failed;
  const auto isHeld = [&](const HeldLines& held) {
    return test == Test::Equal ? held.holds(line) : held.holdsKey(key);
  };
  const bool loaded = store_.isLoaded(dateKey_);
  // The loaded date's test is against DayLines, before the file is touched.
  if (loaded && test != Test::None && isHeld(store_.held_)) return DayAppend::Held;
  // The appender is opened on the batch's first line and reused by its later lines.
  if (!appender_) appender_ = std::make_unique<linefile::Appender>(path_);
  // Dropping a failed appender makes the next line of the batch try to open the file afresh.
  if (!appender_->isOpen()) {
    appender_.reset();
    return DayAppend::Failed;
  }
  // Another date's test is against the file's lines, through an index that is checked
  // against the file (under the lock) before it is trusted.
  HeldLines* other = nullptr;
  // Untested writes fetch the index only if one is already cached, so it can be kept true;
  // otherwise they never read the file.
  if (!loaded && (test != Test::None || store_.others_.contains(dateKey_)))
    other = store_.heldFor(dateKey_, *appender_);
  // A null index means the file could not be read; the line is then written untested.
  if (!loaded && test != Test::None && other && isHeld(*other)) return DayAppend::Held;
  if (!appender_->append(line)) {
    appender_.reset();
    return DayAppend::Failed;
  }
  // Recording the state after the append lets the next heldFor trust this index unless someone
  // else has written since.
  if (other) {  // the index stays true for the file as now written
    auto it = store_.others_.find(dateKey_);
    if (it != store_.others_.end()) {
      it->held.add(line);
      it->state = appender_->state();
    }
  }
  if (pause) {
    appender_->releaseLock();  // other writers may write while the pause lasts
    store_.pauseLines(1);
  }
  // Only the loaded date's DayLines takes the line; WriteDayLine passes hold false and never does.
  if (hold && store_.isLoaded(dateKey_)) store_.holdLine(line);
  return DayAppend::Written;
}

bool DayStore::RewriteDayFile(const DayFileChange& change, bool pause) {
  const QString path = filePath();
  if (path.isEmpty()) return false;
  // When the file is missing and the change adds nothing to empty input, no file is created.
  if (!QFileInfo::exists(path) && withoutEmptyLines(change({})).isEmpty()) {
    setLines({});  // nothing to write: a missing file stays missing
    return true;
  }
  const auto written = linefile::rewrite(
      path, [&](const QStringList& current) { return withoutEmptyLines(change(current)); });
  if (!written) return false;
  setLines(*written);
  // The pause count is the number of lines written, since DayLines now equals the written file.
  if (pause) pauseLines(lineCount());
  return true;
}

bool DayStore::StartDayAnew(const QString& dateKey) {
  const QString path = paths::dayFilePath(dateKey);
  if (path.isEmpty()) return false;
  // The change keeps every non-empty line whose tag is not a service tag.
  const auto kept = linefile::rewrite(path, [](const QStringList& current) {
    QStringList own;
    for (const QString& l : current) {
      if (!l.isEmpty() && !IsServiceTag(DayLineTag(l))) own << l;
    }
    return own;
  });
  if (!kept) return false;
  // If another date was loaded it is forgotten, which also clears purchases and stamp; if this
  // date was already loaded, both are kept.
  if (!isLoaded(dateKey)) {
    forget();
    dateKey_ = dateKey;
  }
  setLines(*kept);
  return true;
}

bool DayStore::AppendPurchaseLines() {
  if (dateKey_.isEmpty()) return false;
  const QStringList lines = purchases_.lines();
  // An empty list returns true without flushing the file.
  if (lines.isEmpty()) return true;
  QStringList fresh;
  for (const QString& l : lines) {
    if (!holds(l)) fresh << l;  // tested before any new line is held
  }
  if (!fresh.isEmpty()) {
    // The lines are held only after the append succeeds, so a failed write leaves DayLines
    // unchanged.
    if (!linefile::appendLines(filePath(), fresh)) return false;
    for (const QString& l : fresh) holdLine(l);
  }
  // The flush also runs when every line was already held, so the list's lines are on disk before
  // this returns true.
  return FlushDayFile(dateKey_);
}

bool DayStore::FlushDayFile(const QString& dateKey) const {
  const QString path = paths::dayFilePath(dateKey);
  if (path.isEmpty()) return false;
  // A file that is not there has no line to flush; its folder says so on the disk.
  if (!QFileInfo::exists(path)) return disk::syncFolder(QFileInfo(path).absolutePath());
  return disk::syncFileAndFolder(path);
}

}  // namespace bv
