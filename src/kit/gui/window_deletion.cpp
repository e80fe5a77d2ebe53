#include "kit/gui/window_deletion.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/work_scope.h"

namespace bv {

namespace {

// Takes every event sent to the object it is installed on, before the object and the
// filters installed on it earlier see it.
class EventSink : public QObject {
 public:
  bool eventFilter(QObject*, QEvent*) override { return true; }
};

bool holds(const QWidget* window, const QObject* object) {
  for (; object; object = object->parent())
    if (object == window) return true;
  return false;
}

// The object lies in an open dialog that stands in the window (not the window itself): that
// dialog keeps its signals and its focus, so that it can be answered.
bool spared(const QWidget* window, const QObject* object) {
  const QObject* dialog = work::openDialogAround(object);
  return dialog && dialog != window && holds(window, dialog);
}

void silence(QWidget* window) {
  window->blockSignals(true);
  for (QObject* object : window->findChildren<QObject*>())
    if (!spared(window, object)) object->blockSignals(true);
  QWidget* focus = QApplication::focusWidget();
  if (!holds(window, focus) || spared(window, focus)) return;
  EventSink sink;
  focus->installEventFilter(&sink);
  focus->clearFocus();
  focus->removeEventFilter(&sink);
}

// The windows whose deletion waits until no dialog is open.
std::vector<QPointer<QWidget>>& held() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}

// The last open dialog has closed: the windows held go once the event in hand (the code
// that asked, still running) is done.
void releaseHeld() {
  std::vector<QPointer<QWidget>> released;
  released.swap(held());
  for (const QPointer<QWidget>& window : released)
    if (window) DeleteWindowSilencedLater(window);
}

// While a dialog is open the window is silenced and hidden now and held until none is;
// false when no dialog is open.
bool heldForDialogs(QWidget* window) {
  if (!work::dialogOpen()) return false;
  silence(window);
  window->hide();
  std::vector<QPointer<QWidget>>& windows = held();
  if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.emplace_back(window);
  work::setDialogsClosedListener(releaseHeld);
  return true;
}

}  // namespace

void DeleteWindowSilenced(QWidget* window) {
  if (!window || heldForDialogs(window)) return;
  silence(window);
  delete window;
}

void DeleteWindowSilencedLater(QWidget* window) {
  if (!window || heldForDialogs(window)) return;
  silence(window);
  window->hide();
  window->deleteLater();
}

}  // namespace bv
