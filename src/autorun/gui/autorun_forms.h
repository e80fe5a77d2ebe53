#pragma once
// The windows of the automatic purchase: the setup window RP7100, the runner window RP7200
// and the race detail window RP7300 join the form registry, and the session's effects on windows are carried out
// on them (showing, docking under the main window, unloading, the main window's button 13
// and lists, the race detail).
namespace bv {

// Registers RP7100, RP7200 and RP7300 and installs the windows' effects. Registering twice
// changes nothing.
void RegisterAutorunForms();

// Picture button 13 of the main window: empties the multi-day totals, fills the setup's
// date list with the calendar's dates up to today, shows the setup window under the main
// window and hides the button.
void OpenAutoPurchaseSetup();

}  // namespace bv
