// Runs the automatic purchase without windows on a program folder: a past date (or a
// chain of days from it) in simulation mode, every venue of the date with its whole
// races, the real analysis child (the built program) and the link store's downloads.
// The runner's timers tick once per simulated second; the next-day questions are answered
// Yes until the chain is as long as asked, then No.
//
//   autorun_day --home <program folder> --program <built brevant2> [--date yyyymmdd]
//               [--days N] [--per-date] [--flat-stakes]
//
// --flat-stakes ticks every venue's "損金を自動計算しない": each race stakes its start
// amount, so that a losing day's growing recovery stakes cannot reach the balance stop
// and end the day before its last race.
//
// Without --date the newest date before today is run. Prints the wall time, the designed
// pauses asked for, the children started and the races settled. Set
// BREVANT_INSTANT_PAUSES=1 to make the designed pauses instant (the children inherit it).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

#include "platform/heap_settings.h"
#include "autorun/analysis_child.h"
#include "autorun/auto_runner_controls.h"
#include "autorun/auto_setup_procedures.h"
#include "autorun/autorun_session.h"
#include "autorun/headless_run.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/line_file.h"
#include "platform/messages.h"
#include "platform/pauser.h"
#include "racedata/schedule_table.h"
#include "run/run_tables.h"

using namespace bv;

namespace {

// Processor time (user and system) of this process, or of its ended children, in seconds.
double processorSeconds(int who) {
  rusage u{};
  getrusage(who, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Counts {
  int children = 0;
  int settled = 0;
  int givenUp = 0;
  int days = 0;
};

// The races of the current tables: settled (payout row written) and given up.
void countDay(Counts& counts) {
  for (const RunnerVenue& venue : autoRun().runner.venues) {
    if (!venue.frameShown || !venue.table.built) continue;
    QStringList states;
    for (int c = kFirstRaceColumn; c <= kLastRaceColumn; ++c) states << venue.table.text(kRaceStateRow, c);
    std::fprintf(stderr, "venue %s: %s, invested %s, paid out %s, race states %s\n",
                 qPrintable(venue.frameCaption), qPrintable(venue.table.status()), qPrintable(venue.TRuison),
                 qPrintable(venue.Harai), qPrintable(states.join(QLatin1Char('|'))));
    for (int c = kFirstRaceColumn; c <= kLastRaceColumn; ++c) {
      if (venue.table.text(kPostTimeRow, c).isEmpty()) continue;
      if (!venue.table.text(kPayoutRow, c).isEmpty()) ++counts.settled;
      else ++counts.givenUp;
    }
  }
  ++counts.days;
}

// Answers the end-of-day messages: Yes while more days are wanted; counts each day first.
class ChainAnswers : public MessageHandler {
 public:
  ChainAnswers(Counts& counts, int days) : counts_(counts), days_(days) {}
  MsgAnswer show(const MessageRequest& request) override {
    if (request.text.startsWith(QStringLiteral("総合収支"))) {
      countDay(counts_);
      std::printf("day %d ended\n", counts_.days);
    } else {
      std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
    }
    if (request.buttons == MsgButtons::YesNo) return counts_.days < days_ ? MsgAnswer::Yes : MsgAnswer::No;
    return MsgAnswer::Ok;
  }
  std::optional<QString> input(const InputRequest&) override { return std::nullopt; }

 private:
  Counts& counts_;
  int days_;
};

QString option(const QStringList& args, const QString& name) {
  const int i = static_cast<int>(args.indexOf(name));
  return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

}  // namespace

int main(int argc, char* argv[]) {
  bv::ApplyProgramHeapSettings();
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString home = option(args, QStringLiteral("--home"));
  const QString program = option(args, QStringLiteral("--program"));
  if (home.isEmpty() || program.isEmpty()) {
    std::fprintf(stderr, "usage: autorun_day --home <folder> --program <brevant2> [--date yyyymmdd] [--days N] [--per-date] [--flat-stakes]\n");
    return 2;
  }
  const int days = qMax(1, option(args, QStringLiteral("--days")).toInt());
  paths::setAppFolder(home);
  const linefile::ReadResult calendar = linefile::readLines(paths::scheduleFilePath());
  if (calendar.status != linefile::ReadStatus::Ok) {
    std::fprintf(stderr, "no race calendar in %s\n", qPrintable(home));
    return 1;
  }
  runTables().schedule = ScheduleTable::fromLines(calendar.lines);
  const QString today = clock::todayKey();
  OpenAutoSetup(runTables().schedule, today);
  const AutoSetupState& s = autoRun().setup;
  QString date = option(args, QStringLiteral("--date"));
  int row = -1;
  for (int i = 0; i < s.List1.size(); ++i) {
    const ScheduleEntry* e = runTables().schedule.entryAtRow(i, static_cast<int>(s.List1.size()));
    if (!e) continue;
    if (date.isEmpty() ? e->dateKey < today : e->dateKey == date) {
      row = i;
      date = e->dateKey;
      break;
    }
  }
  if (row < 0) {
    std::fprintf(stderr, "no such past date in the calendar\n");
    return 1;
  }

  Counts counts;
  ChainAnswers answers(counts, days);
  messages::setHandler(&answers);
  autorun::setChildExecutable(program);
  autorun::setAnalysisChild([&counts](const AnalysisChildRequest& request) {
    ++counts.children;
    return RunAnalysisChild(request);
  });

  ChooseAutoDate(row);
  ChooseAccounting(args.contains(QStringLiteral("--per-date")) ? 1 : 0);
  for (int v = 0; v < 3; ++v) {
    if (s.venues[v].shown) ClickVenueBox(v, true);
  }
  if (args.contains(QStringLiteral("--flat-stakes"))) {
    for (SetupVenue& venue : autoRun().setup.venues) venue.Check5 = true;
    SetupEdited();
  }
  StartAutoPurchase();
  RunnerCommand1Click(0);
  pauser::resetRequested();

  const double ownBefore = processorSeconds(RUSAGE_SELF);
  const double childrenBefore = processorSeconds(RUSAGE_CHILDREN);
  QElapsedTimer wall;
  wall.start();
  const HeadlessRunResult run = RunHeadless(7LL * 24 * 3600);
  const double seconds = wall.nsecsElapsed() / 1e9;
  const double own = processorSeconds(RUSAGE_SELF) - ownBefore;
  const double children = processorSeconds(RUSAGE_CHILDREN) - childrenBefore;
  if (!run.ended) countDay(counts);

  std::printf("date %s, %d day(s)\n", qPrintable(date), counts.days);
  std::printf("wall time: %.2f s\n", seconds);
  std::printf("processor time: %.2f s in this program, %.2f s in the children\n", own, children);
  std::printf("designed pauses asked for: %.2f s%s\n", pauser::requestedMs() / 1000.0,
              pauser::isInstant() ? " (instant)" : "");
  std::printf("simulated seconds: %lld, timer events: %lld\n", run.seconds, run.ticks);
  std::printf("children started: %d\n", counts.children);
  std::printf("races settled: %d, given up: %d\n", counts.settled, counts.givenUp);
  messages::setHandler(nullptr);
  return run.ended ? 0 : 1;
}
