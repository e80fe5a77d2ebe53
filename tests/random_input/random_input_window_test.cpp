// The program's windows driven by seeded random input: clicks on buttons, picture buttons,
// menu items and list rows, texts typed into boxes, message boxes answered and windows
// closed, also while the work of earlier input runs, on a demo program folder with the
// stand-in betting service on loopback. A run passes when nothing crashes, no event holds
// the loop for 30 seconds, the program always shows a window (a program that ends through
// its own end is started again on its folder) and the money adds up.
//
// Every action is written to random-input-seed-<seed>.log (in BV_RANDOM_INPUT_LOG_DIR, else
// the current folder), so that a failure is read back and run again from its seed:
//   BV_RANDOM_INPUT_SEED=17 BV_RANDOM_INPUT_ACTIONS=3000 build/tests/test_random_input
//   --gtest_filter='RandomInput.SeedOfTheEnvironment'
// scripts/random-input-asan runs many seeds under the address and undefined-behaviour
// sanitizers (docs/random-input.md).
#include <QApplication>
#include <QFile>
#include <QTextStream>

#include "autorun/analysis_child.h"
#include "autorun/auto_runner_controls.h"
#include "autorun/ticket_step.h"
#include "autorun/autorun_session.h"
#include "betting/betting_exchange.h"
#include "betting/standin_fixture.h"
#include "demo_world/prepare_home.h"
#include "demo_world/world_writer.h"
#include "handover/purchase_journal.h"
#include "intake/download_state.h"
#include "intake/gui/download_window.h"
#include "platform/pauser.h"
#include "platform/work_scope.h"
#include "random_input/browser_stand_in.h"
#include "random_input/event_watchdog.h"
#include "random_input/list_clears.h"
#include "random_input/money_check.h"
#include "random_input/random_answers.h"
#include "random_input/runner_start.h"
#include "random_input/told_purchases.h"
#include "random_input/trio_errand.h"
#include "random_input/window_driver.h"
#include "shell/gui/startup.h"
#include "shell/shell_window_fixture.h"
#include "views/view_services.h"

namespace bv::test {
namespace {

// The suite's seeds: each runs as a test of its own, all of them in both builds' runs.
const quint64 kSuiteSeeds[] = {1, 2, 6, 9};
constexpr int kSuiteActions = 1000;  // per seed
constexpr int kSuiteSeconds = 90;    // per seed, the wind-down aside
constexpr int kWatchdogMs = 30000;   // the longest one event may hold the loop
constexpr int kMostStarts = 20;      // starts of the program in one run
constexpr long long kStartBalance = 100000;
// What the suite's seeds do beyond their actions; BV_RANDOM_INPUT_CLOSE_DURING_WORK and
// BV_RANDOM_INPUT_RUNNER (1 on, 0 off) set them for a run (scripts/random-input-asan
// switches both on). The runner's ticks follow the wall clock, so a run with it is timed.
constexpr bool kSuiteClosesDuringWork = true;   // windows closed by their close box while work runs
constexpr bool kSuiteStartsTheRunner = false;   // the automatic run started in every other seed

bool environmentSwitch(const char* name, bool otherwise) {
  return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) != 0 : otherwise;
}

const StartOptions kInProcess{/*singleInstance=*/false, /*useKeyring=*/false};

int environmentNumber(const char* name, int otherwise) {
  const int set = qEnvironmentVariableIntValue(name);
  return set > 0 ? set : otherwise;
}

QString logPath(quint64 seed) {
  const QString folder = qEnvironmentVariableIsSet("BV_RANDOM_INPUT_LOG_DIR")
                             ? qEnvironmentVariable("BV_RANDOM_INPUT_LOG_DIR")
                             : QStringLiteral(".");
  return folder + QStringLiteral("/random-input-seed-%1.log").arg(seed);
}

// The last lines of the log file (read on the watchdog's thread: the file, not the memory).
QString fileTail(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  return QStringLiteral("log %1, last lines:\n").arg(path) + lines.mid(std::max<qsizetype>(0, lines.size() - 30)).join('\n');
}

// After QCoreApplication::exit every new event loop returns at once until the
// application's loop has run again: it runs for one turn.
void ClearTheProgramsExit() {
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QApplication::exec();
}

// The run-time state that a new process starts without and the shell's reset leaves: the
// automatic run's session (the races it bought among them), the race views' tables, a past
// data load under way.
void ResetTheRunsState() {
  resetAutoRun();
  resetViewsState();
  resetDownloadState();
}

// The program as a new start finds it: its windows and run-time state gone, its folder,
// settings, login data and the service as they were left.
void ForgetTheEndedProgram() {
  progress::setView(nullptr);
  CloseMainDatabase();
  ResetProgramState();
  ResetTheRunsState();
}

class RandomInput : public ShellWindows {
 protected:
  standin::BettingStandin standin{loopbackTls().serverConfiguration};

