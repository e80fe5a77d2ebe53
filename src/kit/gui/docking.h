#pragma once
// Every analysis, planner and view window is docked directly below the main window:
// Left 0, Top = the main window's Top + Height (its outer rectangle, frame included).
class QWidget;

namespace bv {

// Moves the window under the main window (nothing when the main window is not loaded).
void DockUnderMainWindow(QWidget* window);

}  // namespace bv
