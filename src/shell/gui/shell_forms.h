#pragma once
// Registers the shell's windows with the form registry: the main window RP1010, the
// options window HzCom024, the about window RP0100 and the download window RP9000.
// Registering twice changes nothing.
namespace bv {

void RegisterShellForms();

}  // namespace bv
