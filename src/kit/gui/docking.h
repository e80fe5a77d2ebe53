#pragma once
// Every analysis, planner and view window is docked directly below the main window:
// Left 0, Top = the main window's Top + Height (its outer rectangle, frame included), raised
// as far as it must for its own bottom, frame included, to stay on the screen
// (kit/gui/on_screen.h).
class QWidget;

namespace bv {

// Moves the window under the main window (nothing when the main window is not loaded): a
// window taller than the room under the main window covers the main window's foot.
void DockUnderMainWindow(QWidget* window);

// Places the window in the middle of the foot of its screen, frame included.
void PlaceAtScreenFoot(QWidget* window);

}  // namespace bv
