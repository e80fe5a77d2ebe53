// Times the choice of a race in the main window on a prepared program folder: the date,
// the venue and the race chosen as a user chooses them, from the click until every window
// is updated, split by stage. Downloads are excluded (the options read nothing
// automatically). Every analysis stage is timed through the driver's steps, so a stage
// that the analyses fill in later shows up here with its own time.
//
//   bench_race_choice --home <program folder> [--runs N] [--race N] [--venue V]
//
// The program folder's largest day file is the day chosen. Prints a Markdown table, and the
// click's total set beside the statements the click ran on the database, replayed alone on
// the same connection right after it (each statement prepared, run to its end and
// finalized, with the values it had bound written into its text).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "analysis/snapshots/snapshot_services.h"
#include "intake/gui/download_window.h"
#include "platform/app_paths.h"
#include "platform/heap_settings.h"
#include "platform/messages.h"
#include "racedata/statistics_table.h"
#include "kit/gui/application_setup.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/gui/shell_forms.h"
#include "shell/gui/startup.h"
#include "run/main_database.h"
#include "run/options_state.h"
#include "run/progress_display.h"
#include "shell/race_analysis_steps.h"
#include "run/run_tables.h"

using namespace bv;

namespace {

// The stages in the order of the table.
enum Stage {
  kDate, kVenue, kRaceLines, kOddsLoaded, kShares, kPatterns, kWindowsSetUp, kPassRows,
  kOddsMatrixAnalysis, kDifferenceAnalyses, kResultWindows, kSnapshotShown, kPlanners,
  kCourses, kWinOnly, kBetList, kRest, kTotal, kStageCount
};
const char* const kStages[kStageCount] = {
    "date chosen: day file read, venues listed",
    "venue chosen: race list",
    "race chosen: lines collected, header, race card rows",
    "odds snapshots loaded",
    "bracket shares (5 snapshots)",
    "race patterns (5 snapshots)",
    "analysis windows set up (the lines below apart)",
    "five-snapshot pass: work rows and pattern values",
    "odds-matrix analysis (5 snapshots, in the pass)",
    "pattern-difference analyses (3 x 5 snapshots, in the pass)",
    "odds-matrix and difference windows: consolidated rankings",
    "snapshot shown in every window",
    "bet judgement, planners, trio window",
    "planners' course runs",
    "win planner only (7 starters or fewer)",
    "bet list",
    "race chosen: the rest (buttons, status line, course lines)",
    "race chosen: total",
};

using Samples = std::map<std::string, std::vector<double>>;

// The driver's steps, each timed (milliseconds, summed within one choice).
class TimedSteps : public RaceAnalysisSteps {
 public:
  std::map<std::string, double> run;
  QElapsedTimer sinceClick;
  double firstStepAt = -1;

  template <class F>
  auto timed(Stage stage, F&& f) {
    if (firstStepAt < 0) firstStepAt = sinceClick.nsecsElapsed() / 1e6;
    QElapsedTimer t;
    t.start();
    if constexpr (std::is_void_v<decltype(f())>) {
      f();
      run[kStages[stage]] += t.nsecsElapsed() / 1e6;
    } else {
      auto r = f();
      run[kStages[stage]] += t.nsecsElapsed() / 1e6;
      return r;
    }
  }
  // Runs f as stage `inner` within the running stage `outer`, whose time then leaves it out.
  template <class F>
  void nested(Stage outer, Stage inner, F&& f) {
    QElapsedTimer t;
    t.start();
    timed(inner, std::forward<F>(f));
    run[kStages[outer]] -= t.nsecsElapsed() / 1e6;
  }

