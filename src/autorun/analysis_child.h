#pragma once
// The analysis child of the automatic run: the program's own executable copied to
// "brevant22" in the program folder and started there on one race ("/A,test,<date row>,
// <venue slot>,<race>,<date key>,"), without a shell, with the parent's environment, the
// program folder and the offscreen platform. While it runs the progress display moves,
// the main window is busy with its lists disabled and events are pumped every 10 ms; a
// child that overruns the time limit is killed. A child ended by a signal, the limit's or
// one from outside, counts as killed and adds a line naming the race and the signal to the
// runner's log. Afterwards the copy is deleted. Once the program's end has been asked for no
// child starts (ChildOutcome::NotBegun).
#include <QString>
#include <QStringList>

#include "autorun/runner_services.h"

namespace bv {

// The copy's file name in the program folder.
inline const QString kChildExecutableName = QStringLiteral("brevant22");

// The argument list of the child of a request (one argument).
QStringList AnalysisChildArguments(const AnalysisChildRequest& request);
// Runs the child of the request to its end (or to the limit) and deletes the copy.
ChildOutcome RunAnalysisChild(const AnalysisChildRequest& request);

namespace autorun {
// The executable copied for the child (empty: the running program's own).
void setChildExecutable(const QString& path);
// The longest a child may run, in milliseconds (0 or less: the default of 15 minutes).
void setChildTimeLimit(int ms);
}  // namespace autorun

}  // namespace bv
