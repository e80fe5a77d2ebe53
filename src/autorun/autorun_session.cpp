/*
 * Keeps the program's single automatic-purchase session and its window hook in function-local
 * statics. It finds the run date's calendar entry and race names from the setup's chosen date. It
 * writes timestamped lines to the runner's log and the warning output. It sends a day's download
 * either to an installed replacement or to the mode-79 download with its progress display.
 */
#include "autorun/autorun_session.h"

#include "intake/download_modes.h"
#include "platform/clock.h"
#include "platform/work_scope.h"
#include "racedata/code_tables.h"
#include "racedata/schedule_table.h"
#include "run/run_tables.h"
#include "run/progress_display.h"

namespace bv {

namespace {

AutoRunWindows*& windowsHolder() {
  // Starts null and is not owned; until setWindows installs one, the procedures only change the
  // states.
  static AutoRunWindows* w = nullptr;
  return w;
}

autorun::DayDownload& downloadHolder() {
  static autorun::DayDownload d;
  return d;
}

}  // namespace

AutoRunSession& autoRun() {
  static AutoRunSession session;
  return session;
}

const ScheduleEntry* RunDateEntry() {
  const AutoSetupState& s = autoRun().setup;
  if (!s.dateChosen()) return nullptr;
  // Without a chosen date no entry is looked up. The chosen list index and the list's size are
  // passed together.
  return runTables().schedule.entryAtRow(s.ListIndex, static_cast<int>(s.List1.size()));
}

QString RunnerRaceName(int v, int r) {
  const ScheduleEntry* entry = RunDateEntry();
  // With no run date or an out-of-range venue, only the race number remains, as in "11R".
  const bool known = entry && v >= 0 && v < ScheduleEntry::kVenueBlocks;
  return (known ? GetVenueName(entry->venues[static_cast<size_t>(v)].venueCode) : QString()) +
         QString::number(r) + QStringLiteral("R");
}

void AddRunnerLogLine(int v, int r, const QString& text) { AddRunnerLogLineOf(RunnerRaceName(v, r), text); }

void AddRunnerLogLineOf(const QString& subject, const QString& text) {
  QString oneLine = text;
  // CR LF is replaced first so that it becomes one blank, not two; a lone CR then becomes a blank
  // too.
  oneLine.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\r'), QLatin1Char(' '));
  const QString line = clock::now().toString(QStringLiteral("hh:mm:ss")) + QLatin1Char(' ') + subject +
                       QStringLiteral(": ") + oneLine;
  autoRun().runner.log << line;
  qWarning("%s", qUtf8Printable(line));
}

// Replaces the setup, runner and tick states and empties the bought map.
void resetAutoRun() { autoRun() = AutoRunSession{}; }

namespace autorun {

void setWindows(AutoRunWindows* windows) { windowsHolder() = windows; }
AutoRunWindows* windows() { return windowsHolder(); }

void setDayDownload(DayDownload download) { downloadHolder() = std::move(download); }

bool downloadDay(const QString& dayFilePath, const QString& dateKey) {
  // A download is a new step: none begins once the program's end has been asked for.
  if (!work::mayBegin()) return false;
  // An installed replacement does the whole download in place of the mode-79 start and the
  // progress call; either way the result is true.
  if (downloadHolder()) {
    downloadHolder()(dayFilePath, dateKey);
    return true;
  }
  RP9000_DStart(79, dayFilePath, dateKey, QString());
  ShowProgress(0, QString(), QString(), -1, -1);
  return true;
}

}  // namespace autorun

}  // namespace bv
