#pragma once
// The rule that keeps the user's input from starting other work while work runs
// (platform/work_scope.h): for as long as a work scope lives, mouse buttons, drags (a move
// with a button held, a drop), keys, what an input method commits or shows uncommitted, the
// wheel, touch, shortcuts and context menus reach only
// - a modal dialog that the work itself opened (a message box or question answered during
//   the work), with everything inside it, and
// - a control that serves the running work (the progress window's cancel button),
// and are dropped everywhere else: no click, key or menu choice runs in the middle of the
// work, so nothing it holds (the calendar, the day's lines, the race chosen, the ticket
// orders) is replaced under it. A press is judged by the widget under it as it comes to its
// window, so a dropped press moves no keyboard focus either (no box's focus-out check runs
// during the work); a box whose input method's text is dropped shows no uncommitted text.
// The user sees that the program works: a wait cursor over its windows and every control in
// them (a text box's own cursor included) while work runs, the work's own dialogs and the
// controls that serve it keeping the normal cursor (those controls only while no modal
// dialog of the work is open: the platform gives them no click then); it goes once the event
// loop turns with no work running. A modal dialog open before the work began (the print
// selection whose print is running) takes no input until the work has ended.
// Once the program's end has been asked for or carried out (work::mayBegin false) the input
// is held back as well, with or without work: with no work running it reaches only a box or
// dialog that is open and waits for its answer (work::dialogOpen: a box of the messages
// layer, the print selection), which the end waits for, so that a click or key taken in the
// same turn as EXIT, or after it, begins nothing and shows no box, whichever window it
// reaches, while a box already open is still answered. The guard is
// installed once for the application (kit/gui/application_setup.h) and serves every loop
// that lets events through, whichever layer runs it.
class QWidget;

namespace bv {

// Installs the guard for the life of the application (once; later calls do nothing).
void InstallWorkInputGuard();
// The control (with everything inside it) takes the user's input while work runs: it is
// part of the work itself, such as the progress window's cancel button. During work it shows
// the normal cursor over a waiting window, unless a modal dialog of the work is open; outside
// work it shows its own cursor (the normal one unless its window sets another).
void ServeRunningWork(QWidget* control);
// Whether the widget takes the user's input while work runs: it lies in a modal dialog that
// the work itself opened, or serves the work (ServeRunningWork). The rule that defers a
// window's close during work (platform/gui/work_close_deferral.h) lets such a one close.
bool TakesInputDuringWork(const QWidget* widget);

}  // namespace bv