  int loadOddsSnapshots() override {
    return timed(kOddsLoaded, [this] { return RaceAnalysisSteps::loadOddsSnapshots(); });
  }
  void computeBracketShares(int i) override {
    timed(kShares, [&] { RaceAnalysisSteps::computeBracketShares(i); });
  }
  void analyseRacePattern(int i) override {
    timed(kPatterns, [&] { RaceAnalysisSteps::analyseRacePattern(i); });
  }
  void setUpAnalysisWindows() override {
    timed(kWindowsSetUp, [&] { RaceAnalysisSteps::setUpAnalysisWindows(); });
  }
  // The pass with each snapshot's analyses timed on lines of their own.
  void runPatternPasses() override {
    nested(kWindowsSetUp, kPassRows, [&] {
      const PatternPassAnalyses program = ProgramPatternPassAnalyses();
      auto in = [this](Stage stage, const std::function<void(int)>& f) {
        return [this, stage, f](int n) { nested(kPassRows, stage, [&] { f(n); }); };
      };
      RunBracketPatternPasses(PatternPassAnalyses{
          in(kOddsMatrixAnalysis, program.oddsMatrix),
          in(kDifferenceAnalyses, program.popularityDifference),
          in(kDifferenceAnalyses, program.moNoDifference),
          in(kDifferenceAnalyses, program.oddsDivergence)});
    });
  }
  void setUpResultWindows() override {
    nested(kWindowsSetUp, kResultWindows, [&] { RaceAnalysisSteps::setUpResultWindows(); });
  }
  void showSnapshot(int s) override {
    timed(kSnapshotShown, [&] { RaceAnalysisSteps::showSnapshot(s); });
  }
  void setUpPlanners() override {
    timed(kPlanners, [&] { RaceAnalysisSteps::setUpPlanners(); });
  }
  void runCourses() override { timed(kCourses, [&] { RaceAnalysisSteps::runCourses(); }); }
  void runWinOnly() override { timed(kWinOnly, [&] { RaceAnalysisSteps::runWinOnly(); }); }
  void buildBetList() override { timed(kBetList, [&] { RaceAnalysisSteps::buildBetList(); }); }
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString largestDay() {
  const QFileInfoList files = QDir(paths::dataFolder())
                                  .entryInfoList({QStringLiteral("*.data")}, QDir::Files,
                                                 QDir::Size);
  return files.isEmpty() ? QString() : files.first().completeBaseName();
}

double msSince(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// The statements run on the program's database connections while recording is on. The
// connections are traced only while recording, so that a timed choice runs untraced.
class StatementRecorder {
 public:
  struct Statement {
    sqlite3* connection;
    std::string sql;
  };
  void start() {
    statements_.clear();
    for (const QString& name : QSqlDatabase::connectionNames()) {
      const QSqlDatabase db = QSqlDatabase::database(name, false);
      if (!db.isOpen() || !db.driver()) continue;
      const QVariant h = db.driver()->handle();
      if (qstrcmp(h.typeName(), "sqlite3*") != 0) continue;
      sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
      if (!handle) continue;
      sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &StatementRecorder::trace, this);
      handles_.push_back(handle);
    }
  }
  std::vector<Statement> stop() {
    for (sqlite3* h : handles_) sqlite3_trace_v2(h, 0, nullptr, nullptr);
    handles_.clear();
    return std::move(statements_);
  }
  ~StatementRecorder() { stop(); }
  // Runs the statements again on their connections; milliseconds.
  static double replay(const std::vector<Statement>& statements) {
    QElapsedTimer t;
    t.start();
    for (const Statement& s : statements) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(s.connection, s.sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && stmt)
        while (sqlite3_step(stmt) == SQLITE_ROW) {
        }
      sqlite3_finalize(stmt);
    }
    return msSince(t);
  }

 private:
  static int trace(unsigned, void* self, void* p, void* x) {
    auto* r = static_cast<StatementRecorder*>(self);
    const char* text = static_cast<const char*>(x);
    // A trigger's statements are announced as comments; they run again with their statement.
    if (text && std::strncmp(text, "--", 2) == 0) return 0;
    sqlite3_stmt* stmt = static_cast<sqlite3_stmt*>(p);
    if (char* expanded = sqlite3_expanded_sql(stmt)) {
      r->statements_.push_back({sqlite3_db_handle(stmt), expanded});
      sqlite3_free(expanded);
    }
    return 0;
  }
  std::vector<sqlite3*> handles_;
  std::vector<Statement> statements_;
};

}  // namespace

