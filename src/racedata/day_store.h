#pragma once
// The selected date's day file held in memory (DayLines), and the operations that keep
// file and memory in step.
//
// Every writer of a day file goes through here. Appends write one line at the end of the
// file (under the folder lock); a line enters DayLines only when it was written to the
// loaded date's file. Rewrites never write DayLines back over the file: they take the
// file's lock, read the file as it is now (lines that reached it without passing through
// DayLines, such as the purchase log or the lines of the automatic run's analysis child,
// are part of it), apply their change to those lines, write a temporary file, rename it
// into place and reload DayLines from what was written.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/line_file.h"
#include "racedata/held_lines.h"
#include "racedata/purchase_list.h"

namespace bv {

// A rewrite's change: the file's lines in, the lines to write out.
using DayFileChange = std::function<QStringList(const QStringList&)>;

// A change that drops every line beginning with `head` ("HR": the clearing of results,
// "KL": the planners' clearing of their purchases).
DayFileChange DropLinesStartingWith(const QString& head);

enum class DayAppend {
  Written,  // the line was written (and held when the file is the loaded date's)
  Held,     // an equal line is held already: nothing written, no pause
  Failed,   // the file could not be written
};

class DayAppendBatch;

class DayStore {
 public:
  enum class LoadStatus { Loaded, Missing, Failed };

  // The date whose file DayLines holds (yyyymmdd); empty when no date is loaded.
  const QString& dateKey() const { return dateKey_; }
  // The loaded date's file; empty when no date is loaded.
  QString filePath() const;
  // DayLines: the loaded file's lines in file order, then the lines appended since.
  // An entry may be empty (an empty line of the file); readers skip it.
  const QStringList& lines() const { return lines_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  bool holds(const QString& line) const { return held_.holds(line); }

  // The planners' purchases, rebuilt from the "KL" lines when a date is loaded.
  PurchaseList& purchases() { return purchases_; }
  const PurchaseList& purchases() const { return purchases_; }

  // DayFileStamp: the loaded file's modification time (yyyymmddhhnnss) as last seen by
  // the main window; empty when the file does not exist.
  const QString& fileStamp() const { return fileStamp_; }
  void setFileStamp(const QString& stamp) { fileStamp_ = stamp; }
  // Sets the stamp from the loaded file as it is now.
  void refreshFileStamp();

  // The pause after each line written by the writers that ask for one (milliseconds).
  int lineSaveDelay() const { return lineSaveDelayMs_; }
  void setLineSaveDelay(int ms) { lineSaveDelayMs_ = ms; }

  // Reads the date's file into DayLines (PurchaseList is not touched). A missing file
  // leaves the date loaded with no lines; a file that cannot be read (after the bounded
  // retries) leaves nothing loaded.
  LoadStatus load(const QString& dateKey);
  // Nothing loaded: DayLines, PurchaseList and the stamp emptied.
  void forget();

  // Each of the four writers below takes the folder lock and opens the file for its one
  // line; a writer of many lines at once uses a DayAppendBatch (below) instead, which
  // follows the same rules.
  //
  // Writes the line to the date's file unless an equal line is held (DayLines for the
  // loaded date, the file's lines for another date); pauses afterwards when asked.
  DayAppend AppendDayLine(const QString& dateKey, const QString& line, bool pause);
  // The same, with the duplicate test "a held line begins with key" (the course lines:
  // one per tag, venue and race).
  DayAppend AppendDayLineUnlessKeyHeld(const QString& dateKey, const QString& line,
                                       const QString& key, bool pause);
  // Writes the line to the date's file without a duplicate test; DayLines is not touched
  // (the writing converters, the purchase log, the bet list's failure line).
  bool WriteDayLine(const QString& dateKey, const QString& line, bool pause);
  // Writes the line without a duplicate test and holds it when the file is the loaded
  // date's (the deposits; the start's lines of a purchase, each ticket's its own even where
  // two tickets read alike).
  bool RecordDayLine(const QString& dateKey, const QString& line);

  // Rewrites the loaded date's file with the change applied to its current lines (empty
  // lines are never written), reloads DayLines from the result and, when asked, pauses
  // after every line written. False when no date is loaded or the file could not be read
  // or written; the file is then as it was.
  bool RewriteDayFile(const DayFileChange& change, bool pause);

  // Starts the date's file anew for a download of the whole day: the racing-data
  // service's lines are dropped from the file, the program's own records stay, and the
  // date becomes the loaded one with those records as DayLines.
  bool StartDayAnew(const QString& dateKey);

  // Writes the "KL" lines of the purchases that are not held yet to the loaded date's
  // file, holds them and flushes the file to the disk. True when the list's lines are on
  // the disk (or the list is empty), false when no date is loaded or the file could not be
  // written or flushed.
  bool AppendPurchaseLines();
  // Flushes the date's file (and its folder, which holds its name) to the disk, so that a
  // record written after it can vouch for its lines (a file not there: its folder); false
  // when that failed.
  bool FlushDayFile(const QString& dateKey) const;
  // Rebuilds PurchaseList from the "KL" lines of DayLines.
  void RebuildPurchaseList() { purchases_.rebuildFrom(lines_); }

 private:
  friend class DayAppendBatch;
  // The lines of another date's file, as last read or written under the lock, and the
  // file's state then: trusted only while the file is still in that state.
  struct OtherFile {
    linefile::FileState state;
    HeldLines held;
  };
  static constexpr int kOtherFilesKept = 4;

  bool isLoaded(const QString& dateKey) const {
    return !dateKey_.isEmpty() && dateKey == dateKey_;
  }
  // The index of the duplicate tests for the date's file, made true under the lock of the
  // appender; nullptr when the file could not be read.
  HeldLines* heldFor(const QString& dateKey, const linefile::Appender& appender);
  void pauseLines(int count) const;
  void setLines(QStringList lines);
  void holdLine(const QString& line);

  QString dateKey_;
  QStringList lines_;
  HeldLines held_;  // the lines of lines_, for the duplicate tests
  QHash<QString, OtherFile> others_;
  PurchaseList purchases_;
  QString fileStamp_;
  int lineSaveDelayMs_ = 0;
};

// A run of writes to one date's file through the day store, for writers of many lines at
// once (a download): the folder lock is taken and the file opened once for the run instead
// of once per line. Each call follows the rule of the DayStore writer of the same name
// (duplicate test, DayLines, pause). A pause, where one is asked for, releases the lock
// while it lasts (the file stays open), so that other writers (the analysis child, an event
// handler of this program) are not held up by a download; the next line takes the lock
// again, opens the file anew if a rewrite replaced it, and trusts an index only while the
// file is as it was left (else the index is read anew). The lock is held from the first
// line to the next pause or to the end of the batch: destroy the batch when the run ends.
class DayAppendBatch {
 public:
  DayAppendBatch(DayStore& store, QString dateKey);
  ~DayAppendBatch();
  DayAppendBatch(const DayAppendBatch&) = delete;
  DayAppendBatch& operator=(const DayAppendBatch&) = delete;

  DayAppend AppendDayLine(const QString& line, bool pause);
  DayAppend AppendDayLineUnlessKeyHeld(const QString& line, const QString& key, bool pause);
  bool WriteDayLine(const QString& line, bool pause);
  bool RecordDayLine(const QString& line);

 private:
  enum class Test { None, Equal, Key };
  DayAppend put(const QString& line, Test test, const QString& key, bool pause, bool hold);

  DayStore& store_;
  QString dateKey_;
  QString path_;
  std::unique_ptr<linefile::Appender> appender_;
};

}  // namespace bv
