// demo_world: writes a demo world (plausible race days in the racing-data service's record
// format) into a link store folder.
//
//   demo_world --store DIR [--seed N] [--weeks W | --from yyyymmdd] [--to yyyymmdd]
//              [--now yyyy-MM-ddThh:mm[Z|+hh:mm]] [--race-today] [--prepare-home HOME]
//
// The world ends at --to (default: today by the computer's clock, in Japan time); what the
// service would announce after --now (default: the computer's time) is not written. A --now
// without a zone is Japan time; with "Z" or an offset it names that moment. With --race-today
// the date of --now races whatever its weekday, with post times still ahead when it is
// before 23:00 (later ones when needed). With --race-today and --prepare-home (the demo),
// a --now before 09:41 Japan time, when the race analysis cannot yet read the day's morning
// odds, writes the world at 09:41 of that date instead, and the folder's demo-clock.txt lets
// the program and the stand-in betting service on it run on that day's clock. With --prepare-home
// the program folder HOME is then prepared from the store: settings, race calendar and
// day files, made by the program's own converters.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "demo_world/calendar.h"
#include "demo_world/prepare_home.h"
#include "demo_world/world_writer.h"
#include "platform/clock.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("demo_world"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Writes a demo world into a link store folder."));
  parser.addHelpOption();
  const QCommandLineOption store(QStringLiteral("store"), QStringLiteral("Link store folder."),
                                 QStringLiteral("folder"));
  const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("World seed (default 1)."),
                                QStringLiteral("n"), QStringLiteral("1"));
  const QCommandLineOption weeks(QStringLiteral("weeks"),
                                 QStringLiteral("Weeks up to the last date (default 8)."),
                                 QStringLiteral("w"), QStringLiteral("8"));
  const QCommandLineOption from(QStringLiteral("from"), QStringLiteral("First date yyyymmdd."),
                                QStringLiteral("date"));
  const QCommandLineOption to(QStringLiteral("to"),
                              QStringLiteral("Last date yyyymmdd (default today)."),
                              QStringLiteral("date"));
  const QCommandLineOption now(
      QStringLiteral("now"),
      QStringLiteral("The moment of the world, yyyy-MM-ddThh:mm (default now)."),
      QStringLiteral("time"));
  const QCommandLineOption home(QStringLiteral("prepare-home"),
                                QStringLiteral("Program folder to prepare from the store."),
                                QStringLiteral("folder"));
  const QCommandLineOption raceToday(
      QStringLiteral("race-today"),
      QStringLiteral("Today races, with post times still ahead (the demo)."));
  parser.addOptions({store, seed, weeks, from, to, now, home, raceToday});
  parser.process(app);

  QTextStream err(stderr);
  if (!parser.isSet(store)) {
    err << "demo_world: --store is required\n";
    return 2;
  }
  bv::demo::WorldSpan span;
  bool ok = true;
  span.seed = parser.value(seed).toULongLong(&ok);
  span.raceToday = parser.isSet(raceToday);
  span.now =
      parser.isSet(now) ? bv::clock::inRaceZone(QDateTime::fromString(parser.value(now), Qt::ISODate))
                        : bv::clock::now();
  span.last = parser.isSet(to) ? QDate::fromString(parser.value(to), QStringLiteral("yyyyMMdd"))
                               : span.now.date();
  span.first = parser.isSet(from)
                   ? QDate::fromString(parser.value(from), QStringLiteral("yyyyMMdd"))
                   : span.last.addDays(1 - 7 * parser.value(weeks).toInt());
  if (!ok || !span.now.isValid() || !span.first.isValid() || !span.last.isValid() ||
      span.first > span.last) {
    err << "demo_world: invalid seed, dates or time\n";
    return 2;
  }
  QElapsedTimer timer;
  timer.start();
  const auto reportWorld = [](const bv::demo::WorldSummary& summary) {
    QTextStream(stdout) << "demo_world: " << summary.raceDays << " venue days, " << summary.races
                        << " races, " << summary.files << " files, " << summary.bytes / 1024 << " KiB";
  };
  const auto reportHome = [](const bv::demo::HomeSummary& prepared) {
    QTextStream(stdout) << "demo_world: " << prepared.dates << " day files, " << prepared.lines << " lines";
  };
  const auto took = [&timer] {
    QTextStream(stdout) << " in " << timer.elapsed() << " ms\n";
    timer.restart();
  };
  if (span.raceToday && parser.isSet(home)) {
    // The demo: written at the demo's moment, the folder's clock showing that day.
    const bv::demo::DemoSummary demo =
        bv::demo::prepareDemoHome(parser.value(home), parser.value(store), span);
    if (!demo.error.isEmpty()) {
      err << "demo_world: " << demo.error << "\n";
      return 1;
    }
    reportWorld(demo.world);
    QTextStream(stdout) << "\n";
    reportHome(demo.home);
    took();  // both together
    QTextStream(stdout) << "demo_world: the demo shows "
                        << demo.shows.toString(QStringLiteral("yyyy-MM-dd HH:mm")) << " Japan time\n";
    return 0;
  }
  const bv::demo::WorldSummary summary = bv::demo::writeWorld(parser.value(store), span);
  if (!summary.error.isEmpty()) {
    err << "demo_world: " << summary.error << "\n";
    return 1;
  }
  reportWorld(summary);
  took();
  if (parser.isSet(home)) {
    const bv::demo::HomeSummary prepared = bv::demo::prepareHome(
        parser.value(home), parser.value(store), bv::demo::dateKey(span.last));
    if (!prepared.error.isEmpty()) {
      err << "demo_world: " << prepared.error << "\n";
      return 1;
    }
    reportHome(prepared);
    took();
  }
  return 0;
}
