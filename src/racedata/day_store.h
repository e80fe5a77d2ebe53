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
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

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
  bool holds(const QString& line) const { return index_.contains(line); }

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
  // date's (the deposits).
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
  // file and holds them. True when written (or nothing was new), false when no date is
  // loaded or the file could not be written.
  bool AppendPurchaseLines();
  // Rebuilds PurchaseList from the "KL" lines of DayLines.
  void RebuildPurchaseList() { purchases_.rebuildFrom(lines_); }

 private:
  DayAppend appendUnless(const QString& dateKey, const QString& line,
                         const std::function<bool(const QString&)>& isDuplicate, bool pause);
  bool write(const QString& dateKey, const QString& line, bool pause, bool hold);
  bool isLoaded(const QString& dateKey) const {
    return !dateKey_.isEmpty() && dateKey == dateKey_;
  }
  void pauseLines(int count) const;
  void setLines(QStringList lines);
  void holdLine(const QString& line);

  QString dateKey_;
  QStringList lines_;
  QSet<QString> index_;  // the lines of lines_, for the equality test
  PurchaseList purchases_;
  QString fileStamp_;
  int lineSaveDelayMs_ = 0;
};

}  // namespace bv
