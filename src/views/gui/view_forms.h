#pragma once
// Registers the race views' windows (RP1011, RP3100, RP3300, the results sheet and the
// print windows) and installs the window layer that the views' procedures reach them
// through.
namespace bv {

void RegisterViewForms();

}  // namespace bv
