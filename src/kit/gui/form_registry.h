#pragma once
// The program's windows by name ("RP1010", "HzCom024", "RP1100" ...). A subsystem
// registers how its window is made; the first use loads (creates) it, hidden. A window
// that stays loaded for the run is hidden instead of closed; any other is unloaded
// (destroyed) after use and made anew on its next use.
#include <QString>
#include <QWidget>
#include <functional>

namespace bv::forms {

using Loader = std::function<QWidget*()>;

// Registers (or replaces) the loader of a window.
void registerForm(const QString& name, Loader loader);
bool isRegistered(const QString& name);
// The window, loaded when it is not; nullptr when no such window is registered.
QWidget* load(const QString& name);
// The window when it is loaded, else nullptr (nothing is loaded).
QWidget* loaded(const QString& name);
// Destroys the window when it is loaded, silenced (kit/gui/window_deletion.h).
void unload(const QString& name);
// Forgets the window at once, so that its next use makes a new one, and destroys it,
// silenced, once the event in hand is done (a window that may be going from a handler of
// its own); nullptr: nothing.
void unloadLater(QWidget* window);
// Destroys every loaded window, each silenced, and forgets every loader and the load hook
// (tests).
void reset();
// Called with each window right after its loader made it (one hook; nullptr: none).
using LoadHook = std::function<void(const QString& name, QWidget* window)>;
void setLoadHook(LoadHook hook);

template <class T>
T* loadAs(const QString& name) {
  return qobject_cast<T*>(load(name));
}

}  // namespace bv::forms
