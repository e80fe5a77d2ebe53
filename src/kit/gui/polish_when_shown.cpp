#include "kit/gui/polish_when_shown.h"

#include <QCoreApplication>
#include <QEvent>

namespace bv {

PolishWhenShown::PolishWhenShown() { QCoreApplication::instance()->installEventFilter(this); }

PolishWhenShown::~PolishWhenShown() { QCoreApplication::instance()->removeEventFilter(this); }

bool PolishWhenShown::eventFilter(QObject*, QEvent* event) {
  return event->type() == QEvent::PolishRequest;
}

}  // namespace bv
