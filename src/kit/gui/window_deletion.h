#pragma once
// The deletion of a program window. A window deleted while one of its controls holds the
// focus would lose that focus inside QWidget's destructor, when the window's own members
// are already gone: the control's focus-out (an editable box's edit finished and its
// `activated`) would run the window's handlers on what is left of it. So a window is
// silenced before it goes: the signals of the window and of every object in it (child
// windows too) blocked, and the focus taken off it meanwhile without a word to the control
// or to the filters on it. What a control holds unsaved then is dropped with the window.
//
// A box of the messages layer that waits for its answer in the window (parented to it, or
// to a window in it: platform/gui/waiting_boxes.h) would be freed inside its own event
// loop. Such a window is silenced, the box and its buttons excepted, and hidden at once,
// and deleted once the last box waiting in it has been answered and the event in hand is
// done; the box stays answerable meanwhile.
class QWidget;

namespace bv {

// Deletes the window now, silenced (once its boxes have been answered, when one waits).
void DeleteWindowSilenced(QWidget* window);
// Silences and hides the window now and deletes it once the event in hand is done (a
// window that may be going from a handler of its own), or once its boxes have been
// answered.
void DeleteWindowSilencedLater(QWidget* window);

}  // namespace bv