  // The demo's two race days (Saturday and Sunday, 2026-05-09 and 10), the clock on the
  // Sunday at 10:00 before its first race, the stand-in on loopback with the login data.
  void SetUp() override {
    ShellWindows::SetUp();
    ResetTheRunsState();
    QFile::remove(home.file(QStringLiteral("Race.scH")));  // the demo's calendar alone
    const QDateTime now(QDate(2026, 5, 10), QTime(10, 0));
    const QString store = home.file(QStringLiteral("LinkStore"));
    ASSERT_TRUE(demo::writeWorld(store, {QDate(2026, 5, 9), QDate(2026, 5, 10), 5, now}).error.isEmpty());
    const QString prepared = demo::prepareHome(home.path(), store, QStringLiteral("20260510")).error;
    ASSERT_TRUE(prepared.isEmpty()) << prepared.toStdString();
    clock::setFixed(now);
    ASSERT_TRUE(standin.listen());
    UseStandin(standin, home);
    BettingExchange::setDefaultTimeoutMs(30000);  // no answer of the stand-in is lost
    autorun::setChildExecutable(QStringLiteral(BV_BINARY_DIR "/brevant2"));
    autorun::setChildTimeLimit(120000);
    qputenv(pauser::kInstantPausesVariable, "1");
  }
  void TearDown() override {
    qunsetenv(pauser::kInstantPausesVariable);
    autorun::setChildTimeLimit(0);
    autorun::setChildExecutable(QString());
    LeaveStandin();
    ShellWindows::TearDown();
  }

