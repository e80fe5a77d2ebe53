#pragma once
// The clocks a program can run on besides the computer's own, both chosen at start:
// - the demo's clock: a demo program folder prepared before the race analysis could read
//   the day's morning odds holds the file demo-clock.txt (written by the demo's preparation
//   only), naming the moment the folder was prepared and the moment of the demo's day it
//   shows. The program and the stand-in betting service started on that folder run as far
//   ahead of the computer's clock as the one is of the other. The file is honoured only
//   where it can do no harm and makes sense: the folder's betting service is this computer
//   (its vote and deposit hosts are loopback addresses, or not set), the file is a regular
//   file, and "shows" is not before "prepared" and less than a day after it. Elsewhere the
//   program keeps the computer's clock and says once that it ignores the file, and why. A
//   folder without the file (every normal program folder) keeps the computer's clock
//   without a word.
// - the clock of the program that started a process: a program whose clock is not the
//   computer's (a demo's, a test's) hands the automatic run of one race its difference
//   from the computer's clock in the environment, and the run keeps that difference, so
//   that what it reads and writes belongs to the same day and hour as its parent's. A
//   program on the computer's clock hands nothing, and its run reads the computer's clock.
#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

namespace bv {
class SettingsStore;
}

namespace bv::democlock {

struct DemoClock {
  QDateTime prepared;  // the computer's time when the folder was prepared
  QDateTime shows;     // the moment of the demo's day the program showed then
};

// What the start made of a folder's demo-clock.txt.
enum class FolderClock {
  None,             // no file: the computer's clock
  Demo,             // the program runs on the demo's clock
  RealBettingHost,  // ignored: the settings name a betting service on another computer
  NotARegularFile,  // ignored: a FIFO, a device, a folder
  Unreadable,       // ignored: the file cannot be read or names no two moments
  OutOfRange,       // ignored: "shows" is before "prepared", or a day or more after it
};

// The file in a program folder.
QString filePath(const QString& folder);
// Writes the file when the two moments differ, removes it when they are the same.
bool write(const QString& folder, const DemoClock& clock);
// The folder's demo clock; none when the file is missing, not a regular file or names no
// two moments with their offsets. Never waits on the file.
std::optional<DemoClock> read(const QString& folder);
// Lets bv::clock run on the folder's demo clock when the file is there and may be
// honoured, with the folder's settings (those of the program, or of the stand-in, started
// on it); when it is there and may not, says so (platform/messages) and leaves the clock.
FolderClock applyFolderClock(const QString& folder, const SettingsStore& settings);

// The environment variable that hands a process its parent's difference from the
// computer's clock, in milliseconds.
inline constexpr char kParentClockVariable[] = "BREVANT_PARENT_CLOCK_AHEAD_MS";
// Puts the program's difference from the computer's clock in a child's environment, or
// takes the variable out of it when the program runs on the computer's clock.
void handToChild(QProcessEnvironment& environment);
// Lets bv::clock keep the difference the parent handed over, when it did; true when so.
bool applyParentClock();

}  // namespace bv::democlock
