#include "kit/gui/window_deletion.h"

#include <QApplication>
#include <QWidget>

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

void silence(QWidget* window) {
  window->blockSignals(true);
  for (QObject* object : window->findChildren<QObject*>()) object->blockSignals(true);
  QWidget* focus = QApplication::focusWidget();
  if (!holds(window, focus)) return;
  EventSink sink;
  focus->installEventFilter(&sink);
  focus->clearFocus();
  focus->removeEventFilter(&sink);
}

}  // namespace

void DeleteWindowSilenced(QWidget* window) {
  if (!window) return;
  silence(window);
  delete window;
}

void DeleteWindowSilencedLater(QWidget* window) {
  if (!window) return;
  silence(window);
  window->hide();
  window->deleteLater();
}

}  // namespace bv
