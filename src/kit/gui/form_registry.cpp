#include "kit/gui/form_registry.h"

#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QPointer>

#include "kit/gui/window_deletion.h"

namespace bv::forms {

namespace {

struct Entry {
  Loader loader;
  QPointer<QWidget> window;
};

QHash<QString, Entry>& entries() {
  static QHash<QString, Entry> e;
  return e;
}

LoadHook& loadHook() {
  static LoadHook hook;
  return hook;
}

// The close of a window that goes once closed, other than a dialog. The close event is
// handed to the window here, first of the window's own handlers, so that what the window
// answers is known at once: a close it takes unloads it before Qt goes on to hide it (the
// window silenced first, so that neither its deactivation nor the focus leaving an edited
// control runs a handler of the window going); a close it refuses leaves it loaded. A
// close during work never comes here: the application's close rule holds it until the work
// has ended (platform/gui/work_close_deferral.h).
class CloseWatch : public QObject {
 public:
  explicit CloseWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    const QPointer<QObject> window = watched;
    static_cast<QObject*>(watched)->event(event);
    if (window && event->isAccepted()) unloadLater(static_cast<QWidget*>(watched));
    return true;  // the window has had it
  }
};

// Qt deletes a window that goes once closed by itself, without the registry: the registry
// takes that over and unloads the window at its close instead.
void unloadAtItsClose(QWidget* window) {
  if (!window->testAttribute(Qt::WA_DeleteOnClose)) return;
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  if (auto* dialog = qobject_cast<QDialog*>(window))
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { unloadLater(dialog); });
  else
    new CloseWatch(window);
}

}  // namespace

void setLoadHook(LoadHook hook) { loadHook() = std::move(hook); }

void registerForm(const QString& name, Loader loader) { entries()[name].loader = std::move(loader); }

bool isRegistered(const QString& name) { return entries().contains(name); }

QWidget* load(const QString& name) {
  auto it = entries().find(name);
  if (it == entries().end()) return nullptr;
  if (!it->window && it->loader) {
    QWidget* made = it->loader();
    it->window = made;
    if (!made) return nullptr;
    unloadAtItsClose(made);
    if (loadHook()) loadHook()(name, made);
    return made;
  }
  return it->window;
}

QWidget* loaded(const QString& name) {
  const auto it = entries().constFind(name);
  return it == entries().constEnd() ? nullptr : it->window.data();
}

void unload(const QString& name) {
  auto it = entries().find(name);
  if (it == entries().end()) return;
  QWidget* window = it->window.data();
  it->window = nullptr;
  DeleteWindowSilenced(window);
}

void unloadLater(QWidget* window) {
  for (auto& e : entries())
    if (e.window == window) e.window = nullptr;
  DeleteWindowSilencedLater(window);
}

void reset() {
  for (const QString& name : entries().keys()) unload(name);
  entries().clear();
  loadHook() = nullptr;
}

}  // namespace bv::forms
