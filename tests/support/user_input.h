#pragma once
// The user's own input as the windows receive it: a left click in the middle of a widget,
// keys typed into it and a window's close box, sent as events through the application (so
// its event filters, the input rules among them, see them first), not as calls of the
// widget's slots.
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <initializer_list>

// How the platform hands a window the mouse (Qt's own test library sends its presses to a
// window through it).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

// How the platform hands a window a key (Qt's own test library sends its keys to a window
// through it): the application's shortcuts first, then the window's focus widget.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);

// Sends an event as the window system delivers it (spontaneous). Qt's own test library
// defines this function likewise; tests/support/user_input.cpp defines it for ours.
bool qt_sendSpontaneousEvent(QObject* receiver, QEvent* event);

namespace bv::test {

// The left button pressed, moved or released over `widget` as the platform delivers it: to
// the widget's window, which gives the keyboard focus to the widget under the pointer and
// hands the event on to it. The window must be shown.
enum class Mouse { Press, MoveHeld, Release };
inline void UserMouseOnWindow(QWidget* widget, Mouse what, QPointF at = QPointF(-1, -1)) {
  if (at.x() < 0) at = QRectF(widget->rect()).center();
  QWidget* top = widget->window();
  const QPointF local = widget->mapTo(top, at);
  const QPointF global = widget->mapToGlobal(at);
  static int timestamp = 0;
  timestamp += 1000;  // never a double click
  switch (what) {
    case Mouse::Press:
      qt_handleMouseEvent(top->windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton,
                          QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
      break;
    case Mouse::MoveHeld:
      qt_handleMouseEvent(top->windowHandle(), local, global, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove,
                          Qt::NoModifier, timestamp);
      break;
    case Mouse::Release:
      qt_handleMouseEvent(top->windowHandle(), local, global, Qt::NoButton, Qt::LeftButton,
                          QEvent::MouseButtonRelease, Qt::NoModifier, timestamp);
      break;
  }
}

// A click on `widget` through its window.
inline void UserClicksOnWindow(QWidget* widget) {
  UserMouseOnWindow(widget, Mouse::Press);
  UserMouseOnWindow(widget, Mouse::Release);
}

// Clicks on the widgets, one after the other, queued as the platform queues what the user
// does while the program takes no events (it was busy for a moment): the next turn of the
// event loop takes them all, in that order, each through its window as UserClicksOnWindow
// sends it. A widget gone by its turn takes no click. Each window must be shown.
inline void UserClicksQueued(std::initializer_list<QWidget*> widgets) {
  for (QWidget* widget : widgets) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [target = QPointer<QWidget>(widget)] {
          if (target) UserClicksOnWindow(target);
        },
        Qt::QueuedConnection);
  }
}

// A key pressed and released as the platform delivers it to the window of `widget`: through
// the application's filters (the input rules among them) and its shortcuts to the window's
// focus widget, which passes what it does not take on to its parents; Tab moves the focus
// on. `text` is what the key types (none for the keys that type nothing). The window must be
// shown.
inline void UserPressesKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                           const QString& text = QString()) {
  const QPointer<QWindow> window = widget->window()->windowHandle();
  qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, false, 1);
  if (window) qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, false, 1);
}

// The choice of a menu bar's item that opens no menu: a click on it in the bar.
inline void UserChoosesMenuBarItem(QMenuBar* bar, QAction* item) {
  const QPointF at = QRectF(bar->actionGeometry(item)).center();
  UserMouseOnWindow(bar, Mouse::Press, at);
  UserMouseOnWindow(bar, Mouse::Release, at);
}

inline void UserClicks(QWidget* widget) {
  const QPointF at = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

inline void UserTypes(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

// The user closes the window by its close box: the window system asks the platform's window
// to close, which hands a spontaneous close on to the widget (deleted on close if it says so).
inline void UserClosesWindow(QWidget* window) {
  QCloseEvent close;
  qt_sendSpontaneousEvent(window->windowHandle() ? static_cast<QObject*>(window->windowHandle()) : window,
                          &close);
}

// The window manager gives the window the size (the user dragged its frame, or it fitted the
// window to a small screen), as far as the window's smallest size, which it keeps.
inline void WindowSystemResizes(QWidget* window, const QSize& size) {
  window->resize(size.expandedTo(window->minimumSize()));
  QCoreApplication::processEvents();
}

// The window system activates the window (a click on its frame, Alt+Tab), moving the keyboard
// focus to the window's own focus control: the platform queues it, and the event loop turns
// until Qt has taken it.
inline void WindowSystemActivates(QWidget* window) {
  window->activateWindow();
  const QDeadlineTimer deadline(2000);
  while (QApplication::activeWindow() != window && !deadline.hasExpired()) QCoreApplication::processEvents();
}

}  // namespace bv::test
