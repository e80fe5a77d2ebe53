#pragma once
// The program's modules: parts built beside the program as shared objects, loaded when
// first used, so that a start that does not use them does not load the libraries they are
// built on (the network layer on Qt Network, the printer on Qt Print Support). A module
// exports one function, which returns its one object.
#include <QString>

namespace bv {

template <class Object>
struct LoadedModule {
  Object* object = nullptr;  // nullptr when the module could not be loaded
  QString error;             // why not
};

// Loads the module file (its name, such as "brevant2-network.so") beside the program, else
// by the program's library search path (every program of the build has the build folder
// on it: the analysis child runs from a copy in the program folder), and finds the
// function it exports by that name; nullptr and the reason when either fails.
void* LoadProgramModule(const char* file, const char* function, QString* error);

// The module's object, from the function it exports.
template <class Object>
LoadedModule<Object> LoadModuleObject(const char* file, const char* function) {
  LoadedModule<Object> out;
  if (void* f = LoadProgramModule(file, function, &out.error))
    out.object = reinterpret_cast<Object* (*)()>(f)();
  if (!out.object && out.error.isEmpty()) out.error = QString::fromLatin1(file) + QStringLiteral(" made nothing");
  return out;
}

}  // namespace bv
