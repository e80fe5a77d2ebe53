#include "kit/gui/form_registry.h"

#include <QCloseEvent>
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
    if (made && loadHook()) loadHook()(name, made);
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

void unloadOnClose(QWidget* window) {
  window->setAttribute(Qt::WA_DeleteOnClose, false);  // Qt's own deletion would come too
  unloadLater(window);
}

void unloadOnClose(QWidget* window, QCloseEvent* event) {
  event->accept();
  unloadOnClose(window);
}

void reset() {
  for (const QString& name : entries().keys()) unload(name);
  entries().clear();
  loadHook() = nullptr;
}

}  // namespace bv::forms
