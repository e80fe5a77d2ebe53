#pragma once
// The deletion of a program window. A window deleted while one of its controls holds the
// focus would lose that focus inside QWidget's destructor, when the window's own members
// are already gone: the control's focus-out (an editable box's edit finished and its
// `activated`) would run the window's handlers on what is left of it. So a window is
// silenced before it goes: the signals of the window and of every object in it (child
// windows too) blocked, and the focus taken off it meanwhile without a word to the control
// or to the filters on it. What a control holds unsaved then is dropped with the window.
//
// No window is freed while a box or dialog waits for its answer (work::dialogOpen,
// platform/work_scope.h: every box of the messages layer, the print selection): the code
// that asked lives on the stack under the box's own event loop, and it may be code of the
// window going, whichever window the box stands in (a box belongs to the active window, not
// to the window whose handler asked). A deletion asked meanwhile (a timer's step runs while
// a box waits) is held: the window is silenced, the open dialogs standing in it and
// everything in them excepted, and hidden at once, and deleted once no dialog is open any
// more and the event in hand is done. The boxes stay answerable meanwhile.
class QWidget;

namespace bv {

// Deletes the window now, silenced (held while a dialog is open).
void DeleteWindowSilenced(QWidget* window);
// Silences and hides the window now and deletes it once the event in hand is done (a
// window that may be going from a handler of its own), or once no dialog is open.
void DeleteWindowSilencedLater(QWidget* window);

}  // namespace bv
