#pragma once
// The user's own input as the windows receive it: a left click in the middle of a widget,
// keys typed into it and a window's close box, sent as events through the application (so
// its event filters, the input rules among them, see them first), not as calls of the
// widget's slots.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

// Sends an event as the window system delivers it (spontaneous). Qt's own test library
// defines this function likewise; tests/support/user_input.cpp defines it for ours.
bool qt_sendSpontaneousEvent(QObject* receiver, QEvent* event);

namespace bv::test {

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

}  // namespace bv::test
