#pragma once
// The program always has a window. A window that stands for the main window while it is
// hidden (the data management window, the options window) brings it back when it closes
// (its own close does it) or goes away (unloaded from anywhere: the analysis hiding unloads
// the data management window), the latter only while no other window has been shown in its
// place since (a data management window closed and chosen again in one turn of the event
// loop goes after the new one took its place); and the normal run never goes on with no
// window shown: once the last window shown is hidden, closed or goes away, the main window
// is shown again. The program ends only through its own end (the main window's close, EXIT:
// settings written, the folder's lock released), never because its last window closed.
class QWidget;

namespace bv {

class RP1010;

// Hides the main window and shows standIn in its place until standIn goes away (or another
// window is shown in its place).
void ShowInPlaceOfMainWindow(RP1010& main, QWidget& standIn);
// From the normal start, once the main window is shown: the program no longer ends when
// its last window closes, and the main window comes back whenever no window is shown.
void KeepAWindowShown(RP1010& main);

}  // namespace bv
