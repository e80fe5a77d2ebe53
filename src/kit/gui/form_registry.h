#pragma once
// The program's windows by name ("RP1010", "HzCom024", "RP1100" ...). A subsystem
// registers how its window is made; the first use loads (creates) it, hidden. A window
// that stays loaded for the run is hidden instead of closed; any other is unloaded
// (destroyed) after use and made anew on its next use. A window unloaded is forgotten at
// once, whenever it is destroyed (kit/gui/window_deletion.h: once no box waits for its
// answer), so that no use of it after its unloading hands out the window going.
//
// A window that goes once closed says so as Qt has it, by Qt::WA_DeleteOnClose set when it
// is made, and does nothing more: at its load the registry takes its deletion over from Qt
// (whose own would neither forget it nor silence it nor wait for the boxes) and unloads it
// at its close as unloadLater does: a QDialog whenever it is done (accepted, rejected, Esc,
// its close box), any other window at a close it takes. So a use in the same turn of the
// event loop as the close makes a new window.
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
// Forgets the window when it is loaded and destroys it, silenced
// (kit/gui/window_deletion.h).
void unload(const QString& name);
// Forgets the window at once, so that its next use makes a new one, and destroys it,
// silenced, once the event in hand is done (a window that may be going from a handler of
// its own); nullptr: nothing.
void unloadLater(QWidget* window);
// Forgets every loaded window, every loader and the load hook, and destroys the windows,
// each silenced (tests).
void reset();
// Called with each window right after its loader made it (one hook; nullptr: none).
using LoadHook = std::function<void(const QString& name, QWidget* window)>;
void setLoadHook(LoadHook hook);

template <class T>
T* loadAs(const QString& name) {
  return qobject_cast<T*>(load(name));
}

}  // namespace bv::forms
