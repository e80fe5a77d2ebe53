#include "random_input/user_events.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestspontaneevent.h>

namespace bv::test {

namespace {

// The window system's clock of the pointer's events: far enough apart that two clicks
// never make a double click, the same for the two presses of one.
int nextTimestamp(int step = 1000) {
  static int ms = 100000;
  ms += step;
  return ms;
}

// A pointer event at the point of the window (its own coordinates), as the window system
// sends it; false when the window went away.
bool pointer(const QPointer<QWindow>& window, QPoint at, QEvent::Type type, Qt::MouseButtons held,
             Qt::MouseButton button, int timestamp) {
  if (!window) return false;
  qt_handleMouseEvent(window, QPointF(at), window->mapToGlobal(QPointF(at)), held, button, type, Qt::NoModifier,
                      timestamp);
  return !window.isNull();
}

// The window a press on the widget goes to and the point there; activates it as the window
// manager does on a press (not a popup, not a window that a modal one blocks).
QPointer<QWindow> pressWindow(QWidget* widget, QPoint at, QPoint& inWindow) {
  QWidget* top = widget->window();
  inWindow = widget->mapTo(top, at);
  QWidget* modal = QApplication::activeModalWidget();
  if (top->windowType() != Qt::Popup && (!modal || modal == top)) top->activateWindow();
  return QPointer<QWindow>(top->windowHandle());
}

int keyOf(QChar c) {
  if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) return Qt::Key_A + (c.unicode() - 'a');
  if (c.unicode() >= 0x20 && c.unicode() < 0x7f) return c.toUpper().unicode();
  return 0;
}

}  // namespace

void ClickAt(QWidget* widget, QPoint at, bool twice) {
  QPoint p;
  const QPointer<QWindow> window = pressWindow(widget, at, p);
  const int t = nextTimestamp();
  if (!pointer(window, p, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, t)) return;
  if (!pointer(window, p, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, t)) return;
  if (!pointer(window, p, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, t)) return;
  if (!twice) return;
  if (!pointer(window, p, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, t + 1)) return;
  pointer(window, p, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, t + 1);
}

QPoint ClickPoint(QWidget* widget) {
  const bool check = qobject_cast<QCheckBox*>(widget) != nullptr;
  if (!check && !qobject_cast<QRadioButton*>(widget)) return widget->rect().center();
  QStyleOptionButton option;
  option.initFrom(widget);
  const QRect box = widget->style()->subElementRect(
      check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, widget);
  return box.isEmpty() ? widget->rect().center() : box.center();
}

void DragTo(QWidget* from, QPoint fromAt, QWidget* to, QPoint toAt) {
  QPoint p;
  const QPoint target = to->mapTo(to->window(), toAt);
  const QPointer<QWindow> window = pressWindow(from, fromAt, p);
  const int t = nextTimestamp();
  if (!pointer(window, p, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, t)) return;
  if (!pointer(window, p, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, t)) return;
  if (!pointer(window, (p + target) / 2, QEvent::MouseMove, Qt::LeftButton, Qt::NoButton, t + 50)) return;
  if (!pointer(window, target, QEvent::MouseMove, Qt::LeftButton, Qt::NoButton, t + 100)) return;
  pointer(window, target, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton, t + 150);
}

bool CloseByItsBox(QWidget* window) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != window) return false;
  const QPointer<QWindow> handle(window->windowHandle());
  if (!handle) return false;
  // As the window system's close request reaches the window: a spontaneous close event,
  // which the window's widget takes as its close box (not as a call of close()).
  QCloseEvent event;
  QSpontaneKeyEvent::setSpontaneous(&event);
  QCoreApplication::instance()->notify(handle, &event);
  return event.isAccepted();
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
