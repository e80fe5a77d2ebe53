#include "kit/gui/window_deletion.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/gui/waiting_boxes.h"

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

// A box waiting in the window keeps its signals and its focus, so that it can be answered.
void silence(QWidget* window) {
  window->blockSignals(true);
  for (QObject* object : window->findChildren<QObject*>())
    if (!InWaitingBox(object)) object->blockSignals(true);
  QWidget* focus = QApplication::focusWidget();
  if (!holds(window, focus) || InWaitingBox(focus)) return;
  EventSink sink;
  focus->installEventFilter(&sink);
  focus->clearFocus();
  focus->removeEventFilter(&sink);
}

// The windows whose deletion waits for the boxes in them.
std::vector<QPointer<QWidget>>& heldForBoxes() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}

// A box has been answered: the windows no box waits in any more go once the event in hand
// (the code that asked, still running) is done; the box itself goes before them.
void releaseAnswered() {
  std::vector<QPointer<QWidget>> released;
  std::erase_if(heldForBoxes(), [&released](const QPointer<QWidget>& window) {
    if (window && HoldsWaitingBox(window)) return false;
    if (window) released.push_back(window);
    return true;
  });
  for (const QPointer<QWidget>& window : released)
    if (window) DeleteWindowSilencedLater(window);
}

// A window that a box waits in is silenced and hidden now and held until the box has been
// answered; false when no box waits in it.
bool heldForItsBoxes(QWidget* window) {
  if (!HoldsWaitingBox(window)) return false;
  silence(window);
  window->hide();
  std::vector<QPointer<QWidget>>& held = heldForBoxes();
  if (std::find(held.begin(), held.end(), window) == held.end()) held.emplace_back(window);
  SetBoxAnsweredListener(releaseAnswered);
  return true;
}

}  // namespace

void DeleteWindowSilenced(QWidget* window) {
  if (!window || heldForItsBoxes(window)) return;
  silence(window);
  delete window;
}

void DeleteWindowSilencedLater(QWidget* window) {
  if (!window || heldForItsBoxes(window)) return;
  silence(window);
  window->hide();
  window->deleteLater();
}

}  // namespace bv
