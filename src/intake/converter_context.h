#pragma once
// What the record converters share while a download runs: where their lines go, the line
// under construction, the found flag of the download, the calendar lines of a schedule
// download and the weather table.
#include <QString>
#include <QStringList>

#include "racedata/weather_table.h"

namespace bv {

// The download's target: its open target file (a day file or the race calendar file) and,
// for day files, the in-memory DayLines. The download window connects it to the day store.
class ConverterOutput {
 public:
  virtual ~ConverterOutput() = default;
  // The adding rule: when DayLines holds a line equal to this one (whole text, exact),
  // nothing is written and nothing paused, and the result is false. Otherwise the line is
  // written to the target file, LineSaveDelay is paused, the line is appended to DayLines
  // and the result is true.
  virtual bool addLine(const QString& line) = 0;
  // The writing rule: the line is written to the target file, followed by a pause of
  // LineSaveDelay when pause is true; DayLines is neither searched nor changed.
  virtual void writeLine(const QString& line, bool pause) = 0;
};

struct ConverterContext {
  // Most calendar lines a schedule download holds in memory.
  static constexpr int kScheduleLinesMax = 10001;

  ConverterOutput* output = nullptr;  // the target of the running download
  WeatherTable* weather = nullptr;    // filled by the weather records
  QString line;                       // the line under construction
  // Set when a converter accepts a record; the download driver clears it when it starts.
  bool dataFoundFlag = false;
  // The calendar lines of a schedule download: the calendar file's old lines first, then
  // the lines added by the schedule records.
  QStringList scheduleLines;
};

}  // namespace bv
