/*
 * Installs the object as an application-wide event filter when it is made and removes it when it
 * is destroyed. Both steps are skipped when no application exists.
 */
#include "platform/gui/application_event_filter.h"

#include <QCoreApplication>

namespace bv {

ApplicationEventFilter::ApplicationEventFilter() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

ApplicationEventFilter::~ApplicationEventFilter() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

}  // namespace bv
