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

// The close of a window that goes once closed, other than a dialog. A close the window takes
// hides it before the event in hand is done (Qt hides a window whose close was accepted
// right after its closeEvent); a close it refuses hides nothing. So the window is unloaded
// at the first event of its hiding that comes while the close is in hand: its deactivation
// (an active window's, which comes first, before the focus leaves the control that holds
// it) or else its hide. The close stays in hand until control returns to the event loop it
// came from (a deferred deletion is carried out only there, never in an event loop opened
// meanwhile).
class CloseWatch : public QObject {
 public:
  explicit CloseWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Close:
        closeInHand_ = new QObject(this);
        closeInHand_->deleteLater();
        break;
      case QEvent::WindowDeactivate:
      case QEvent::Hide:
        if (closeInHand_ && window->isHidden()) {
          delete closeInHand_.data();
          unloadLater(window);
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QPointer<QObject> closeInHand_;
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
