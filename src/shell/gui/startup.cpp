#include "shell/gui/startup.h"

#include <QApplication>
#include <QSqlDatabase>
#include <cstdio>
#include <cstdlib>

#include "analysis/snapshots/snapshot_services.h"
#include "betting/betting_services.h"
#include "betting/unfinished_purchases.h"
#include "views/bet_list.h"
#include "intake/gui/download_window.h"
#include "platform/app_paths.h"
#include "platform/demo_clock.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "run/bracket_colours.h"
#include "shell/command_line.h"
#include "run/delay_pauses.h"
#include "shell/gui/about_window.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/polish_when_shown.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/gui/options_window.h"
#include "shell/gui/shell_forms.h"
#include "shell/gui/window_keeping.h"
#include "shell/keyring_secret_store.h"
#include "run/main_database.h"
#include "run/options_state.h"
#include "run/run_state.h"
#include "shell/single_instance.h"
#include "racedata/schedule_table.h"
#include "racedata/statistics_table.h"
#include "run/run_tables.h"
#include "shell/update_check.h"

namespace bv {

void PrepareRunState() {
  RunState& rs = runState();
  rs.versionNumber = BV_VERSION_NUMBER;
  rs.autoRunFlag = false;
  const Pauses p = StartupPauses(liveOptions().Combo2Text);
  rs.downloadStepDelay = p.downloadStepDelay;
  rs.lineSaveDelay = p.lineSaveDelay;
}

namespace {

int openDatabase() {
  EnsureAnalysisDatabase();
  return OpenMainDatabase();
}

void loadMainWindows() {
  RegisterShellForms();
  progress::setView(&DownloadWindowView());
  MainWindow();
  forms::load(QStringLiteral("RP1100"));
}

}  // namespace

std::optional<int> StartNormally(const StartOptions& options) {
  InitBracketColours();
  if (options.singleInstance && !EnsureSingleInstance()) return 0;
  // A demo folder shows the demo's day (said here, after the test: a second start on a
  // folder in use ends without a word).
  democlock::applyFolderClock(paths::appFolder(), settings::store());
  ShowAboutWindow(false);
  if (!ICHeck()) {
    CloseAboutWindow();
    return 0;
  }
  loadMainWindows();
  if (options.useKeyring) UseKeyringWhenAvailable();
  HzCom024_Setup();
  if (openDatabase() != 0) {
    CloseAboutWindow();
    messages::show(QStringLiteral("予想確立情報の取得エラーです。"));
    return 1;
  }
  LoadStatisticsTable();
  InitPairSecondBracket();
  RP1010& main = MainWindow();
  ShowMainWindow(main);
  CloseAboutWindow();
  KeepAWindowShown(main);
  ReportUnfinishedPurchases();  // purchases an ended process left under way
  if (main.isVisible()) main.Timer->start();
  DeleteLeftOverUpdater();
  return std::nullopt;
}

int RunAutomatically(const QString& commandText, const StartOptions& options) {
  RunState& rs = runState();
  rs.firstJVLinkError.clear();
  rs.downloadStepDelay += 400;
  rs.autoRunFlag = true;
  InitBracketColours();
  if (options.singleInstance && !EnsureSingleAutoRun()) return 0;
  const PolishWhenShown unshown;  // the run shows none of its windows
  loadMainWindows();
  openDatabase();  // the run goes on without the database
  InitPairSecondBracket();
  RP1010& main = MainWindow();
  LoadMainSchedule(main);
  const auto arguments = SplitAutoRunArguments(commandText);
  const std::optional<AutoRunTarget> target = ReadAutoRunTarget(arguments);
  if (!target) return kExitBadAutoRunArguments;
  // The runner names the date it means as well: a calendar changed since (or a midnight
  // passed) must not send lines into another date's day file.
  if (!arguments[4].isEmpty()) {
    const ScheduleEntry* entry = runTables().schedule.entryAtRow(target->dateIndex, main.List1->count());
    if (!entry || entry->dateKey != arguments[4]) return kExitBadAutoRunArguments;
  }
  liveOptions().Option1 = 1;
  if (!AutoMode(main, arguments[0], target->dateIndex, target->venueIndex, target->raceNumber))
    return kExitBadAutoRunArguments;
  BuildBetList();
  return 0;
}

namespace {

// The end of an automatic run's process. Every line the run wrote is in its file already
// (each is written and closed under the folder lock); the databases are closed and the
// settings written here, and the process then ends without taking apart, one by one, the
// windows and tables that nobody sees again (a few milliseconds of every race of a day).
[[noreturn]] void endAutomaticRun(int code) {
  for (const QString& name : QSqlDatabase::connectionNames()) {
    QSqlDatabase db = QSqlDatabase::database(name, false);
    db.close();
  }
  settings::store().sync();
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace

int Main(const QStringList& arguments) {
  const QString commandText = CommandText(arguments);
  const bool automatic = IsAutoRunCommand(commandText);
  // The run of one race keeps its runner's clock (the normal start applies the folder's).
  if (automatic) democlock::applyParentClock();
  PrepareRunState();
  if (automatic) endAutomaticRun(RunAutomatically(commandText, StartOptions{}));
  if (const std::optional<int> end = StartNormally(StartOptions{})) return *end;
  return QApplication::exec();
}

}  // namespace bv
