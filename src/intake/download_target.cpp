/*
 * Routes the converters' finished lines by the target's current mode: through a batch writer of
 * the day store, into the date's download file checked against an in-memory set, or into the
 * calendar list. Each start call resets that mode's state. A whole-day download ends with
 * finishDay, which commits the download file into the day file or discards it; the destructor
 * discards one left unfinished.
 */
#include "intake/download_target.h"

#include "intake/calendar_lines.h"
#include "platform/line_file.h"
#include "platform/pauser.h"
#include "racedata/day_file_merge.h"

namespace bv {

DownloadTarget::DownloadTarget(DayStore& store, WeatherTable& weather) : store_(store) {
  // The context points back at this target, so the converters' lines come to addLine and
  // writeLine.
  ctx_.output = this;
  ctx_.weather = &weather;
  ctx_.dataFoundFlag = false;
}

DownloadTarget::~DownloadTarget() {
  // A whole-day download left unfinished leaves no file behind.
  if (mode_ == Mode::DayAnew) DiscardDayDownload(dateKey_);
}

void DownloadTarget::appendToDay(const QString& dateKey) {
  mode_ = Mode::AppendToDay;
  dateKey_ = dateKey;
  batch_ = std::make_unique<DayAppendBatch>(store_, dateKey);
}

void DownloadTarget::startDayAnew(const QString& dateKey, const QSet<QString>& resuppliedTags) {
  batch_.reset();
  mode_ = Mode::DayAnew;
  dateKey_ = dateKey;
  resupplied_ = resuppliedTags;
  written_.clear();
  writeFailed_ = false;
  // A leftover download file of the date is removed before the first line is appended.
  DiscardDayDownload(dateKey);
}

void DownloadTarget::collectCalendar(const QStringList& oldLines) {
  batch_.reset();
  mode_ = Mode::Calendar;
  ctx_.scheduleLines = oldLines;
  calendar_.clear();
}

DispatchResult DownloadTarget::dispatch(const QByteArray& record, const QString& converterKind,
                                        const QString& key) {
  return DispatchJVRecord(ctx_, record, converterKind, key);
}

bool DownloadTarget::writeAnew(const QString& line, bool pause) {
  if (!linefile::appendLine(DayDownloadPath(dateKey_), line)) {
    writeFailed_ = true;
    return false;
  }
  // Only lines that reached the file enter the set, so a line whose write failed is not taken for
  // a duplicate later.
  written_.insert(line);
  if (pause) pauser::pause(store_.lineSaveDelay());
  return true;
}

bool DownloadTarget::addLine(const QString& line) {
  switch (mode_) {
    case Mode::AppendToDay:
      return batch_->AppendDayLine(line, true) == DayAppend::Written;
    case Mode::DayAnew:
      if (written_.contains(line)) return false;
      return writeAnew(line, true);
    case Mode::Calendar:
      writeLine(line, false);
      // In calendar mode the adding rule always reports true; only writeLine's calendar-form
      // filter decides what is kept.
      return true;
    case Mode::None:
      break;
  }
  return false;
}

void DownloadTarget::writeLine(const QString& line, bool pause) {
  switch (mode_) {
    case Mode::AppendToDay:
      batch_->WriteDayLine(line, pause);
      break;
    case Mode::DayAnew:
      writeAnew(line, pause);
      break;
    case Mode::Calendar:
      if (IsCalendarLine(line)) calendar_.append(line);
      break;
    case Mode::None:
      break;
  }
}

bool DownloadTarget::finishDay() {
  if (mode_ != Mode::DayAnew) return false;
  // An empty download is dropped even when the found flag is raised.
  const bool keep = ctx_.dataFoundFlag && !writeFailed_ && !lastReadFailed_ && !written_.isEmpty();
  const bool replaced = keep && CommitDayDownload(store_, dateKey_, resupplied_);
  if (!replaced) DiscardDayDownload(dateKey_);
  mode_ = Mode::None;
  return replaced;
}

}  // namespace bv
