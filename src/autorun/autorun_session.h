#pragma once
// The automatic purchase of this run: the setup window's state, the runner window's
// state, and what the procedures ask of the windows and of the download of a day. The
// windows install their effects; without them (tests of the core) the effects only change
// the states.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "autorun/auto_runner_state.h"
#include "autorun/auto_setup_state.h"

namespace bv {

// What the procedures ask of the windows beyond the states they show.
class AutoRunWindows {
 public:
  virtual ~AutoRunWindows() = default;
  // The windows follow their states (visibility, place under the main window, contents).
  virtual void refresh() = 0;
  // Destroys the window of the name ("RP7100", "RP7200", "RP7300") when it is loaded.
  virtual void unload(const QString& name) = 0;
  // The main window's automatic-purchase picture button Image1(13).
  virtual void setMenuButtonVisible(bool visible) = 0;
  // Enables each of the main window's lists List1 .. List3 that holds an entry.
  virtual void enableMainLists() = 0;
  // Disables the main window's lists List1 .. List3 (while the analysis child runs).
  virtual void disableMainLists() {}
  virtual void showMainWindow() = 0;
  // Me_Show of the race detail window RP7300 with the race's detail text.
  virtual void showRaceDetail(const QString& detailText) = 0;
};

// The runner's tick counters (index = timer index; 4 never used) and its busy flag (-1
// while a venue action runs). They live as long as the program: neither the start nor
// the stop of a run nor the runner's unloading resets them.
struct RunnerTicks {
  std::array<qint32, 5> TickCounters{};
  qint16 VenueBusyFlag = 0;
};

// A race that a run bought, or may have bought: its tickets (combination:odds:amount) and
// its stake in yen, as they were sent (or, found in the records of an earlier program, as
// they were bought, however many more than the 18 ticket rows hold).
struct BoughtRace {
  QStringList tickets;
  qint64 stake = 0;
  bool uncertain = false;  // may have been made: its outcome never came
  QString doubt;           // what the purchase reported of it, when this program sent it
};

struct AutoRunSession {
  AutoSetupState setup;
  AutoRunnerState runner;
  RunnerTicks ticks;
  // The races that the runs of this program bought or may have bought, by date, venue code
  // and race ("20240526/05/1"), whatever the bet type. Neither the end nor the start of a
  // run empties it: a run started again in this program, in purchase mode, keeps such a race
  // as bought with its tickets and stake as they were sent, a purchase that may have been
  // made still shown, logged and settled so, and sends nothing for it. A new
  // start of the program begins without it and finds the race's earlier purchases in the
  // purchase journal by the race and the bet type of its course (ticket_step.cpp).
  std::map<QString, BoughtRace> bought;
};

AutoRunSession& autoRun();
struct ScheduleEntry;
// The calendar entry of the run date (the setup's chosen date); nullptr when none.
const ScheduleEntry* RunDateEntry();
// Adds a line to the runner's log, "hh:mm:ss" venue race ": " text (line breaks as blanks),
// of venue slot v and race r of the run date, and writes it to the program's standard
// error as a warning.
void AddRunnerLogLine(int v, int r, const QString& text);
// The same for what is of no race (the race day's deposit): "hh:mm:ss" subject ": " text.
void AddRunnerLogLineOf(const QString& subject, const QString& text);
// The race r of venue slot v of the run date as the runner names it: 東京11R.
QString RunnerRaceName(int v, int r);
// A fresh session (tests).
void resetAutoRun();

namespace autorun {
// The windows' effects (not owned); nullptr: none.
void setWindows(AutoRunWindows* windows);
AutoRunWindows* windows();

// Downloads a day file with mode 79 and closes the progress display. Tests replace it.
// False when it did not start: the program's end has been asked for.
using DayDownload = std::function<void(const QString& dayFilePath, const QString& dateKey)>;
void setDayDownload(DayDownload download);
bool downloadDay(const QString& dayFilePath, const QString& dateKey);
}  // namespace autorun

}  // namespace bv
