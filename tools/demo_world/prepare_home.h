#pragma once
// Prepares a program folder from a link store, as the program's own downloads would: the
// settings name the store, the race calendar file is made from the store's schedule
// records, and each race date up to the last date gets its day file from the day's race
// data (from the day before on) and the odds series of every race of the date, through the
// program's record converters.
#include <QString>
#include <QStringList>

#include "demo_world/world_writer.h"
#include "intake/converter_context.h"

namespace bv::demo {

// A converter target that keeps the lines handed to it, in order, and writes nothing (the
// calendar download of the preparation, the benchmark's conversion).
class KeptLines : public ConverterOutput {
 public:
  bool addLine(const QString& line) override {
    lines.append(line);
    return true;
  }
  void writeLine(const QString& line, bool) override { lines.append(line); }
  QStringList lines;
};

struct HomeSummary {
  int dates = 0;  // day files written
  int lines = 0;  // lines in them
  QString error;  // empty on success
};

// lastDateKey (yyyymmdd): the newest date that gets a day file (the computer's date when
// empty).
HomeSummary prepareHome(const QString& home, const QString& store, const QString& lastDateKey = {});

// The demo's program folder as scripts/prepare-demo-home makes it (demo_world --race-today
// --prepare-home): the world of the span written with its today racing, at the demo's
// moment (demoMoment of span.now, the moment of the preparation), the folder prepared from
// it up to span.last, and the folder's demo clock (platform/demo_clock.h) written when the
// demo's moment is not span.now, removed when it is.
struct DemoSummary {
  WorldSummary world;
  HomeSummary home;
  QDateTime shows;  // the demo's moment
  QString error;    // empty on success
};
DemoSummary prepareDemoHome(const QString& home, const QString& store, WorldSpan span);

}  // namespace bv::demo
