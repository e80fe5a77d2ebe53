#pragma once
// The betting service window IPAT_D (the deposit dialog, a purchase's progress): while it is
// shown the main window's lists and pictures take no click, EXIT included outside work (EXIT
// during work asks for the program's end). EXIT's cursor says so: outside work it shows the
// "not allowed" cursor while the window is shown (minimized too: by the click's own rule,
// BettingWindowShown), the normal one otherwise; during work the
// input guard gives it the normal cursor (platform/gui/work_input_guard.h).
namespace bv {

class RP1010;

// Whether IPAT_D is loaded and shown.
bool BettingWindowShown();
// Keeps the main window's EXIT cursor in step with IPAT_D being shown, for the life of the
// application (the main window of the latest call).
void KeepExitCursor(RP1010& main);

}  // namespace bv