int main(int argc, char* argv[]) {
  ApplyProgramHeapSettings();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  SetApplicationAttributes();
  QApplication app(argc, argv);
  SetApplicationDefaults();
  const QStringList args = QApplication::arguments();
  auto option = [&](const char* name, const QString& fallback) {
    const int i = static_cast<int>(args.indexOf(QString::fromLatin1(name)));
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
  };
  const QString home = option("--home", QString());
  const int runs = option("--runs", QStringLiteral("10")).toInt();
  const QString raceText = option("--race", QStringLiteral("11")) + QLatin1Char('R');
  const int venueRow = option("--venue", QStringLiteral("0")).toInt();
  if (home.isEmpty() || !QFileInfo(home).isDir() || runs < 1) {
    std::fprintf(stderr, "usage: bench_race_choice --home <program folder> [--runs N] "
                         "[--race N] [--venue V]\n");
    return 2;
  }
  paths::setAppFolder(home);
  ScriptedMessages answers;  // every message is answered at once and counted
  PrepareRunState();
  RegisterShellForms();
  progress::setView(&DownloadWindowView());
  forms::load(QStringLiteral("RP1100"));
  EnsureAnalysisDatabase();
  OpenMainDatabase();
  LoadStatisticsTable();
  InitPairSecondBracket();
  RP1010& main = MainWindow();
  LoadMainSchedule(main);
  main.show();  // as the user has it: the click's changes are painted
  liveOptions().Option1 = 0;  // downloads excluded

  const QString dateKey = largestDay();
  int dateRow = -1;
  for (int r = 0; r < main.List1->count(); ++r) {
    const ScheduleEntry* e = runTables().schedule.entryAtRow(r, main.List1->count());
    if (e && e->dateKey == dateKey) dateRow = r;
  }
  if (dateRow < 0) {
    std::fprintf(stderr, "no listed date has a day file in %s\n", qPrintable(home));
    return 1;
  }

  TimedSteps steps;
  setAnalysisSteps(&steps);
  Samples samples;
  StatementRecorder recorder;
  std::vector<StatementRecorder::Statement> statements;
  std::vector<double> replays, ratios;
  int lineCount = 0;
  // Choice 0 records the statements of the click and is not timed; every timed choice runs
  // untraced and is followed by the recorded statements replayed alone.
  for (int run = 0; run <= runs; ++run) {
    const bool recording = run == 0;
    QElapsedTimer t;
    {
      const QSignalBlocker quiet(main.List1);
      main.List1->setCurrentRow(dateRow);
    }
    t.start();
    List1_Click(main);
    if (!recording) samples[kStages[kDate]].push_back(msSince(t));
    lineCount = runTables().dayStore.lineCount();
    {
      const QSignalBlocker quiet(main.List2);
      main.List2->setCurrentRow(venueRow);
    }
    t.restart();
    List2_Click(main);
    if (!recording) samples[kStages[kVenue]].push_back(msSince(t));
    const auto items = main.List3->findItems(raceText, Qt::MatchExactly);
    if (items.isEmpty()) {
      std::fprintf(stderr, "the venue has no race %s\n", qPrintable(raceText));
      return 1;
    }
    {
      const QSignalBlocker quiet(main.List3);
      main.List3->setCurrentItem(items.first());
    }
    steps.run.clear();
    steps.firstStepAt = -1;
    if (recording) recorder.start();
    steps.sinceClick.start();
    List3_Click(main);
    QCoreApplication::processEvents();  // the windows repainted
    const double total = msSince(steps.sinceClick);
    if (recording) {
      statements = recorder.stop();
      continue;
    }
    replays.push_back(StatementRecorder::replay(statements));
    ratios.push_back(total / std::max(replays.back(), 1e-3));
    double inSteps = 0;
    for (const auto& [stage, ms] : steps.run) {
      samples[stage].push_back(ms);
      inSteps += ms;
    }
    const double collected = steps.firstStepAt < 0 ? total : steps.firstStepAt;
    samples[kStages[kRaceLines]].push_back(collected);
    samples[kStages[kRest]].push_back(total - collected - inSteps);
    samples[kStages[kTotal]].push_back(total);
  }
  setAnalysisSteps(nullptr);

  std::printf("Day %s, %d lines, venue row %d, race %s, %d runs; messages answered: %lld.\n\n",
              qPrintable(dateKey), lineCount, venueRow, qPrintable(raceText), runs,
              static_cast<long long>(answers.shown().size()));
  std::printf("| stage | median ms | min ms | runs |\n|---|---:|---:|---:|\n");
  for (const char* stage : kStages) {
    const auto it = samples.find(stage);
    if (it == samples.end()) {
      std::printf("| %s | not run | | 0 |\n", stage);
      continue;
    }
    const std::vector<double>& v = it->second;
    std::printf("| %s | %.2f | %.2f | %zu |\n", stage, median(v),
                *std::min_element(v.begin(), v.end()), v.size());
  }
  const double click = median(samples[kStages[kTotal]]);
  std::printf("\nThe click against its %zu database statements (recorded on a first choice that "
              "is not timed) replayed alone on the same connection right after it (medians of %d "
              "runs; the ratio the median of the runs' ratios): click %.2f ms, statements alone %.2f ms, ratio %.2f (target: at most "
              "1.5, and 20 ms on an idle machine).\n",
              statements.size(), runs, click, median(replays), median(ratios));
  forms::reset();
  return 0;
}
