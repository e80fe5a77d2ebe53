#pragma once
// The clocks a program can run on besides the computer's own, both chosen at start:
// - the demo's clock: a demo program folder prepared before the race analysis could read
//   the day's morning odds holds the file demo-clock.txt (written by the demo's preparation
//   only), naming the moment the folder was prepared and the moment of the demo's day it
//   shows. The program and the stand-in betting service started on that folder run as far
//   ahead of the computer's clock as the one is of the other. A folder without the file
//   (every normal program folder) keeps the computer's clock.
// - the clock of the program that started a process: the automatic run of one race is
//   handed its parent's "now" in the environment and runs on from it, so that what it
//   reads and writes belongs to the same day and hour as its parent's.
#include <QDateTime>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

namespace bv::democlock {

struct DemoClock {
  QDateTime prepared;  // the computer's time when the folder was prepared
  QDateTime shows;     // the moment of the demo's day the program showed then
};

// The file in a program folder.
QString filePath(const QString& folder);
// Writes the file when the two moments differ, removes it when they are the same.
bool write(const QString& folder, const DemoClock& clock);
// The folder's demo clock; none when the file is missing or unreadable.
std::optional<DemoClock> read(const QString& folder);
// Lets bv::clock run on the folder's demo clock when it has one; true when it does.
bool applyFolderClock(const QString& folder);

// The environment variable that hands a process its parent's clock.
inline constexpr char kParentClockVariable[] = "BREVANT_PARENT_CLOCK";
// Adds the program's present moment to a child's environment.
void handToChild(QProcessEnvironment& environment);
// Lets bv::clock run from the moment the parent handed over, when it did; true when so.
bool applyParentClock();

}  // namespace bv::democlock
