#pragma once
// While work runs (platform/work_scope.h) the window system may still activate another window
// of the program (a click on its frame, Alt+Tab, a window the work shows) and move the
// keyboard focus with it. No handler of the program's windows hears of it during the work: a
// window's activation and deactivation, and the focus that a window's activation gives or
// takes, reach only the work's own dialogs and the controls that serve it
// (TakesInputDuringWork, platform/gui/work_input_guard.h), so no window rebuilds what it shows
// and no box's focus-out check runs in the middle of the work. Qt's own record of the active
// window and of the focus follows the window system as ever. Once the outermost work has
// ended, in its turn among the tasks waiting for it (work::afterWork), the windows and
// controls are told where activation and focus then stand: a window told it was active that
// no longer is is deactivated, the window active now is told so if it was not, a control told
// it had the focus that no longer has it loses it (its focus-out check runs then), and the
// control that has the focus is told if it was not. What the work undid before its end (a
// window activated and left again) is told nothing. A focus moved by code (setFocus) is not
// the window system's and reaches its control as ever. Installed once for the application
// with the input rules (kit/gui/application_setup.h).

namespace bv {

// Installs the rule for the life of the application (once; later calls do nothing).
void InstallWorkActivationDeferral();

}  // namespace bv
