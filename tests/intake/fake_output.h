#pragma once
// A download target for the converter tests: keeps DayLines and the lines written to the
// target file, each with how it came (adding or writing rule) and whether a pause followed.
#include <QList>
#include <QStringList>

#include "intake/converter_context.h"

namespace bv::test {

class FakeOutput : public ConverterOutput {
 public:
  struct Written {
    QString line;
    bool added;   // by the adding rule (and so also in DayLines)
    bool paused;  // followed by the LineSaveDelay pause
  };

  bool addLine(const QString& line) override {
    if (dayLines.contains(line)) return false;
    file.append({line, true, true});
    dayLines.append(line);
    return true;
  }
  void writeLine(const QString& line, bool pause) override { file.append({line, false, pause}); }

  QStringList fileLines() const {
    QStringList lines;
    for (const Written& w : file) lines << w.line;
    return lines;
  }

  QStringList dayLines;
  QList<Written> file;
};

// A converter context writing to the fake output and the weather table.
struct ConverterFixture {
  ConverterFixture(const ConverterFixture&) = delete;
  ConverterFixture() {
    ctx.output = &out;
    ctx.weather = &weather;
  }
  FakeOutput out;
  WeatherTable weather;
  ConverterContext ctx;
};

}  // namespace bv::test
