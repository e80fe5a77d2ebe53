#pragma once
// The window a message box, question or input box belongs to, and how such a dialog opens in
// front of it: transient for it (a window manager keeps it above its owner) and raised, in
// the band of windows kept on top while a window of the program is kept on top.
class QWidget;

namespace bv {

// Starts following which windows of the program were shown or activated last (once; the
// message handler starts it), so that a dialog opened while no window is active finds its
// owner.
void TrackWindowOrder();
// The active modal dialog, else the active window, else the visible window of the program
// shown or activated last (one kept on top before others); nullptr when none is visible.
QWidget* DialogOwner();
// Before the dialog (made with the owner as its parent) is shown: keeps it on top when a
// visible window of the program is kept on top, and raises and activates it once shown.
void OpenInFrontOfOwner(QWidget* dialog);

}  // namespace bv
