#pragma once
// The program's modules: parts built beside the program as shared objects, loaded when
// first used, so that a start that does not use them does not load the libraries they are
// built on (the network layer on Qt Network, the printer on Qt Print Support).
#include <QString>

namespace bv {

struct ModuleEntry {
  void* function = nullptr;  // the exported function; nullptr when the module is missing
  QString error;             // why it could not be loaded
};

// Loads the module file (its name, such as "brevant2-network.so") beside the program, else
// by the program's library search path (every program of the build has the build folder
// on it: the analysis child runs from a copy in the program folder), and finds the
// function it exports by that name.
ModuleEntry LoadProgramModule(const char* file, const char* function);

}  // namespace bv
