#pragma once
// The one way from the record converters to the files of the program: the target of a
// running download. It keeps the converters' context (found flag, weather table, calendar
// lines), hands every record to the dispatcher, and takes the finished lines by the two
// writer rules (adding: unless an equal line is held; writing: always) into
//   - the date's day file through the day store (the appending modes),
//   - the temporary file of a whole-day download, merged into the day file at the end
//     (modes 0 and 79, racedata/day_file_merge.h),
//   - the calendar lines of a calendar download (mode 99).
#include <memory>
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include "intake/converter_context.h"
#include "intake/record_dispatch.h"
#include "racedata/day_store.h"
#include "racedata/weather_table.h"

namespace bv {

class DownloadTarget : public ConverterOutput {
 public:
  // A target that takes no line yet; the found flag is cleared and the weather records
  // fill `weather`.
  DownloadTarget(DayStore& store, WeatherTable& weather);
  DownloadTarget(const DownloadTarget&) = delete;
  DownloadTarget& operator=(const DownloadTarget&) = delete;
  ~DownloadTarget() override;

  // Lines go to the date's day file; the adding rule tests DayLines (the loaded date) or
  // the file's lines (another date).
  void appendToDay(const QString& dateKey);
  // Lines go to the date's download file, begun empty; the adding rule tests the lines of
  // this download. resuppliedTags: the tags of the lines the download brings (the old
  // file's other lines are kept by commitDay).
  void startDayAnew(const QString& dateKey, const QSet<QString>& resuppliedTags);
  // Lines are collected as calendar lines; the converters' duplicate test starts from
  // oldLines. Only lines of the calendar's form are taken (IsCalendarLine).
  void collectCalendar(const QStringList& oldLines);

  // Hands one record to its converter; asks the link to skip the rest of the record's file
  // when the dispatcher says so (the caller does that).
  DispatchResult dispatch(const QByteArray& record, const QString& converterKind,
                          const QString& key);

  // DataFoundFlag: a converter accepted a record of this download.
  bool dataFound() const { return ctx_.dataFoundFlag; }
  // Notes that a read of the download ended in an error of the link; cleared by a read
  // pass that ends well (noteReadPass).
  void noteReadPass(bool endedWell) { lastReadFailed_ = !endedWell; }
  // Whole-day downloads: merges the download into the day file when a converter accepted
  // a record, every line reached the download file and the last read pass ended well;
  // otherwise drops it. True when the day file was replaced.
  bool finishDay();
  // The calendar lines collected (mode 99).
  const QStringList& calendarLines() const { return calendar_; }

  ConverterContext& context() { return ctx_; }

  bool addLine(const QString& line) override;
  void writeLine(const QString& line, bool pause) override;

 private:
  enum class Mode { None, AppendToDay, DayAnew, Calendar };
  bool writeAnew(const QString& line, bool pause);

  DayStore& store_;
  // The day file's writer while lines go to the date's day file: one lock and one open for
  // the download instead of one per line.
  std::unique_ptr<DayAppendBatch> batch_;
  ConverterContext ctx_;
  Mode mode_ = Mode::None;
  QString dateKey_;
  QSet<QString> resupplied_;
  QSet<QString> written_;   // lines of a whole-day download (the adding rule's test)
  bool writeFailed_ = false;
  bool lastReadFailed_ = false;
  QStringList calendar_;
};

}  // namespace bv
