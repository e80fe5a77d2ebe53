#pragma once
// The program's entry: the normal start, which ends with the main window shown and the
// event loop running until it is closed, or the automatic run of one race ("/A,...").
#include <QStringList>
#include <optional>

namespace bv {

// What a start does beyond its fixed steps (tests leave out what reaches outside).
struct StartOptions {
  // End silently when another process of this executable runs.
  bool singleInstance = true;
  // Keep the login data in the desktop keyring when one answers.
  bool useKeyring = true;
};

// The first steps of both paths: the version, the quiet flag off, and the two pauses of
// the options window's delay box as it stands before any saved setting is loaded.
void PrepareRunState();
// The process's exit code when the program must end at start, or nothing when the main
// window is shown and the event loop is to run: the normal start up to the shown main
// window with its timer running.
std::optional<int> StartNormally(const StartOptions& options);
// The automatic run of one race to its end; returns the exit code (0 after the bet list
// was built, kExitBadAutoRunArguments when the arguments name no date, venue or race
// number that can be selected).
int RunAutomatically(const QString& commandText, const StartOptions& options);
// Both paths, by the command line (the arguments without the program): the normal start
// runs the event loop and returns its code; the automatic run ends the process itself once
// its databases are closed and its settings written.
int Main(const QStringList& arguments);

}  // namespace bv
