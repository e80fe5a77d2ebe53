#pragma once
// The program's windows by name ("RP1010", "HzCom024", "RP1100" ...). A subsystem
// registers how its window is made; the first use loads (creates) it, hidden. A window
// that stays loaded for the run is hidden instead of closed; any other is unloaded
// (destroyed) after use and made anew on its next use. A window unloaded is forgotten at
// once, whenever it is destroyed (kit/gui/window_deletion.h: once a box waiting in it has
// been answered), so that no use of it after its unloading hands out the window going.
#include <QString>
#include <QWidget>
#include <functional>

class QCloseEvent;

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
// The close of a window that goes once closed (Qt::WA_DeleteOnClose: its close box, its own
// button that closes it), from its closeEvent, a dialog's from its done(), which every close
// of a dialog passes: takes the window's deletion over from Qt and unloads it as unloadLater
// does, so that a use in the same turn of the event loop makes a new window.
void unloadOnClose(QWidget* window);
// The same from a closeEvent, the close taken.
void unloadOnClose(QWidget* window, QCloseEvent* event);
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
