#include "random_input/user_events.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace bv::test {

namespace {

// Sees whether a press reached its widget past the application's filters.
class PressSeen : public QObject {
 public:
  bool seen = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) seen = true;
    return false;
  }
};

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapTo(widget->window(), at)),
                    QPointF(widget->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

int keyOf(QChar c) {
  if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) return Qt::Key_A + (c.unicode() - 'a');
  if (c.unicode() >= 0x20 && c.unicode() < 0x7f) return c.toUpper().unicode();
  return 0;
}

}  // namespace

void ClickAt(QWidget* widget, QPoint at, bool twice) {
  QPointer<QWidget> w(widget);
  PressSeen watch;
  w->installEventFilter(&watch);
  sendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
  if (!w) return;
  w->removeEventFilter(&watch);
  if (watch.seen) {
    w->window()->activateWindow();
    if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
  }
  if (!w) return;
  sendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
  if (!twice || !w) return;
  sendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  if (w) sendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QPointer<QWidget> w(widget);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &press);
  if (!w) return;
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(w, &release);
}

void TypeKeys(QWidget* widget, const QString& text) {
  QPointer<QWidget> w(widget);
  for (QChar c : text) {
    if (!w) return;
    const int key = keyOf(c);
    if (key) PressKey(w, key, Qt::NoModifier, QString(c));
    else CommitText(w, QString(c));
  }
}

void CommitText(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

}  // namespace bv::test