  void runSeed(quint64 seed) {
    const int actions = environmentNumber("BV_RANDOM_INPUT_ACTIONS", kSuiteActions);
    const int seconds = environmentNumber("BV_RANDOM_INPUT_SECONDS", kSuiteSeconds);
    const QString path = logPath(seed);
    DriverOptions options;
    options.closeDuringWork = environmentSwitch("BV_RANDOM_INPUT_CLOSE_DURING_WORK", kSuiteClosesDuringWork);
    const bool runnerSeeds = environmentSwitch("BV_RANDOM_INPUT_RUNNER", kSuiteStartsTheRunner);
    const QString replay = QStringLiteral("BV_RANDOM_INPUT_SEED=%1 BV_RANDOM_INPUT_ACTIONS=%2 "
                                          "BV_RANDOM_INPUT_CLOSE_DURING_WORK=%3 BV_RANDOM_INPUT_RUNNER=%4 "
                                          "test_random_input --gtest_filter='RandomInput.SeedOfTheEnvironment'")
                               .arg(seed).arg(actions).arg(int(options.closeDuringWork)).arg(int(runnerSeeds));
    ActionLog log(path);
    log.line(QStringLiteral("seed %1, %2 actions, %3 s; replay: %4").arg(seed).arg(actions).arg(seconds).arg(replay));
    ActionLog::toStandardError(QStringLiteral("random input: seed %1, log %2").arg(seed).arg(path));
    std::mt19937_64 generator(seed);
    // The runner's ticks in every other seed, drawn from the seed.
    const bool runner = runnerSeeds && std::uniform_int_distribution<int>(0, 1)(generator) == 0;
    log.line(QStringLiteral("closes during work: %1; the runner: %2")
                 .arg(options.closeDuringWork ? QStringLiteral("yes") : QStringLiteral("no"),
                      runner ? QStringLiteral("started at each start") : QStringLiteral("not started")));
    ListClears clears;
    RandomAnswers answers(generator, log);
    answers.setOnYes([&clears](const QString& text) { clears.answeredYes(text); });
    BrowserStandIn browser(log);
    EventWatchdog watchdog(kWatchdogMs, [path] { return fileTail(path); });
    WindowDriver driver(generator, log, answers, watchdog, options);
    const auto start = [&] {
      PrepareRunState();
      if (StartNormally(kInProcess)) return false;
      if (runner) StartTheRunnerToday(generator, log);
      return true;
    };

    ASSERT_TRUE(start()) << "the program ended at its start";
    QElapsedTimer elapsed;
    elapsed.start();
    int starts = 1;
    DriveEnd end = DriveEnd::Done;
    for (;;) {
      const int left = std::max<int>(1, seconds - int(elapsed.elapsed() / 1000));
      end = driver.drive(actions, left);
      if (end != DriveEnd::ProgramEnded || driver.actionsDone() >= actions || starts == kMostStarts) break;
      ClearTheProgramsExit();
      ForgetTheEndedProgram();
      ++starts;
      log.line(QStringLiteral("start %1 of the program on its folder").arg(starts));
      ASSERT_TRUE(start()) << "the program ended at its start";
    }
    ClearTheProgramsExit();
    const MoneyCheck money = CheckMoney(standin, kStartBalance, clears.purchasesBefore());
    const QStringList untold = UntoldUncertainPurchases(journal::readAll(), answers.texts());
    log.line(QStringLiteral("%1 actions, %2 message boxes, %3 starts in %4 ms; %5")
                 .arg(driver.actionsDone()).arg(answers.shown()).arg(starts).arg(elapsed.elapsed()).arg(money.summary));
    EXPECT_TRUE(driver.failure().isEmpty()) << driver.failure().toStdString() << "\n"
                                            << log.tail(40).toStdString() << "\nreplay: " << replay.toStdString();
    EXPECT_TRUE(money.problems.isEmpty()) << money.problems.join('\n').toStdString() << "\n"
                                          << money.summary.toStdString() << "\nreplay: " << replay.toStdString();
    for (const QString& line : money.problems + untold) log.line(QStringLiteral("FAILED: ") + line);
    EXPECT_TRUE(untold.isEmpty()) << untold.join('\n').toStdString() << "\nreplay: " << replay.toStdString();
    ActionLog::toStandardError(QStringLiteral("random input: seed %1: %2 actions, %3 message boxes, %4 starts, %5 ms; %6")
                                   .arg(seed).arg(driver.actionsDone()).arg(answers.shown()).arg(starts)
                                   .arg(elapsed.elapsed()).arg(money.summary));
  }
};

class RandomInputSeeds : public RandomInput, public ::testing::WithParamInterface<quint64> {};

TEST_P(RandomInputSeeds, NothingBreaksAndTheMoneyAddsUp) { runSeed(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Suite, RandomInputSeeds, ::testing::ValuesIn(kSuiteSeeds),
                         [](const ::testing::TestParamInfo<quint64>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

// The seed of BV_RANDOM_INPUT_SEED, for longer runs and for running a failure again.
TEST_F(RandomInput, SeedOfTheEnvironment) {
  bool ok = false;
  const quint64 seed = qEnvironmentVariable("BV_RANDOM_INPUT_SEED").toULongLong(&ok);
  if (!ok) GTEST_SKIP() << "BV_RANDOM_INPUT_SEED is not set";
  runSeed(seed);
}

// The driver's reach on the race day, each by the user's input on the windows with the
// message boxes answered by their first button (はい, OK): the automatic run it starts buys
// its races through the service, and the trio errand buys trios on a race of the day.
class RandomInputReach : public RandomInput {
 protected:
  std::mt19937_64 generator;
  ActionLog log{QString()};

  void SetUp() override {
    RandomInput::SetUp();
    PrepareRunState();
    ASSERT_FALSE(StartNormally(kInProcess));
  }
  void TearDown() override {
    if (autoRun().runner.anyTimerOn()) RunnerCommand1Click(1);
    ASSERT_TRUE(letEventsThroughUntil([] { return !work::running(); })) << "the work did not end";
    RandomInput::TearDown();
  }
  // Lets events through until `done`; false when two minutes passed first.
  static bool letEventsThroughUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 120000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
  }
  static int boughtOfTheDay(PurchaseBuyer buyer) {
    int n = 0;
    for (const JournalRecord& r : journal::readAll())
      n += r.buyer == buyer && r.outcome == JournalOutcome::Bought && r.dateKey == clock::todayKey();
    return n;
  }
  void expectTheMoneyAddsUp() {
    const MoneyCheck money = CheckMoney(standin, kStartBalance, {});  // no clear of the list
    EXPECT_TRUE(money.problems.isEmpty()) << money.problems.join('\n').toStdString() << "\n"
                                          << log.tail(40).toStdString();
  }
};

TEST_F(RandomInputReach, TheAutomaticRunItStartsBuysTheRacesOfTheDay) {
  generator.seed(3);  // draws the purchase mode
  ASSERT_TRUE(StartTheRunnerToday(generator, log)) << log.tail(5).toStdString();
  ASSERT_EQ(autoRun().setup.Option1, 1) << log.tail(5).toStdString();
  // Each race the run waits for has a course (its venue's base course, chosen in its list).
  for (const RunnerVenue& venue : autoRun().runner.venues) {
    for (int c = kFirstRaceColumn; c <= kLastRaceColumn && venue.counted(); ++c) {
      const QString code = venue.table.text(kCourseCodeRow, c);
      if (venue.table.text(kRaceStateRow, c).isEmpty()) {
        EXPECT_GE(CourseFirstField(code), 0) << code.toStdString();
      }
    }
  }
  EXPECT_TRUE(letEventsThroughUntil([] { return boughtOfTheDay(PurchaseBuyer::Runner) > 0; }))
      << log.tail(5).toStdString();
  expectTheMoneyAddsUp();
}

TEST_F(RandomInputReach, TheTrioErrandBuysTriosOnARaceOfTheDay) {
  generator.seed(1);
  TrioErrand errand(generator);
  errand.begin();
  ErrandStep step;
  for (int steps = 0; errand.running() && steps < 30; ++steps) {
    QApplication::processEvents();  // a turn of the event loop between two inputs
    ASSERT_TRUE(letEventsThroughUntil([] { return !work::running(); }));
    const TrioErrand::Next next = errand.next(step);
    ASSERT_NE(next, TrioErrand::Next::GiveUp) << step.what.toStdString();
    if (next == TrioErrand::Next::Step) TakeErrandStep(step);
    log.line(step.what);
  }
  EXPECT_FALSE(errand.running()) << log.tail(5).toStdString();
  EXPECT_TRUE(letEventsThroughUntil([] { return boughtOfTheDay(PurchaseBuyer::Trio) > 0; }))
      << log.tail(12).toStdString() << "\n" << messages.texts().join('\n').toStdString();
  expectTheMoneyAddsUp();
}

}  // namespace
}  // namespace bv::test
