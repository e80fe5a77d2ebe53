#pragma once
// A window is never closed by the user under running work (platform/work_scope.h). A close
// that the window system asks for (the close box, the window manager's close) while work
// runs is refused for now and carried out once the outermost work has ended, in its turn
// among the tasks waiting for it (work::afterWork), on the window if it still exists;
// meanwhile the window's caption says so ("作業の終了後に閉じます", kept before a caption the
// window sets anew), so that the user sees the close was taken. So a window that is deleted
// on close is never deleted while work it started (a purchase that waits for the betting
// service) still runs in its handlers. A
// modal dialog that the work itself opened (its message box) and a window that serves the
// work close at once, as their input is taken (platform/gui/work_input_guard.h); a window
// that answers its own close during work (AnswersCloseDuringWork: the main window, whose
// close asks for the program's end) is handed it. A close from code is no user's and is
// not deferred. A window behind a modal box (the work's question, or any other) takes no
// close at all: the platform drops it before any rule sees it, as it drops the clicks on
// such a window. Installed once for the application with the input rules
// (kit/gui/application_setup.h).
#include <QString>

class QWidget;

namespace bv {

// Installs the rule for the life of the application (once; later calls do nothing).
void InstallWorkCloseDeferral();
// The window's close reaches it also during work: it says itself what it does then.
void AnswersCloseDuringWork(QWidget* window);
// The note put before the caption of a window whose close waits for the work's end.
extern const QString kClosesAfterWork;

}  // namespace bv
