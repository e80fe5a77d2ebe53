#pragma once
// A window is never closed by the user under running work (platform/work_scope.h). A close
// that the window system asks for (the close box, the window manager's close, also the main
// window's, which ends the program) while a work scope lives is refused for now and carried
// out once the work has ended (work::afterWork), on the window if it still exists. So a
// window that is deleted on close is never deleted while work it started (a purchase that
// waits for the betting service) still runs in its handlers, and the program never ends in
// the middle of work. A modal dialog that the work itself opened (its message box) and a
// window that serves the work close at once, as their input is taken
// (platform/gui/work_input_guard.h). A close from code is no user's and is not deferred.
// Installed once for the application with the input rules (kit/gui/application_setup.h).
class QWidget;

namespace bv {

// Installs the rule for the life of the application (once; later calls do nothing).
void InstallWorkCloseDeferral();

}  // namespace bv
