/*
 * Defines the header's spontaneous send by handing it to Qt's own, so close events arrive as from
 * the window system.
 */
#include "support/user_input.h"

bool qt_sendSpontaneousEvent(QObject* receiver, QEvent* event) {
  return QCoreApplication::sendSpontaneousEvent(receiver, event);
}
