/*
 * Drops every polish request; a widget is polished when shown.
 */
#include "kit/gui/polish_when_shown.h"

#include <QEvent>

namespace bv {

bool PolishWhenShown::eventFilter(QObject*, QEvent* event) {
  return event->type() == QEvent::PolishRequest;
}

}  // namespace bv
